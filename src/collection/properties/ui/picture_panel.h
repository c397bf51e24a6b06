// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 40×40 picture of an album (PnlJpg with ImgJpg), drawn stretched, or
// the placeholder words "JPG" and "40*40" when there is none.
#include <QWidget>

#include <string>

class QLabel;

namespace dm {

class PicturePanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 40;
    explicit PicturePanel(QWidget* parent = nullptr);

    // False, with the placeholders shown, when the file is no picture.
    bool Load(const std::string& path);
    void Clear();

private:
    QLabel* m_picture = nullptr;
    QLabel* m_placeholder1 = nullptr;
    QLabel* m_placeholder2 = nullptr;
};

// The picture in a file; null when it cannot be read.
QImage ReadPicture(const std::string& path);

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The album home page picture of the list windows: usable (ImgHomeNo),
// pressed (ImgHomeOn) or unusable (ImgHomeDI); a left click releases as
// `clicked` on the usable picture.
#include <QLabel>

namespace dm {

class HomePagePicture : public QLabel {
    Q_OBJECT
public:
    explicit HomePagePicture(QWidget* parent = nullptr);
    void SetUsable(bool usable);
    bool Usable() const { return m_usable; }
    // "ImgHomeNo", "ImgHomeOn" or "ImgHomeDI": the picture shown.
    const char* PictureName() const { return m_picture; }
    // The window ignores the picture while it loads or sorts.
    void SetIgnored(bool ignored) { m_ignored = ignored; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowPicture(int which);
    bool m_usable = false;
    bool m_ignored = false;
    bool m_pressed = false;
    const char* m_picture = "ImgHomeDI";
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LyricsWindow: a track's attachment, either a picture at its own size or
// a text as rows of a one-column list; in lyrics mode the row of the
// playing position carries the current-line icon. Plain text only: the
// files come from the user.
#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QListWidget;

namespace dm {

class LyricsWindow : public QWidget {
    Q_OBJECT
public:
    explicit LyricsWindow(QWidget* parent = nullptr);

    // Shows the picture and makes the client area its size.
    void ShowPicture(const QImage& picture, const QString& caption);
    // Shows the lines (UTF-8) at `size`; with `lyrics` every row keeps room
    // for the current-line icon.
    void ShowText(const std::vector<std::string>& lines, bool lyrics, const QString& caption, QSize size);
    // Moves the current-line icon: off `unmark`, onto `mark` (selected and
    // scrolled into view); -1 for none.
    void MoveMark(int unmark, int mark);

    bool ShowsPicture() const { return m_picture; }
    // The row that carries the icon, -1 for none.
    int MarkedRow() const;

signals:
    // The window is closing: what it showed last and its client size.
    void closing(bool picture, QSize size);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_pictureArea;
    QListWidget* m_list;
    bool m_picture = false;
    bool m_lyrics = false;
};

} // namespace dm

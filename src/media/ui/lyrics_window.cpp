// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/ui/lyrics_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace dm {

namespace {

// Shows one attachment at a time, in a label for pictures or a list for text, with the other one
// hidden. ShowText rebuilds the rows and with them drops any mark, so MoveMark must be given row
// numbers of the current text. The mark lives in the rows themselves, as an icon and a flag under
// kMarkRole, and MarkedRow finds it by reading the flags. On closing, the window reports what it
// showed last and its size.
constexpr int kIconSize = 16;
// Set on the row that carries the current-line icon.
constexpr int kMarkRole = Qt::UserRole + 1;

// The current-line icon: the player's playing triangle.
QIcon CurrentLineIcon() {
    QPixmap p(kIconSize, kIconSize);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 128, 0));
    const QPointF triangle[3] = {{4, 3}, {13, 8}, {4, 13}};
    painter.drawPolygon(triangle, 3);
    return QIcon(p);
}

// An empty icon of the same size, so text does not shift when the mark moves.
QIcon BlankIcon() {
    QPixmap p(kIconSize, kIconSize);
    p.fill(Qt::transparent);
    return QIcon(p);
}

} // namespace

LyricsWindow::LyricsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("LyricsWindow"));
    // The window frees itself after closing, so whoever keeps a pointer to it needs one that
    // notices, such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pictureArea = new QLabel(this);
    m_pictureArea->setObjectName(QStringLiteral("ImgWords"));
    m_pictureArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pictureArea->setTextFormat(Qt::PlainText);
    layout->addWidget(m_pictureArea);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("LsvWords"));
    m_list->setIconSize(QSize(kIconSize, kIconSize));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setTextElideMode(Qt::ElideNone);
    layout->addWidget(m_list);
    // Starts out in the text layout, matching m_picture being false.
    m_pictureArea->hide();
}

void LyricsWindow::ShowPicture(const QImage& picture, const QString& caption) {
    setWindowTitle(caption);
    m_picture = true;
    m_list->hide();
    m_pictureArea->setPixmap(QPixmap::fromImage(picture));
    m_pictureArea->show();
    // With no margins or spacing and the list hidden, the label gets the whole client area.
    resize(picture.size());
}

void LyricsWindow::ShowText(const std::vector<std::string>& lines, bool lyrics, const QString& caption, QSize size) {
    setWindowTitle(caption);
    m_picture = false;
    m_lyrics = lyrics;
    m_pictureArea->hide();
    m_pictureArea->clear();
    m_list->show();
    resize(size);
    // Deletes the old items together with their icons and mark flags.
    m_list->clear();
    // Without lyrics the icon is null, so no room is kept for a mark.
    const QIcon blank = lyrics ? BlankIcon() : QIcon();
    for (const std::string& line : lines) {
        // QListWidgetItem text is never interpreted as markup.
        auto* item = new QListWidgetItem(blank, QString::fromStdString(line), m_list);
        // Leaves out the editable, draggable and checkable flags that an item has by default.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
}

void LyricsWindow::MoveMark(int unmark, int mark) {
    // item() returns null for a row that does not exist, so -1 needs no test of its own here or
    // below.
    if (QListWidgetItem* old = m_list->item(unmark)) {
        old->setIcon(m_lyrics ? BlankIcon() : QIcon());
        // Icon and flag change together; MarkedRow looks only at the flag.
        old->setData(kMarkRole, false);
    }
    if (QListWidgetItem* now = m_list->item(mark)) {
        now->setIcon(CurrentLineIcon());
        now->setData(kMarkRole, true);
        m_list->setCurrentItem(now);
        m_list->scrollToItem(now);
    }
    m_list->viewport()->update();
}

int LyricsWindow::MarkedRow() const {
    for (int r = 0; r < m_list->count(); ++r)
        if (m_list->item(r)->data(kMarkRole).toBool())
            return r;
    return -1;
}

void LyricsWindow::closeEvent(QCloseEvent* event) {
    // Emitted before the base class handles the event, while the window still exists and has its
    // size.
    emit closing(m_picture, size());
    QWidget::closeEvent(event);
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine reports, put on screen.
#include "player/ui/player_window.h"

#include "core/sjis.h"
#include "desktop/ui/japanese_fonts.h"
#include "player/ui/art/glyphs.h"
#include "player/ui/player_tray.h"
#include "player/ui/widgets/image_button.h"
#include "player/ui/widgets/info_panel.h"
#include "player/ui/widgets/point_mark_strip.h"
#include "player/ui/widgets/position_bar.h"
#include "player/ui/widgets/strip_area.h"
#include "desktop/ui/qt_sjis.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QTreeWidget>

namespace dm {
namespace {

// Icon 3 of the track list: the track has a sound thumbnail.
QIcon ThumbnailIcon() {
    static const QIcon icon = [] {
        QIcon i;
        for (int s : {16, 32}) {
            QPixmap pm(s, s);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            art::PaintGlyph(p, art::Glyph::Thumb, QRectF(0, 0, s, s), QColor(0x7f, 0xe0, 0xff));
            p.end();
            i.addPixmap(pm);
        }
        return i;
    }();
    return icon;
}

// A row without the mark keeps its space (a blank picture of the same
// size), so that every title starts at the same place.
QIcon BlankIcon() {
    static const QIcon icon = [] {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        return QIcon(pm);
    }();
    return icon;
}

QIcon RowIcon(int icon) { return icon == 3 ? ThumbnailIcon() : BlankIcon(); }

} // namespace

void PlayerWindow::SetTimeText(const SjisText& text) { m_timePanel->setText(FromSjis(text)); }

void PlayerWindow::SetTrackNoText(const SjisText& text) { m_trackNoPanel->setText(FromSjis(text)); }

// Captions arrive with "&" doubled for the toolkit that draws mnemonics; a
// plain-text label shows them as they are meant.
static QString Caption(const SjisText& text) {
    return FromSjis(text).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

void PlayerWindow::SetTrackTitle(const SjisText& text) { m_trackTitlePanel->setText(Caption(text)); }

void PlayerWindow::SetMiniMusic(const SjisText& text) { m_miniTrackPanel->setText(Caption(text)); }

void PlayerWindow::SetModeCaption(const SjisText& text) { m_modePanel->setText(FromSjis(text)); }

void PlayerWindow::SetAlbumTexts(const SjisText& title, const SjisText& artist) {
    m_albumTitlePanel->setText(Caption(title));
    m_artistPanel->setText(Caption(artist));
    m_miniTitlePanel->setText(m_albumTitlePanel->text());
}

void PlayerWindow::SetTrayTip(const SjisText& text) { m_tray->setTip(Caption(text)); }

void PlayerWindow::SetMarker(int left, MarkerLook look) { m_positionBar->setMarker(left, look); }

void PlayerWindow::SetMarkerLook(MarkerLook look) { m_positionBar->setMarkerLook(look); }

void PlayerWindow::FillTrackList(const std::vector<PlayRow>& rows) {
    m_trackList->clear();
    QList<QTreeWidgetItem*> items;
    for (const PlayRow& row : rows) {
        auto* item = new QTreeWidgetItem({FromSjis(row.text.title), FromSjis(row.text.number),
                                          FromSjis(row.text.length), FromSjis(row.text.subArtist)});
        item->setIcon(0, RowIcon(row.icon));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    m_trackList->addTopLevelItems(items);
}

std::string PlayerWindow::shownAlbumTitle() const { return ToSjis(m_albumTitlePanel->text()); }

std::string PlayerWindow::shownArtist() const { return ToSjis(m_artistPanel->text()); }

std::vector<TrackRow> PlayerWindow::shownTrackRows() const {
    std::vector<TrackRow> rows;
    for (int i = 0; i < m_trackList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_trackList->topLevelItem(i);
        auto cell = [item](int c) { return ToSjis(item->text(c)); };
        rows.push_back({cell(0), cell(1), cell(2), cell(3)});
    }
    return rows;
}

void PlayerWindow::SelectRow(int row) {
    QTreeWidgetItem* item = row >= 1 ? m_trackList->topLevelItem(row - 1) : nullptr;
    QSignalBlocker block(m_trackList);
    if (!item) {
        m_trackList->clearSelection();
        m_trackList->setCurrentItem(nullptr);
        return;
    }
    m_trackList->setCurrentItem(item);
    item->setSelected(true);
}

void PlayerWindow::SetRowIcon(int row, int icon) {
    if (QTreeWidgetItem* item = row >= 1 ? m_trackList->topLevelItem(row - 1) : nullptr)
        item->setIcon(0, RowIcon(icon));
}

void PlayerWindow::ScrollToSelected() {
    if (QTreeWidgetItem* item = m_trackList->currentItem())
        m_trackList->scrollToItem(item);
}

ImageButton* PlayerWindow::button(PlayerButton b) const {
    switch (b) {
    case PlayerButton::Eject: return m_ejectButton;
    case PlayerButton::Stop: return m_stopButton;
    case PlayerButton::Play: return m_playButton;
    case PlayerButton::Pause: return m_pauseButton;
    case PlayerButton::Prev: return m_prevButton;
    case PlayerButton::Next: return m_nextButton;
    case PlayerButton::Repeat: return m_repeatButton;
    case PlayerButton::In: return m_pointInButton;
    case PlayerButton::Out: return m_pointOutButton;
    case PlayerButton::Back: return m_backButton;
    case PlayerButton::Step: return m_stepButton;
    }
    return nullptr;
}

void PlayerWindow::SetButton(PlayerButton b, ButtonLook look) {
    if (ImageButton* w = button(b))
        w->setLook(look);
}

QAction* PlayerWindow::commandAction(PlayerCommand c) const {
    auto it = m_commands.find(c);
    return it == m_commands.end() ? nullptr : it->second;
}

void PlayerWindow::SetCommandEnabled(PlayerCommand command, bool enabled) {
    m_engineEnabled[command] = enabled;
    ApplyMenuStates();
}

void PlayerWindow::SetPauseCaption(const SjisText& text) {
    if (QAction* a = commandAction(PlayerCommand::Pause))
        a->setText(FromSjis(text));
}

void PlayerWindow::ShowPointMarks(const PointMarks& marks) { m_pointMarks->setMarks(marks); }

void PlayerWindow::ShowModeIndicator(PlayMode mode, bool visible) { m_stripArea->setIndicator(int(mode), visible); }

void PlayerWindow::SetModeAvailable(PlayMode mode, bool available) {
    m_stripArea->setModeAvailable(int(mode), available);
}

void PlayerWindow::SetStripsEnabled(bool enabled) { m_stripArea->setStripsEnabled(enabled); }

void PlayerWindow::SetSearchEnabled(bool enabled) { m_stripArea->setSearchEnabled(enabled); }

void PlayerWindow::SetTrayAnimation(TrayAnimation animation) { m_tray->setAnimation(animation); }

void PlayerWindow::SetWaitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void PlayerWindow::StartInTray() { HideToTray(); }

void PlayerWindow::OpenAttachment(int track, const SjisText& caption) { emit attachmentRequested(track, caption); }

void PlayerWindow::UpdateLyrics(int track, int32_t position) { emit lyricsPositionChanged(track, position); }

QRect PlayerWindow::displayPanelsArea() const {
    const QWidget* first = m_state.miniMode ? static_cast<QWidget*>(m_miniTitlePanel) : m_timePanel;
    const QWidget* last = m_state.miniMode ? static_cast<QWidget*>(m_miniTrackPanel) : m_artistPanel;
    return QRect(first->mapTo(this, QPoint(0, 0)), last->mapTo(this, last->rect().bottomRight()));
}

} // namespace dm

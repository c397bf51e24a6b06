// What the engine reports, put on screen.
#include "player/ui/frm_cd_player.h"

#include "core/sjis.h"
#include "player/ui/art/glyphs.h"
#include "player/ui/player_tray.h"
#include "player/ui/widgets/image_button.h"
#include "player/ui/widgets/info_panel.h"
#include "player/ui/widgets/point_mark_strip.h"
#include "player/ui/widgets/position_bar.h"
#include "player/ui/widgets/strip_area.h"
#include "settings/ui/japanese_fonts.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QTreeWidget>

namespace dm {
namespace {

// Icon 3 of the track list: the track has a sound thumbnail.
QIcon ThumbnailIcon() {
    // Painted on the first call and shared afterwards. A function-local static also delays the
    // painting until the application object exists, which QPixmap requires.
    static const QIcon icon = [] {
        QIcon i;
        for (int s : {16, 32}) {
            QPixmap pm(s, s);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            art::PaintGlyph(p, art::Glyph::Thumb, QRectF(0, 0, s, s), QColor(0x7f, 0xe0, 0xff));
            // The painter must let go of the pixmap before it is copied into the icon.
            p.end();
            i.addPixmap(pm);
        }
        return i;
    }();
    return icon;
}

// Any number but 3 gives an empty icon, so setting it on a row also removes a picture shown there.
QIcon RowIcon(int icon) { return icon == 3 ? ThumbnailIcon() : QIcon(); }

} // namespace

// Texts from the engine are Shift-JIS and are converted here. Time, track number and mode are
// converted only; titles, artist and the tray tip also go through Caption.
void TFrmCD_Player::SetTimeText(const std::string& text) { PnlTime->setText(FromSjis(text)); }

void TFrmCD_Player::SetTrackNoText(const std::string& text) { PnlTrackNo->setText(FromSjis(text)); }

// Captions arrive with "&" doubled for the toolkit that draws mnemonics; a
// plain-text label shows them as they are meant.
static QString Caption(const std::string& sjis) { return FromSjis(sjis).replace(QStringLiteral("&&"), QStringLiteral("&")); }

// Caption turns a doubled sign back into one: "A && B" shows as "A & B".
void TFrmCD_Player::SetTrackTitle(const std::string& text) { PnlMusicName->setText(Caption(text)); }

void TFrmCD_Player::SetMiniMusic(const std::string& text) { PnlMiniMusic->setText(Caption(text)); }

void TFrmCD_Player::SetModeCaption(const std::string& text) { PnlMode->setText(FromSjis(text)); }

void TFrmCD_Player::SetAlbumTexts(const std::string& title, const std::string& artist) {
    PnlCDTitle->setText(Caption(title));
    PnlArtist->setText(Caption(artist));
    // Taken from the panel just set, so both titles show the same converted text.
    PnlMiniTitle->setText(PnlCDTitle->text());
}

void TFrmCD_Player::SetTrayTip(const std::string& text) { m_tray->setTip(Caption(text)); }

void TFrmCD_Player::SetMarker(int left, MarkerLook look) { PnlIndiBack->setMarker(left, look); }

void TFrmCD_Player::SetMarkerLook(MarkerLook look) { PnlIndiBack->setMarkerLook(look); }

// Replaces the whole list. The four texts follow the column order set by the constructor: title,
// number, length, sub-artist. Items are collected first and added in one call, so the view does
// not have to react to each row.
void TFrmCD_Player::FillTrackList(const std::vector<PlayRow>& rows) {
    // Deletes the old items, so the current row is lost and item pointers from before are no
    // longer valid.
    LsvCDData->clear();
    QList<QTreeWidgetItem*> items;
    for (const PlayRow& row : rows) {
        auto* item = new QTreeWidgetItem(
            {FromSjis(row.text.title), FromSjis(row.text.number), FromSjis(row.text.length), FromSjis(row.text.subArtist)});
        item->setIcon(0, RowIcon(row.icon));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    LsvCDData->addTopLevelItems(items);
}

// Rows count from 1, the widget from 0: row 3 is item 2. Row 0, a negative row or one past the end
// finds no item and clears the selection.
void TFrmCD_Player::SelectRow(int row) {
    QTreeWidgetItem* item = row >= 1 ? LsvCDData->topLevelItem(row - 1) : nullptr;
    // Keeps the list silent while the selection is set from here, so that slots connected to it do
    // not take this for a user's choice. The block ends with the function.
    QSignalBlocker block(LsvCDData);
    if (!item) {
        LsvCDData->clearSelection();
        // The current item is reset as well because ScrollToSelected goes by it, not by the
        // selection.
        LsvCDData->setCurrentItem(nullptr);
        return;
    }
    LsvCDData->setCurrentItem(item);
    item->setSelected(true);
}

void TFrmCD_Player::SetRowIcon(int row, int icon) {
    // Counts from 1 as SelectRow does; a row that does not exist is ignored.
    if (QTreeWidgetItem* item = row >= 1 ? LsvCDData->topLevelItem(row - 1) : nullptr) item->setIcon(0, RowIcon(icon));
}

void TFrmCD_Player::ScrollToSelected() {
    if (QTreeWidgetItem* item = LsvCDData->currentItem()) LsvCDData->scrollToItem(item);
}

ImageButton* TFrmCD_Player::button(PlayerButton b) const {
    switch (b) {
    case PlayerButton::Eject: return BtnEject;
    case PlayerButton::Stop: return BtnStop;
    case PlayerButton::Play: return BtnPlay;
    case PlayerButton::Pause: return BtnPause;
    case PlayerButton::Prev: return BtnPrev;
    case PlayerButton::Next: return BtnNext;
    case PlayerButton::Repeat: return BtnRepeat;
    case PlayerButton::In: return BtnIn;
    case PlayerButton::Out: return BtnOut;
    case PlayerButton::Back: return BtnBack;
    case PlayerButton::Step: return BtnStep;
    }
    // Reached only by a value outside the cases; SetButton tests for this null.
    return nullptr;
}

void TFrmCD_Player::SetButton(PlayerButton b, ButtonLook look) {
    if (ImageButton* w = button(b)) w->setLook(look);
}

QAction* TFrmCD_Player::commandAction(PlayerCommand c) const {
    auto it = m_commands.find(c);
    // A command without an entry gives null, so callers must test the result.
    return it == m_commands.end() ? nullptr : it->second;
}

// The engine's wish is recorded per command before ApplyMenuStates runs; the action itself is not
// touched here.
void TFrmCD_Player::SetCommandEnabled(PlayerCommand command, bool enabled) {
    m_engineEnabled[command] = enabled;
    ApplyMenuStates();
}

void TFrmCD_Player::SetPauseCaption(const std::string& text) {
    if (QAction* a = commandAction(PlayerCommand::Pause)) a->setText(FromSjis(text));
}

void TFrmCD_Player::ShowPointMarks(const PointMarks& marks) { ImgPoints->setMarks(marks); }

void TFrmCD_Player::ShowModeIndicator(PlayMode mode, bool visible) { PnlStrip->setIndicator(int(mode), visible); }

void TFrmCD_Player::SetModeAvailable(PlayMode mode, bool available) { PnlStrip->setModeAvailable(int(mode), available); }

void TFrmCD_Player::SetStripsEnabled(bool enabled) { PnlStrip->setStripsEnabled(enabled); }

void TFrmCD_Player::SetSearchEnabled(bool enabled) { PnlStrip->setSearchEnabled(enabled); }

void TFrmCD_Player::SetTrayAnimation(TrayAnimation animation) { m_tray->setAnimation(animation); }

// Each on pushes a cursor and each off pops one, so two calls with true need two with false. The
// test makes an off with nothing pushed do nothing. The stack belongs to the whole application and
// is also used by PopHelpHomePageClick, so calls have to stay paired.
void TFrmCD_Player::SetWaitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TFrmCD_Player::StartInTray() { HideToTray(); }

void TFrmCD_Player::OpenAttachment(int track, const std::string& caption) {
    // Without the hook the request is dropped.
    if (m_hooks.openAttachment) m_hooks.openAttachment(track, caption);
}

void TFrmCD_Player::UpdateLyrics(int, int32_t) {
    // The lyrics window follows the position once it exists.
}

} // namespace dm

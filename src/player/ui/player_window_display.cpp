// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/player_window_display.h"

#include "desktop/ui/qt_sjis.h"
#include "player/ui/player_tray.h"
#include "player/ui/player_window.h"
#include "player/ui/widgets/control_panel.h"
#include "player/ui/widgets/image_button.h"
#include "player/ui/widgets/info_panel.h"
#include "player/ui/widgets/player_track_list.h"
#include "player/ui/widgets/point_mark_strip.h"
#include "player/ui/widgets/position_bar.h"
#include "player/ui/widgets/strip_area.h"

#include <QAction>
#include <QApplication>

namespace dm {
namespace {

// Captions arrive with "&" doubled for the toolkit that draws mnemonics; a
// plain-text label shows them as they are meant.
QString Caption(const SjisText& text) { return FromSjis(text).replace(QStringLiteral("&&"), QStringLiteral("&")); }

} // namespace

// Carries the engine's reports to the widgets that show them, one short forwarding call per
// report. Text arrives in Shift-JIS and is converted to a Qt string on the way, except the time
// hint and the attachment caption, which the window receives as they came. Reports that concern
// the window as a whole, such as menu commands, hiding to the tray or the lyrics, go through the
// window instead of a widget. The window, controls, list and tray are held by reference, so they
// must outlive the calls made here.
PlayerWindowDisplay::PlayerWindowDisplay(PlayerWindow& window, Panels panels, ControlPanel& controls,
                                         PlayerTrackList& list, PlayerTray& tray)
    : m_window(window), m_panels(panels), m_controls(controls), m_list(list), m_tray(tray) {}

void PlayerWindowDisplay::SetTimeText(const SjisText& text) { m_panels.time->setText(FromSjis(text)); }

void PlayerWindowDisplay::SetTrackNoText(const SjisText& text) { m_panels.trackNo->setText(FromSjis(text)); }

// Titles go through Caption(), so "Rock && Roll" is shown as "Rock & Roll"; the time, track number
// and mode texts are converted only.
void PlayerWindowDisplay::SetTrackTitle(const SjisText& text) { m_panels.trackTitle->setText(Caption(text)); }

void PlayerWindowDisplay::SetMiniMusic(const SjisText& text) { m_controls.MiniTrack()->setText(Caption(text)); }

void PlayerWindowDisplay::SetModeCaption(const SjisText& text) { m_panels.mode->setText(FromSjis(text)); }

void PlayerWindowDisplay::SetTimeHint(const SjisText& text) { m_window.SetTimeHint(text); }

void PlayerWindowDisplay::SetAlbumTexts(const SjisText& title, const SjisText& artist) {
    m_panels.albumTitle->setText(Caption(title));
    m_panels.artist->setText(Caption(artist));
    // Reads the title back from the panel set above, so mini mode shows the same converted string;
    // taken before that call, it would be the previous album's title.
    m_controls.MiniTitle()->setText(m_panels.albumTitle->text());
}

void PlayerWindowDisplay::SetTrayTip(const SjisText& text) { m_tray.SetTip(Caption(text)); }

void PlayerWindowDisplay::SetMarker(int left, MarkerLook look) { m_controls.Bar()->SetMarker(left, look); }

void PlayerWindowDisplay::SetMarkerLook(MarkerLook look) { m_controls.Bar()->SetMarkerLook(look); }

void PlayerWindowDisplay::FillTrackList(const std::vector<PlayRow>& rows) { m_list.Fill(rows); }

void PlayerWindowDisplay::SelectRow(int row) { m_list.SelectRow(row); }

void PlayerWindowDisplay::SetRowIcon(int row, int icon) { m_list.SetRowIcon(row, icon); }

void PlayerWindowDisplay::ScrollToSelected() { m_list.ScrollToSelected(); }

void PlayerWindowDisplay::SetButton(PlayerButton b, ButtonLook look) {
    // A button without a widget gives null, and its look is then ignored.
    if (ImageButton* w = m_controls.Button(b))
        w->SetLook(look);
}

void PlayerWindowDisplay::SetCommandEnabled(PlayerCommand command, bool enabled) {
    m_window.SetCommandEnabled(command, enabled);
}

void PlayerWindowDisplay::SetPauseCaption(const SjisText& text) {
    // The doubled "&" is kept here, because a menu entry treats a single one as a mnemonic mark.
    if (QAction* a = m_window.CommandAction(PlayerCommand::Pause))
        a->setText(FromSjis(text));
}

void PlayerWindowDisplay::ShowPointMarks(const PointMarks& marks) { m_controls.Marks()->SetMarks(marks); }

void PlayerWindowDisplay::ShowModeIndicator(PlayMode mode, bool visible) {
    // The mode's numeric value is the index the strips use, so the order of PlayMode must match
    // theirs.
    m_controls.Strips()->SetIndicator(int(mode), visible);
}

void PlayerWindowDisplay::SetModeAvailable(PlayMode mode, bool available) {
    m_controls.Strips()->SetModeAvailable(int(mode), available);
}

void PlayerWindowDisplay::SetStripsEnabled(bool enabled) { m_controls.Strips()->SetStripsEnabled(enabled); }

void PlayerWindowDisplay::SetSearchEnabled(bool enabled) { m_controls.Strips()->SetSearchEnabled(enabled); }

void PlayerWindowDisplay::SetTrayAnimation(TrayAnimation animation) { m_tray.SetAnimation(animation); }

// Qt stacks override cursors: two calls with true need two with false before the normal cursor
// returns. A false with nothing stacked does nothing.
void PlayerWindowDisplay::SetWaitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void PlayerWindowDisplay::StartInTray() { m_window.HideToTray(); }

void PlayerWindowDisplay::OpenAttachment(int track, const SjisText& caption) {
    // Qt signals are public, so the window's can be emitted from here; with nothing connected the
    // report is dropped.
    emit m_window.attachmentRequested(track, caption);
}

void PlayerWindowDisplay::UpdateLyrics(int track, int32_t position) {
    emit m_window.lyricsPositionChanged(track, position);
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PlayerWindow: the player window. It shows what the engine reports
// through Display() (a PlayerWindowDisplay), forwards every user action to
// the engine, and keeps the presentation to itself: the control panel and
// its strips, the display panels, the track list, mini mode, the tray icon,
// the background pattern, the pop-up menus. Start-up and shutdown reach it
// through PlayerView.
#include "core/sjis_text.h"
#include "desktop/ui/menu_table.h"
#include "player/display_settings_target.h"
#include "player/engine/player_display.h"
#include "player/engine/player_state.h"
#include "player/player_view.h"
#include "player/program_state.h"
#include "player/ui/layout/strip_zones.h"

#include <QMainWindow>
#include <QMetaMethod>
#include <QPixmap>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QTimer;
class QWidget;

namespace dm {

class BannerMenu;
class ControlPanel;
class ImageButton;
class InfoPanel;
class MessageBox;
class PictureWidget;
class PlayerEngine;
class PlayerTrackList;
class PlayerTray;
class PlayerWindowDisplay;
class QtPlayerTimers;
class TopArea;

// The smallest normal-size client: every panel of the top area stays whole
// (the mode panel keeps room for "Program") and the list shows its header
// and three rows.
inline constexpr int kPlayerMinWidth = 520;
inline constexpr int kPlayerMinHeight = 196;

// What the window asks of the rest of the program that it cannot do
// itself. The windows it opens are asked for through its signals.
struct PlayerWindowHooks {
    // Shutdown; false keeps the window open.
    std::function<bool()> closeQuery;
    // Opens a web page through the dial-up layer (mode 0); default: the
    // desktop's handler. False when it failed without saying so (the
    // window then warns).
    std::function<bool(const std::string& url)> openWebPage;
    // Opens a new mail to the address; default: the desktop's handler.
    // False when no mail program could be started.
    std::function<bool(const std::string& address)> sendMailTo;
    // Starts the volume control program; false when none started.
    std::function<bool()> openVolume;
    // The mixer commands the volume command tries, for its warning.
    std::string volumeCommands;
    std::string helpFile; // the HTML help page
    std::string homePageAddress; // support home page
    std::string mailAddress; // support mail address
};

class PlayerWindow : public QMainWindow, public PlayerView, public DisplaySettingsTarget {
    Q_OBJECT
public:
    PlayerWindow(ProgramState& state, MessageBox& msg, PlayerWindowHooks hooks, QWidget* parent = nullptr);
    ~PlayerWindow() override;

    // The engine, made after the window (it reports to Display()); until
    // then the controls do nothing.
    void AttachEngine(PlayerEngine* engine);
    // m_barTimer and m_stepTimer, for the engine.
    QtPlayerTimers& Timers() { return *m_timers; }

    // PlayerView
    ScreenInfo Screen() const override;
    void SetClientHeight(int height) override;
    int ClientHeight() const override;
    int ClientWidth() const override;
    void MoveTo(WindowPosition p) override;
    WindowPosition Position() const override;
    // Both interfaces name the time hint: start-up passes UTF-8, the engine
    // Shift-JIS; either form of a mode name is understood.
    void SetTimeHint(const SjisText& text) override;
    void BuildControlTables() override;
    void ShowDeviceUnavailable() override;
    void ApplyColumnWidths(const std::array<int32_t, 4>& widths) override;
    std::array<int32_t, 4> ColumnWidths() const override;
    void ShowMiniMode(bool on) override;
    void StartTimer(int intervalMs) override;
    void CloseSecondaryWindows() override;

    // The menus' enabled states again, after a window-open flag changed.
    void ApplyMenuStates();
    // The engine's word on a menu command; the window's own state (is the
    // window it opens wired, is the label window open) decides as well.
    void SetCommandEnabled(PlayerCommand command, bool enabled);

    // What the engine reports to.
    PlayerDisplay& Display();

    // Applies the title and list fonts and colours of the settings, and the
    // background pattern (start-up and after the options changed).
    void ApplyFonts();
    void LoadBackPattern();
    // DisplaySettingsTarget: both of the above, after the options changed.
    void ApplyDisplaySettings() override;
    bool BackPatternShown() const;

    // Hides the window into the task tray / brings it back.
    void HideToTray();
    void ShowFromTray(bool mini);

    // The display panels in window coordinates (in mini mode the two title
    // lines): where a network action's animation goes.
    QRect DisplayPanelsArea() const;
    ImageButton* Button(PlayerButton b) const;
    QAction* CommandAction(PlayerCommand c) const;
    // What the album title and artist displays show, and the rows of the
    // track list as shown, in Shift-JIS: what the label window copies.
    std::string ShownAlbumTitle() const;
    std::string ShownArtist() const;
    std::vector<TrackRow> ShownTrackRows() const;
    PlayerTray& Tray() { return *m_tray; }
    bool MiniMode() const { return m_state.miniMode; }
    ControlPanel& Controls() const { return *m_controls; }
    // The strip area's click at (x, y) or the keys, as a user would.
    void StripAction(dm::StripAction action, int zoneLeft);

signals:
    // The menu entries that open other windows. An entry stays disabled
    // while nothing is connected to its signal.
    // "蔵書録を開く": "邦盤のみ" (kind 1), "洋盤のみ" (2), "全て" (3), and
    // "DCDBﾛｰｶﾙを開く" (4): the collection list window.
    void collectionListRequested(int kind);
    // "蔵書の追加・修正": "邦盤" (tag 1), "洋盤" (2), "修正" (3): the album editor.
    void editorRequested(int tag);
    // "このCDのﾌﾟﾛﾊﾟﾃｨを開く": the property window of the disc in the drive.
    void propertiesRequested();
    // "Print": "ｶｾｯﾄ" (kind 0) or "MD" (kind 1): the label window.
    void labelRequested(int kind);
    // "このＣＤをＦＬＡＣで保存": rips the disc in the drive. Enabled while the
    // disc has music and nothing else reads it (no thumbnail recording, no
    // other rip).
    void ripRequested();
    // "ﾌﾟﾛｸﾞﾗﾑﾌﾟﾚｲﾘｽﾄ": the program playlist editor.
    void programEditorRequested();
    // "ｵﾌﾟｼｮﾝ": the options dialog (modal).
    void optionsRequested();
    // "探す": "邦盤" (tag 1), "洋盤" (2), "DCDBﾛｰｶﾙ" (3): the search dialog.
    void searchRequested(int tag);
    // The engine opens the attachment of `track` (the lyrics window);
    // caption = its title.
    void attachmentRequested(int track, const dm::SjisText& caption);
    // The engine moved the lyrics highlight to `position` of `track`
    // (0: clears it).
    void lyricsPositionChanged(int track, int32_t position);

protected:
    void closeEvent(QCloseEvent* e) override;
    // A window-opening entry becomes usable once its signal is connected.
    void connectNotify(const QMetaMethod& signal) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private slots:
    void TmrBarTimer();
    void PopHelpContentsClick();
    void PopVolumeClick();
    void PopHelpVersionClick();
    void PopHelpHomePageClick();
    void PopHelpMailClick();

private:
    // Information panels.
    InfoPanel* m_timePanel;
    InfoPanel* m_trackNoPanel;
    InfoPanel* m_modePanel;
    InfoPanel* m_albumTitlePanel;
    InfoPanel* m_trackTitlePanel;
    InfoPanel* m_artistPanel;
    ControlPanel* m_controls;
    PlayerTrackList* m_trackList = nullptr;
    // Pop-up menus.
    BannerMenu* m_fileMenu;
    BannerMenu* m_printMenu;
    BannerMenu* m_controlMenu;
    BannerMenu* m_optionMenu;
    BannerMenu* m_searchMenu;
    BannerMenu* m_helpMenu;
    BannerMenu* m_trayMenu;
    QTimer* m_barTimer;
    QTimer* m_stepTimer;

    void BuildPanels(QWidget* top);
    void BuildMenus();
    static const MenuRow<PlayerWindow> kMenuRows[];
    void ConnectControls();
    void ConnectDisplays();
    void Layout();
    void ApplyActivation(bool active);
    void ServerLookupClick();
    void OpenStripMenu(QMenu* menu, int zoneLeft);
    bool HandleAltKey(QKeyEvent* e);
    bool WindowAvailable(PlayerCommand c) const;
    bool RipAvailable() const;
    // Something is connected to `signal` (one of the window-opening ones).
    template <class Signal>
    bool Wired(Signal signal) const {
        return isSignalConnected(QMetaMethod::fromSignal(signal));
    }
    // Calls the engine when one is attached.
    template <class F>
    void Engine(F&& f) {
        if (m_engine)
            f(*m_engine);
    }

    ProgramState& m_state;
    MessageBox& m_msg;
    PlayerWindowHooks m_hooks;
    PlayerEngine* m_engine = nullptr;
    QtPlayerTimers* m_timers = nullptr;
    PlayerTray* m_tray = nullptr;
    std::unique_ptr<PlayerWindowDisplay> m_display;
    QWidget* m_central;
    TopArea* m_top;
    std::map<PlayerCommand, QAction*> m_commands;
    std::map<PlayerCommand, bool> m_engineEnabled;
    // The menus; the entries outside m_commands that open a window are
    // usable while their signal is wired (asked again in ApplyMenuStates).
    MenuTable m_menuTable;
    int m_savedWidth = 0;
    int m_savedHeight = 0;
    Qt::WindowStates m_savedState;
    bool m_firstTick = true;
    int m_lastRowClicked = 0;
};

} // namespace dm

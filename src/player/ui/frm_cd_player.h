#pragma once
// TFrmCD_Player: the player window. This first form holds what start-up
// and shutdown touch: the information panels, the track list, the
// transport buttons, the help menu, mini mode and the timer TmrBar. The
// display logic of the playing disc and the engine attach to it later.
#include "player/app_state.h"
#include "player/player_view.h"

#include <QMainWindow>

#include <functional>
#include <string>

class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class QTreeWidget;
class QWidget;

namespace dm {

class MessageBox;

// What the window asks of the rest of the program.
struct PlayerWindowHooks {
    // Shutdown; false keeps the window open.
    std::function<bool()> closeQuery;
    // Each tick of TmrBar (the engine).
    std::function<void()> onTimer;
    // The window became active (true) or inactive: the mini title strip's
    // highlight, the track list refresh, the label commands.
    std::function<void(bool active)> onActivation;
    // A sound thumbnail is being made (play mode Thumb).
    std::function<bool()> makingThumbnail;
    // Opens a web page through the dial-up layer (mode 0); default: the
    // desktop's handler.
    std::function<void(const std::string& url)> openWebPage;
    // Opens a new mail to the address; default: the desktop's handler.
    std::function<void(const std::string& address)> sendMailTo;
    std::string helpFile;        // the HTML help page
    std::string homePageAddress; // support home page
    std::string mailAddress;     // support mail address
};

class TFrmCD_Player : public QMainWindow, public PlayerView {
    Q_OBJECT
public:
    TFrmCD_Player(AppState& state, MessageBox& msg, PlayerWindowHooks hooks, QWidget* parent = nullptr);

    // PlayerView
    ScreenInfo Screen() const override;
    void SetClientHeight(int height) override;
    int ClientHeight() const override;
    int ClientWidth() const override;
    void MoveTo(WindowPosition p) override;
    WindowPosition Position() const override;
    void SetTimeHint(const std::string& utf8) override;
    void BuildControlTables() override;
    void ShowDeviceUnavailable() override;
    void ApplyColumnWidths(const std::array<int32_t, 4>& widths) override;
    std::array<int32_t, 4> ColumnWidths() const override;
    void ShowMiniMode(bool on) override;
    void StartTimer(int intervalMs) override;
    void CloseSecondaryWindows() override;

    // Information panels.
    QLabel* PnlTime;
    QLabel* PnlTrackNo;
    QLabel* PnlMode;
    QLabel* PnlCDTitle;
    QLabel* PnlMusicName;
    QLabel* PnlArtist;
    QLabel* PnlMiniTitle;
    QLabel* PnlMiniMusic;
    // Control panel.
    QWidget* ImgControlBack;
    QToolButton* BtnEject;
    QToolButton* BtnStop;
    QToolButton* BtnPlay;
    QToolButton* BtnPause;
    QToolButton* BtnPrev;
    QToolButton* BtnNext;
    QToolButton* BtnRepeat;
    QToolButton* BtnIn;
    QToolButton* BtnOut;
    QToolButton* BtnBack;
    QToolButton* BtnStep;
    QLabel* PnlIndiBack;
    QLabel* ImgBarNow;
    QWidget* PnlStrip;
    QTreeWidget* LsvCDData;
    QMenu* PopHelp;
    QTimer* TmrBar;

    // Applies the title and list fonts and colours of the settings.
    void ApplyFonts();

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private slots:
    void TmrBarTimer();
    void PopHelpContentsClick();
    void PopHelpVersionClick();
    void PopHelpHomePageClick();
    void PopHelpMailClick();

private:
    void BuildPanels(QWidget* top);
    void BuildControlPanel(QWidget* top);
    void BuildMenus();

    AppState& m_state;
    MessageBox& m_msg;
    PlayerWindowHooks m_hooks;
    QWidget* m_central;
    QWidget* m_top;
    bool m_firstTick = true;
};

} // namespace dm

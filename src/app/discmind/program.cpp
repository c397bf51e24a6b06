// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/program.h"

#include "app/discmind/data_folder.h"
#include "app/discmind/options_wiring.h"
#include "app/discmind/player_shutdown.h"
#include "app/discmind/player_startup.h"
#include "app/discmind/qt_startup_dialogs.h"
#include "collection/editor/ui/album_editor_window.h"
#include "config/settings_file.h"
#include "config/xdg_paths.h"
#include "device/cd_device.h"
#include "options/ui/program_editor_dialog.h"
#include "platform/cd_device_factory.h"
#include "platform/mixer_launcher.h"
#include "player/ui/about_dialog.h"
#include "player/ui/qt_player_timers.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace dm {
namespace {

AppState InitialState(const CommandLine& cl, const FirstRunMarker& firstRun) {
    AppState state;
    state.ProgramFolder = cl.programFolder;
    state.drive = cl.drive;
    state.autoPlayStart = cl.hasArguments;
    state.settingsPath = SettingsFile::DefaultPath();
    state.FirstRun = firstRun.IsFirstRun();
    return state;
}

void RunDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || QStandardPaths::findExecutable(QString::fromStdString(argv[0])).isEmpty())
        return;
    QStringList rest;
    for (std::size_t i = 1; i < argv.size(); ++i)
        rest << QString::fromStdString(argv[i]);
    // Their complaints (gio without gvfs) are no business of our terminal.
    QProcess process;
    process.setProgram(QString::fromStdString(argv[0]));
    process.setArguments(rest);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached();
}

// The helper that plays the disc on after we close: beside the program, in
// the build tree's tool folder, or on the PATH.
std::string TakeoverToolPath() {
    const QString appDir = QCoreApplication::applicationDirPath();
    return QStandardPaths::findExecutable(QStringLiteral("discmind-tool"),
                                          {appDir, appDir + QStringLiteral("/../tool")})
        .toStdString();
}

QUrl HelpPage(const std::string& helpFile) { return QUrl::fromLocalFile(QString::fromStdString(helpFile)); }

} // namespace

Program::Program(const CommandLine& commandLine, const std::string& dataFolder)
    : m_firstRun(FirstRunMarker::DefaultPath()), m_state(InitialState(commandLine, m_firstRun)),
      m_device(MakeCdDevice(m_state.drive, m_clock)),
      m_desktop(DesktopPaths::FromEnvironment(), QCoreApplication::applicationFilePath().toStdString(),
                m_state.ProgramFolder, RunDetached),
      m_online(m_state, m_messages), m_takeover(PlaybackTakeover::DefaultStatePath(), TakeoverToolPath()),
      m_helpFile(dataFolder + "help/DiscMindj.html"), m_window(m_state, m_messages, MakeWindowHooks()),
      m_labels(m_state, m_window, m_messages), m_lyrics(m_state, &m_window),
      // There before start-up starts TmrBar, so that the first (1 ms) tick
      // reaches the engine even when a start-up dialog runs the event loop.
      m_host(m_state, m_device.get(), m_clock, m_window.Display(), m_window.Timers(), m_messages, m_online.Lookup()),
      m_mpris(m_state, m_host.Engine(), MakeMprisHooks()), m_trackNotifications(m_state.settings.option, m_notifier),
      m_editorSender(m_online, [this]() -> QWidget* { return m_editor.Slot().Window(); }),
      // A send from the editor shows in the open collection list.
      m_editor(
          m_state, m_host.Engine(), m_window.Display(), m_messages, &m_online.Lookup(), [this] { m_list.Refresh(); },
          {}, &m_editorSender),
      m_properties(m_state, m_messages, m_host.Engine(), m_online, m_labels, m_lyrics, m_window, m_helpFile),
      m_thumbs(m_state, m_host.Engine()), m_search(MakeSearchEnv()),
      m_list(m_state, m_messages, m_online, &m_window, m_host.Engine(),
             {m_editor.Slot(), m_properties, m_thumbs, m_search, m_labels}, m_helpFile),
      m_rip(m_state, m_host.Engine(), m_messages, m_window, m_state.drive) {
    // Installed, the default-player registration names the system's entry.
    m_desktop.SetInstalledEntry(InstalledDesktopEntryFor(QCoreApplication::applicationDirPath().toStdString() + "/"));
    QObject::connect(&m_mpris, &MprisService::shownChanged, &m_notifier,
                     [this](const MprisSnapshot& now) { m_trackNotifications.Update(now); });
    m_window.AttachEngine(&m_host.Engine());
    m_host.Engine().AddObserver(&m_editor);
    m_editor.Slot().SetHelp([this](int topic) {
        QUrl page = HelpPage(m_helpFile);
        page.setFragment(QStringLiteral("topic%1").arg(topic));
        QDesktopServices::openUrl(page);
    });
    m_host.Engine().AddObserver(&m_properties);
    ConnectWindow();
}

Program::~Program() = default;

PlayerWindowHooks Program::MakeWindowHooks() {
    PlayerWindowHooks hooks;
    hooks.helpFile = m_helpFile;
    hooks.homePageAddress = m_online.Servers().HomePageAddress;
    hooks.mailAddress = m_online.Servers().MailAddress;
    hooks.openWebPage = [this](const std::string& address) { return OpenWebPage(address); };
    hooks.sendMailTo = [this](const std::string& address) { return m_online.Launcher().SendMailTo(address); };
    hooks.closeQuery = [this] { return CloseQuery(); };
    hooks.openVolume = [] { return !StartFirstMixer(UsualMixerCommands()).empty(); };
    for (const std::string& c : UsualMixerCommands())
        hooks.volumeCommands += (hooks.volumeCommands.empty() ? "" : ", ") + c;
    return hooks;
}

MprisHooks Program::MakeMprisHooks() {
    MprisHooks hooks;
    hooks.raise = [this] {
        if (!m_window.isVisible())
            m_window.ShowFromTray(m_state.miniMode);
        m_window.raise();
        m_window.activateWindow();
    };
    hooks.quit = [this] { m_window.close(); };
    // Lookups, searches and list loads disable the window while they run.
    hooks.controllable = [this] { return m_window.isEnabled(); };
    return hooks;
}

void Program::ConnectWindow() {
    PlayerWindow* w = &m_window;
    QObject::connect(w, &PlayerWindow::editorRequested, w,
                     [this](int tag) { m_editor.Slot().OpenFromPlayer(EditorMode(tag)); });
    QObject::connect(w, &PlayerWindow::labelRequested, w,
                     [this](int kind) { m_labels.OpenFromPlayer(kind == 0 ? LabelKind::Cassette : LabelKind::Md); });
    QObject::connect(w, &PlayerWindow::collectionListRequested, w, [this](int kind) { m_list.Open(kind); });
    QObject::connect(w, &PlayerWindow::ripRequested, w, [this] { m_rip.Open(); });
    m_rip.SetOnClosed([this] { m_window.ApplyMenuStates(); });
    QObject::connect(w, &PlayerWindow::attachmentRequested, w,
                     [this](int track, const SjisText& caption) { m_lyrics.Open(track, caption); });
    QObject::connect(w, &PlayerWindow::lyricsPositionChanged, w,
                     [this](int track, int32_t position) { m_lyrics.Update(track, position); });
    QObject::connect(w, &PlayerWindow::programEditorRequested, w, [this] { OpenProgramEditor(); });
    QObject::connect(w, &PlayerWindow::propertiesRequested, w, [this] { m_properties.OpenCurrentDisc(); });
    QObject::connect(w, &PlayerWindow::searchRequested, w,
                     [this](int tag) { m_search.OpenFindDialog(SearchScope(tag)); });
    QObject::connect(w, &PlayerWindow::optionsRequested, w,
                     [this] { OpenOptionsDialog(m_state, m_messages, m_desktop, m_online, &m_window); });
}

SearchEnv Program::MakeSearchEnv() {
    SearchEnv env{m_state, m_messages};
    env.setPlayerEnabled = [this](bool on) { m_window.setEnabled(on); };
    env.setTimerBusy = [this](bool busy) { m_state.player.TimerBusy = busy; };
    env.openWebPage = [this](const std::string& address) { OpenWebPage(address); };
    env.productHomePage = m_online.Servers().HomePageAddress;
    env.makingThumbnail = [this] { return m_host.Engine().RecordingThumbs(); };
    env.showHelp = [this] { QDesktopServices::openUrl(HelpPage(m_helpFile)); };
    env.showVersion = [this](QWidget* parent) { ShowVersion(parent); };
    env.closeAllWindows = [this] { CloseAllSecondaryWindows(&m_window, m_labels); };
    env.openProperties = [this](const AlbumRecord& album, const std::string& folder) {
        m_properties.Open(album, folder);
    };
    env.playThumbnails = [this](const ListTable& rows, std::size_t row, bool all) {
        m_thumbs.PlayFromResults(m_search.ResultsWindow(), rows, row, all);
    };
    return env;
}

bool Program::Start() {
    QtStartupDialogs dialogs(&m_window);
    StartupParts parts;
    parts.view = &m_window;
    parts.dialogs = &dialogs;
    parts.device = m_device.get();
    parts.desktop = &m_desktop;
    parts.firstRun = &m_firstRun;
    parts.dataFolder = DiscMindDataFolder();
    parts.takeOverPlayback = [this](CdDevice& drive) {
        const auto left = m_takeover.TakeOver();
        if (!left || left->drive != m_state.drive || left->position >= left->end)
            return;
        drive.SetStart(left->position);
        drive.SetEnd(left->end);
        drive.Play();
    };
    PlayerStartup startup(m_state, std::move(parts));
    if (startup.Run() == StartupResult::Aborted)
        return false;
    // The lookup's animation area covers the display panels (in mini mode
    // the two title lines).
    m_online.AttachPlayerWindow(&m_window, [this] { return m_window.DisplayPanelsArea(); });
    // Without a session bus (or with the name taken) the player works on
    // without media controls.
    m_mpris.Register();
    return true;
}

bool Program::CloseQuery() {
    if (m_state.NetBusy) {
        // A lookup or send waits on a server (or on nmcli): it ends now,
        // and the window closes as soon as the action has let go, so that
        // nothing it works on (the editor) is closed under it.
        m_online.CancelNetworkActions();
        QTimer::singleShot(20, &m_window, [this] { m_window.close(); });
        return false;
    }
    ShutdownHooks shutdownHooks = m_host.MakeShutdownHooks();
    // Unsaved editor changes are asked about by the shutdown itself.
    shutdownHooks.discardEditor = [this] { m_editor.Slot().CloseDiscarding(); };
    shutdownHooks.handOffPlayback = [this](int32_t from, int32_t to) { m_takeover.HandOff(m_state.drive, from, to); };
    PlayerShutdown shutdown(m_state, m_window, m_messages, m_device.get(), std::move(shutdownHooks));
    const ShutdownResult result = shutdown.CloseQuery();
    if (result == ShutdownResult::Refused)
        return false;
    // No wait outlives the window: a lookup or send that waits on a server
    // (or on nmcli) ends now, and the program with it.
    m_online.CancelNetworkActions();
    if (result == ShutdownResult::DeviceFailure)
        QCoreApplication::exit(1);
    return true;
}

bool Program::OpenWebPage(const std::string& address) {
    // Not getting online has been told already by the dial-up messages.
    return m_online.Launcher().OpenWebPage(address, 0) || !m_online.Link().IsOnline();
}

void Program::OpenProgramEditor() {
    ProgramEditorEnv env{m_state.player, m_state.settings.CollectionFolder, m_messages,
                         [this] { m_host.Engine().ProgramChanged(); }};
    ProgramEditorDialog::Open(std::move(env), &m_window);
}

void Program::ShowVersion(QWidget* parent) {
    AboutDialog about(m_state.ProgramFolder, parent);
    about.exec();
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
// discmind: the player program. Picks the concrete device, desktop and
// dialogs, guards against a second copy, runs start-up, the message loop
// and shutdown.
#include "app/discmind/app_state.h"
#include "app/discmind/collection_list_wiring.h"
#include "app/discmind/command_line.h"
#include "app/discmind/editor_album_sender.h"
#include "app/discmind/editor_wiring.h"
#include "app/discmind/label_wiring.h"
#include "app/discmind/lyrics_wiring.h"
#include "app/discmind/first_run.h"
#include "app/discmind/online_services.h"
#include "app/discmind/options_wiring.h"
#include "app/discmind/player_engine_host.h"
#include "app/discmind/player_shutdown.h"
#include "app/discmind/playback_takeover.h"
#include "app/discmind/player_startup.h"
#include "app/discmind/property_wiring.h"
#include "app/discmind/single_instance.h"
#include "app/discmind/thumb_playback_wiring.h"
#include "app/discmind/standard_dialogs.h"
#include "collection/ui/album_editor_window.h"
#include "collection/ui/search_controller.h"
#include "config/settings_file.h"
#include "config/xdg_paths.h"
#include "desktop/desktop_integration.h"
#include "desktop/ui/japanese_fonts.h"
#include "desktop/ui/message_dialog.h"
#include "desktop/ui/qt_translations.h"
#include "device/cd_device.h"
#include "device/clock.h"
#include "online/server_lookup.h"
#include "options/ui/program_editor_dialog.h"
#include "platform/cd_device_factory.h"
#include "platform/mixer_launcher.h"
#include "player/ui/about_dialog.h"
#include "player/ui/player_window.h"
#include "player/ui/qt_player_timers.h"
#include "player/ui/widgets/info_panel.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <unistd.h>

namespace {

std::vector<std::string> Arguments(const QStringList& all) {
    std::vector<std::string> args;
    for (int i = 1; i < all.size(); ++i)
        args.push_back(all[i].toStdString());
    return args;
}

// SIGTERM and SIGHUP (logout, `kill`) close the player window like its
// exit command, so shutdown still writes the window state back.
int g_signalPipe[2] = {-1, -1};

void OnTerminate(int) {
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_signalPipe[1], &c, 1);
}

void CloseOnTerminate(QWidget* window) {
    if (::pipe(g_signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
        char c;
        [[maybe_unused]] const auto n = ::read(g_signalPipe[0], &c, 1);
        window->close();
    });
    struct sigaction sa = {};
    sa.sa_handler = OnTerminate;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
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

QtMessageHandler g_previousMessageHandler = nullptr;

// Without a sound server Qt Multimedia says so at every start; the silent
// output takes over and the program works on, so the line is only noise.
void QuietSoundServerAbsence(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("PulseAudioService: pa_context_connect()")))
        return;
    if (g_previousMessageHandler)
        g_previousMessageHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DiscMind"));
    // No display name: Qt would append it to every window title on X11 and
    // Wayland ("[邦盤の追加] — …"), and each window sets its own caption.
    dm::InstallJapaneseFontSubstitutes();
    dm::ApplyUiFont();
    dm::InstallJapaneseQtTexts(app);
    g_previousMessageHandler = qInstallMessageHandler(QuietSoundServerAbsence);

    const std::string exeFolder = QCoreApplication::applicationDirPath().toStdString() + "/";
    const dm::CommandLine cl = dm::ParseCommandLine(Arguments(QCoreApplication::arguments()), exeFolder);

    dm::SingleInstance guard(dm::SingleInstance::DefaultLockPath());
    switch (guard.Acquire()) {
    case dm::SingleInstance::Result::Held: break;
    case dm::SingleInstance::Result::OtherCopy:
        if (!cl.hasArguments) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("ディスクマインドプレーヤー"),
                            QString::fromUtf8(dm::AlreadyRunningText()), QMessageBox::Ok);
            box.exec();
        }
        return 0;
    case dm::SingleInstance::Result::Unavailable: {
        // No guard against a second copy this time, but the program runs.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("ディスクマインドプレーヤー"),
                        QString::fromUtf8(dm::LockUnavailableText()) + QStringLiteral("\n") +
                            QString::fromStdString(guard.Folder()),
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        break;
    }
    }

    dm::AppState state;
    state.ProgramFolder = cl.programFolder;
    state.drive = cl.drive;
    state.autoPlayStart = cl.hasArguments;
    state.settingsPath = dm::SettingsFile::DefaultPath();
    dm::FirstRunMarker firstRun(dm::FirstRunMarker::DefaultPath());
    state.FirstRun = firstRun.IsFirstRun();

    dm::MessageDialog messageDialog;
    dm::SteadyClock clock;
    std::unique_ptr<dm::CdDevice> device = dm::MakeCdDevice(state.drive, clock);
    dm::DesktopIntegration desktop(dm::DesktopPaths::FromEnvironment(),
                                   QCoreApplication::applicationFilePath().toStdString(), state.ProgramFolder,
                                   RunDetached);

    // The server list of this run, the dial-up layer and the launcher.
    dm::OnlineServices online(state, messageDialog);

    dm::PlayerWindowHooks hooks;
    hooks.helpFile = exeFolder + "help/DiscMindj.html";
    hooks.homePageAddress = online.servers().HomePageAddress;
    hooks.mailAddress = online.servers().MailAddress;
    // Not getting online has been told already by the dial-up messages.
    hooks.openWebPage = [&online](const std::string& address) {
        return online.launcher().OpenWebPage(address, 0) || !online.link().IsOnline();
    };
    hooks.sendMailTo = [&online](const std::string& address) { return online.launcher().SendMailTo(address); };
    dm::PlayerWindow* player = nullptr;
    dm::PlayerEngineHost* engineHost = nullptr;
    // The home page is refused while Thumb mode records.
    hooks.makingThumbnail = [&engineHost] { return engineHost && engineHost->engine().RecordingThumbs(); };
    dm::EditorWiring* editorWiring = nullptr;
    hooks.openEditor = [&](int tag) {
        if (editorWiring)
            editorWiring->slot().OpenFromPlayer(dm::EditorMode(tag));
    };
    dm::LabelWiring* labelWiring = nullptr;
    hooks.openLabel = [&](int kind) {
        if (labelWiring)
            labelWiring->OpenFromPlayer(kind == 0 ? dm::LabelKind::Cassette : dm::LabelKind::Md);
    };
    dm::CollectionListWiring* listWiring = nullptr;
    hooks.openCollectionList = [&](int kind) {
        if (listWiring)
            listWiring->Open(kind);
    };
    // The lyrics window: the player's attachments and the property windows'.
    dm::LyricsWiring* lyrics = nullptr;
    hooks.openAttachment = [&](int track, const dm::SjisText& caption) {
        if (lyrics)
            lyrics->Open(track, caption);
    };
    hooks.updateLyrics = [&](int track, int32_t position) {
        if (lyrics)
            lyrics->Update(track, position);
    };
    hooks.openProgramEditor = [&] {
        if (!engineHost)
            return;
        dm::ProgramEditorEnv env{state.player, state.settings.CollectionFolder, messageDialog,
                                 [&] { engineHost->engine().ProgramChanged(); }};
        dm::ProgramEditorDialog::Open(std::move(env), player);
    };
    dm::SearchController* search = nullptr;
    dm::PropertyWiring* propertyWiring = nullptr;
    hooks.openProperties = [&] {
        if (propertyWiring)
            propertyWiring->OpenCurrentDisc();
    };
    hooks.openSearch = [&](int tag) {
        if (search)
            search->openFindDialog(dm::SearchScope(tag));
    };
    hooks.openOptions = [&] { dm::OpenOptionsDialog(state, messageDialog, desktop, online, player); };
    // The helper that plays the disc on after we close ("Stop" off): beside
    // the program, in the build tree's tool folder, or on the PATH.
    const QString appDir = QCoreApplication::applicationDirPath();
    const dm::PlaybackTakeover takeover(
        dm::PlaybackTakeover::DefaultStatePath(),
        QStandardPaths::findExecutable(QStringLiteral("discmind-tool"), {appDir, appDir + QStringLiteral("/../tool")})
            .toStdString());
    hooks.closeQuery = [&]() {
        if (state.NetBusy) {
            // A lookup or send waits on a server (or on nmcli): it ends now,
            // and the window closes as soon as the action has let go, so
            // that nothing it works on (the editor) is closed under it.
            online.CancelNetworkActions();
            QTimer::singleShot(20, player, [player] { player->close(); });
            return false;
        }
        dm::ShutdownHooks shutdownHooks = engineHost->MakeShutdownHooks();
        // Unsaved editor changes are asked about by the shutdown itself.
        shutdownHooks.discardEditor = [&] {
            if (editorWiring)
                editorWiring->slot().CloseDiscarding();
        };
        shutdownHooks.handOffPlayback = [&](int32_t from, int32_t to) { takeover.HandOff(state.drive, from, to); };
        dm::PlayerShutdown shutdown(state, *player, messageDialog, device.get(), std::move(shutdownHooks));
        const dm::ShutdownResult result = shutdown.CloseQuery();
        if (result == dm::ShutdownResult::Refused)
            return false;
        // No wait outlives the window: a lookup or send that waits on a
        // server (or on nmcli) ends now, and the program with it.
        online.CancelNetworkActions();
        if (result == dm::ShutdownResult::DeviceFailure)
            QCoreApplication::exit(1);
        return true;
    };
    hooks.openVolume = [] { return !dm::StartFirstMixer(dm::UsualMixerCommands()).empty(); };
    for (const std::string& c : dm::UsualMixerCommands())
        hooks.volumeCommands += (hooks.volumeCommands.empty() ? "" : ", ") + c;
    dm::PlayerWindow window(state, messageDialog, hooks);
    player = &window;
    dm::LabelWiring labels(state, window, messageDialog);
    labelWiring = &labels;
    dm::LyricsWiring lyricsWiring(state, &window);
    lyrics = &lyricsWiring;

    // The engine reports to the window and drives its timers. It is there
    // before start-up starts TmrBar, so that the first (1 ms) tick reaches
    // it even when a start-up dialog runs the event loop.
    dm::ServerLookup& lookup = online.lookup();
    dm::PlayerEngineHost host(state, device.get(), clock, window, window.timers(), messageDialog, lookup);
    window.AttachEngine(&host.engine(), &lookup);
    engineHost = &host;

    dm::StandardStartupDialogs dialogs(&window);
    dm::StartupParts parts;
    parts.view = &window;
    parts.dialogs = &dialogs;
    parts.device = device.get();
    parts.desktop = &desktop;
    parts.firstRun = &firstRun;
    parts.dataFolder = dm::DiscMindDataFolder();
    parts.takeOverPlayback = [&](dm::CdDevice& drive) {
        const auto left = takeover.TakeOver();
        if (!left || left->drive != state.drive || left->position >= left->end)
            return;
        drive.SetStart(left->position);
        drive.SetEnd(left->end);
        drive.Play();
    };
    dm::PlayerStartup startup(state, parts);
    if (startup.Run() == dm::StartupResult::Aborted)
        return 0;

    // The lookup's animation area covers the display panels (in mini mode
    // the two title lines).
    online.AttachPlayerWindow(&window, [&window] { return window.displayPanelsArea(); });

    // The album editor opened from the player's "蔵書の追加・修正".
    dm::EditorAlbumSender editorSender(
        online, [&]() -> QWidget* { return editorWiring ? editorWiring->slot().window() : nullptr; });
    // A send from the editor shows in the open collection list.
    dm::EditorWiring editor(
        state, host.engine(), window, messageDialog, &lookup,
        [&listWiring] {
            if (listWiring)
                listWiring->Refresh();
        },
        {}, &editorSender);
    host.engine().AddObserver(&editor);
    editor.slot().SetHelp([helpFile = hooks.helpFile](int topic) {
        QUrl page = QUrl::fromLocalFile(QString::fromStdString(helpFile));
        page.setFragment(QStringLiteral("topic%1").arg(topic));
        QDesktopServices::openUrl(page);
    });
    editorWiring = &editor;

    // The album property windows.
    dm::PropertyWiring properties(state, messageDialog, host.engine(), labels, &window, hooks.helpFile);
    host.engine().AddObserver(&properties);
    properties.SetLauncher([&](const std::string& address) { hooks.openWebPage(address); }, hooks.homePageAddress,
                           [&state](QWidget* parent) {
                               dm::AboutDialog about(state.ProgramFolder, parent);
                               about.exec();
                           });
    properties.SetAttachments([&lyricsWiring](const dm::AlbumRecord& album, int track, const std::string& title) {
        lyricsWiring.OpenForAlbum(album, track, title);
    });
    properties.SetTrackColumnWidths([&window] {
        const auto widths = window.ColumnWidths();
        return std::vector<int>(widths.begin(), widths.end());
    });
    propertyWiring = &properties;
    auto openProperties = [&properties](const dm::AlbumRecord& album, const std::string& folder) {
        properties.Open(album, folder);
    };

    // The search dialog and the result window ("探す").
    dm::SearchEnv searchEnv{state, messageDialog};
    searchEnv.setPlayerEnabled = [&window](bool on) { window.setEnabled(on); };
    searchEnv.setTimerBusy = [&state](bool busy) { state.player.TimerBusy = busy; };
    searchEnv.openWebPage = hooks.openWebPage;
    searchEnv.productHomePage = hooks.homePageAddress;
    searchEnv.makingThumbnail = hooks.makingThumbnail;
    searchEnv.showHelp = [helpFile = hooks.helpFile] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(helpFile)));
    };
    searchEnv.showVersion = [&state](QWidget* parent) {
        dm::AboutDialog about(state.ProgramFolder, parent);
        about.exec();
    };
    searchEnv.closeAllWindows = [&window, &labels] { dm::CloseAllSecondaryWindows(&window, labels); };
    searchEnv.openProperties = openProperties;
    dm::ThumbPlaybackWiring thumbs(state, host.engine());
    searchEnv.playThumbnails = [&](const dm::ListTable& rows, std::size_t row, bool all) {
        if (search)
            thumbs.PlayFromResults(search->resultsWindow(), rows, row, all);
    };
    dm::SearchController searchController(searchEnv);
    search = &searchController;

    // The collection list window, opened from "蔵書録を開く".
    dm::CollectionListWiring list(state, messageDialog, online, &window, host.engine(), &editor.slot(), hooks.helpFile);
    list.SetProperties(openProperties);
    list.SetThumbnails([&thumbs](dm::CollectionListWindow* w, const std::string& fileName, int tracks) {
        thumbs.PlayFromList(w, fileName, tracks);
    });
    list.SetSearch([&searchController](int tag) { searchController.openFindDialog(dm::SearchScope(tag)); });
    list.SetCloseAll([&window, &labels] { dm::CloseAllSecondaryWindows(&window, labels); });
    listWiring = &list;

    CloseOnTerminate(&window);
    window.show();
    const int rc = app.exec();
    guard.Release();
    return rc;
}

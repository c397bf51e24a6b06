// discmind: the player program. Picks the concrete device, desktop and
// dialogs, guards against a second copy, runs start-up, the message loop
// and shutdown.
#include "app/discmind/command_line.h"
#include "app/discmind/first_run.h"
#include "app/discmind/player_shutdown.h"
#include "app/discmind/player_startup.h"
#include "app/discmind/single_instance.h"
#include "app/discmind/standard_dialogs.h"
#include "player/app_state.h"
#include "player/clock.h"
#include "player/device/cd_device.h"
#include "player/settings/ini_file.h"
#include "player/settings/settings_file.h"
#include "player/settings/xdg_paths.h"
#include "media/wave_device.h"
#include "platform/audio_output.h"
#include "platform/cd_device_factory.h"
#include "platform/mixer_launcher.h"
#include "player/device/sim_drive.h"
#include "player/engine/player_engine.h"
#include "player/engine/server_lookup.h"
#include "player/ui/frm_cd_player.h"
#include "player/ui/qt_player_timers.h"
#include "settings/desktop_integration.h"
#include "settings/ui/frm_message.h"
#include "settings/ui/japanese_fonts.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Support addresses come from the server list's Support section once the
// online layer writes it; these stand in until then.
constexpr const char* kFallbackHomePage = "http://www.discmind.example.jp/";
constexpr const char* kFallbackMail = "support@discmind.example.jp";

std::vector<std::string> Arguments(const QStringList& all) {
    std::vector<std::string> args;
    for (int i = 1; i < all.size(); ++i) args.push_back(all[i].toStdString());
    return args;
}

void RunDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || QStandardPaths::findExecutable(QString::fromStdString(argv[0])).isEmpty()) return;
    QStringList rest;
    for (std::size_t i = 1; i < argv.size(); ++i) rest << QString::fromStdString(argv[i]);
    QProcess::startDetached(QString::fromStdString(argv[0]), rest);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DiscMind"));
    QApplication::setApplicationDisplayName(QStringLiteral("ディスクマインドプレーヤー"));
    dm::InstallJapaneseFontSubstitutes();

    const std::string exeFolder = QCoreApplication::applicationDirPath().toStdString() + "/";
    const dm::CommandLine cl = dm::ParseCommandLine(Arguments(QCoreApplication::arguments()), exeFolder);

    dm::SingleInstance guard(dm::SingleInstance::DefaultLockPath());
    if (!guard.TryAcquire()) {
        if (!cl.hasArguments) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("ディスクマインドプレーヤー"),
                            QString::fromUtf8(dm::AlreadyRunningText()), QMessageBox::Ok);
            box.exec();
        }
        return 0;
    }

    dm::AppState state;
    state.ProgramFolder = cl.programFolder;
    state.drive = cl.drive;
    state.autoPlayStart = cl.hasArguments;
    state.settingsPath = dm::SettingsFile::DefaultPath();
    dm::FirstRunMarker firstRun(dm::FirstRunMarker::DefaultPath());
    state.FirstRun = firstRun.IsFirstRun();

    dm::TFrmMessage frmMessage;
    dm::SteadyClock clock;
    std::unique_ptr<dm::CdDevice> device = dm::MakeCdDevice(state.drive, clock);
    dm::DesktopIntegration desktop(dm::DesktopPaths::FromEnvironment(),
                                   QCoreApplication::applicationFilePath().toStdString(), state.ProgramFolder,
                                   RunDetached);

    dm::IniFile servers(dm::DiscMindConfigFolder() + "DiscMindSVR.INI");
    servers.load();

    dm::PlayerWindowHooks hooks;
    hooks.helpFile = exeFolder + "help/DiscMindj.html";
    hooks.homePageAddress = servers.readString("Support", "Home", kFallbackHomePage);
    hooks.mailAddress = servers.readString("Support", "Mail", kFallbackMail);
    dm::TFrmCD_Player* player = nullptr;
    dm::PlayerEngine* playerEngine = nullptr;
    dm::WaveDevice* waveDevice = nullptr;
    hooks.closeQuery = [&]() {
        dm::ShutdownHooks steps;
        steps.stopThumbnailRecording = [&] { playerEngine->ModeIndicatorClick(dm::PlayMode::Thumb); };
        steps.closeWaveDevice = [&] { waveDevice->CloseWave(); };
        steps.saveMarks = [&] { playerEngine->SavePoints(); };
        dm::PlayerShutdown shutdown(state, *player, frmMessage, device.get(), steps);
        switch (shutdown.CloseQuery()) {
        case dm::ShutdownResult::Refused: return false;
        case dm::ShutdownResult::DeviceFailure: QCoreApplication::exit(1); return true;
        case dm::ShutdownResult::Closed: return true;
        }
        return true;
    };
    hooks.openVolume = [] { dm::StartMixer(dm::kDefaultMixerCommand); };
    dm::TFrmCD_Player window(state, frmMessage, hooks);
    player = &window;

    // The engine reports to the window and drives its timers. Without a CD
    // device it runs on an empty simulated drive, where the disc state
    // "device unavailable" keeps every tick idle.
    dm::SimDrive noDrive(clock);
    dm::CdDevice& drive = device ? *device : static_cast<dm::CdDevice&>(noDrive);
    dm::WaveDevice wave(dm::MakeAudioSink(clock));
    if (device) device->SetPcmTap(&wave.RecordingInput());
    dm::NoServerLookup lookup;
    dm::PlayerEngine engine(state.player, drive, state.settings, window, window.timers(), frmMessage, lookup, wave);
    window.AttachEngine(&engine, &lookup);
    playerEngine = &engine;
    waveDevice = &wave;

    dm::StandardStartupDialogs dialogs(&window);
    dm::StartupParts parts;
    parts.view = &window;
    parts.dialogs = &dialogs;
    parts.device = device.get();
    parts.desktop = &desktop;
    parts.firstRun = &firstRun;
    parts.dataFolder = dm::DiscMindDataFolder();
    dm::PlayerStartup startup(state, parts);
    if (startup.Run() == dm::StartupResult::Aborted) return 0;

    window.show();
    const int rc = app.exec();
    guard.Release();
    return rc;
}

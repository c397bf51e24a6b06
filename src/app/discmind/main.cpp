// SPDX-License-Identifier: GPL-3.0-or-later
// discmind: the player program. Sets up Qt in Japanese, guards against a
// second copy, builds the Program, starts it and runs the message loop.
#include "app/discmind/command_line.h"
#include "app/discmind/data_folder.h"
#include "app/discmind/program.h"
#include "app/discmind/single_instance.h"
#include "app/discmind/startup_dialogs.h"
#include "desktop/ui/screen_fit.h"
#include "desktop/ui/japanese_fonts.h"
#include "desktop/ui/qt_translations.h"

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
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

QtMessageHandler g_previousMessageHandler = nullptr;

// Without a sound server Qt Multimedia says so at every start; the silent
// output takes over and the program works on, so the line is only noise.
void QuietSoundServerAbsence(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("PulseAudioService: pa_context_connect()")))
        return;
    if (g_previousMessageHandler)
        g_previousMessageHandler(type, context, message);
}

// False when another copy runs (told unless started with arguments). When
// no lock can be taken the program says so and runs unguarded.
bool AcquireSingleInstance(dm::SingleInstance& guard, bool quiet) {
    switch (guard.Acquire()) {
    case dm::SingleInstance::Result::Held: break;
    case dm::SingleInstance::Result::OtherCopy:
        if (!quiet) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("ディスクマインドプレーヤー"),
                            QString::fromUtf8(dm::AlreadyRunningText()), QMessageBox::Ok);
            box.exec();
        }
        return false;
    case dm::SingleInstance::Result::Unavailable: {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("ディスクマインドプレーヤー"),
                        QString::fromUtf8(dm::LockUnavailableText()) + QStringLiteral("\n") +
                            QString::fromStdString(guard.Folder()),
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        break;
    }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Before Qt, which needs a display: these print and end.
    const dm::CommandLine early = dm::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), "");
    switch (early.action) {
    case dm::CommandLineAction::Run: break;
    case dm::CommandLineAction::Help: std::fputs(dm::CommandLineHelp().c_str(), stdout); return 0;
    case dm::CommandLineAction::Version: std::puts("discmind " DISCMIND_VERSION); return 0;
    case dm::CommandLineAction::UsageError:
        std::fprintf(stderr, "discmind: unknown option %s\n%s", early.badOption.c_str(),
                     dm::CommandLineUsage().c_str());
        return 64; // EX_USAGE
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DiscMind"));
    // No display name: Qt would append it to every window title on X11 and
    // Wayland ("[邦盤の追加] — …"), and each window sets its own caption.
    dm::InstallJapaneseFontSubstitutes();
    dm::ApplyUiFont();
    dm::InstallJapaneseQtTexts(app);
    app.installEventFilter(new dm::ScreenFit(&app));
    g_previousMessageHandler = qInstallMessageHandler(QuietSoundServerAbsence);

    const std::string exeFolder = QCoreApplication::applicationDirPath().toStdString() + "/";
    const std::string dataFolder = dm::DataFolderFor(exeFolder);
    const dm::CommandLine cl = dm::ParseCommandLine(Arguments(QCoreApplication::arguments()), dataFolder);
    dm::SingleInstance guard(dm::SingleInstance::DefaultLockPath());
    if (!AcquireSingleInstance(guard, cl.hasArguments))
        return 0;

    dm::Program program(cl, dataFolder);
    if (!program.Start())
        return 0;
    CloseOnTerminate(&program.Window());
    program.Window().show();
    const int rc = app.exec();
    guard.Release();
    return rc;
}

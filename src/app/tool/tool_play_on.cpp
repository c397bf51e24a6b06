// SPDX-License-Identifier: GPL-3.0-or-later
// play-on: a range of a disc played audibly, through the desktop's sound
// server (Qt Multimedia), so it runs in discmind-tool-gui.
#include "app/tool/tool_play_on.h"

#include "app/tool/tool_gui_handover.h"
#include "device/clock.h"
#include "device/playback_handoff.h"
#include "platform/audio_output.h"
#include "platform/drive_for_path.h"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace dmtool {

namespace {

std::atomic<bool> g_stopRequested{false};

// Plays a range of a disc audibly and exits at its end: the program hands
// the rest of its play range to this when it closes with "Stop" off. With
// --state, where it is goes to that file twice a second (removed at the
// natural end); SIGTERM stops the disc and leaves the last position there.
int CmdPlayOn(Args& args) {
    const std::string source = args.Positional("DEVICE_OR_IMAGE");
    const int64_t from = Args::ToInt(args.Positional("FROM_MS"), "FROM_MS");
    const int64_t to = Args::ToInt(args.Positional("TO_MS"), "TO_MS");
    const std::string statePath = args.OptionalOption("state").value_or("");
    args.Finish();
    if (from >= to)
        throw UsageError{"FROM_MS must be below TO_MS"};

    int argc = 1;
    char name[] = "discmind-tool";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    dm::SteadyClock clock;
    auto device = dm::MakeDriveForPath(source, dm::MakeAudioSink(clock), clock);
    try {
        device->Open();
        if (!device->IsReady())
            return Fail("no disc in " + source);
        device->SetStart(int32_t(from));
        device->SetEnd(int32_t(to));
        device->Play();
    } catch (const dm::DeviceError& e) {
        return Fail(e.Text());
    }
    std::signal(SIGTERM, [](int) { g_stopRequested = true; });
    std::signal(SIGINT, [](int) { g_stopRequested = true; });

    dm::PlaybackHandoff state{int64_t(::getpid()), source, int32_t(from), int32_t(to)};
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        try {
            const bool stopping = g_stopRequested.load();
            if (stopping)
                device->Stop();
            state.position = device->Position();
            const bool ended = device->Mode() != dm::DeviceMode::Playing;
            if (!statePath.empty()) {
                if (ended && !stopping)
                    std::remove(statePath.c_str());
                else
                    dm::WriteHandoff(statePath, state);
            }
            if (ended || stopping)
                app.quit();
        } catch (const dm::DeviceError&) {
            if (!statePath.empty())
                std::remove(statePath.c_str());
            app.quit();
        }
    });
    if (!statePath.empty())
        dm::WriteHandoff(statePath, state);
    poll.start(250);
    app.exec();
    try {
        device->Close();
    } catch (const dm::DeviceError&) {
    }
    return 0;
}


} // namespace

std::vector<Command> PlayOnCommands() { return {{"play-on", kPlayOnUsage, CmdPlayOn}}; }

} // namespace dmtool

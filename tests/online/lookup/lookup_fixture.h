// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The world of a lookup or send scenario: three scripted servers on
// loopback, a scripted dial-up line, a collection folder, a recording
// window side and message box, and fast protocol ticks.
#include "fakes/fake_message_box.h"
#include "online/album_fixture.h"
#include "online/fake_chooser.h"
#include "online/scripted_cddb_server.h"
#include "support/temp_dir.h"

#include "config/settings.h"
#include "online/link/dial_up_link.h"
#include "online/link/scripted_dial_system.h"
#include "online/lookup/net_action_view.h"
#include "online/lookup/online_action.h"
#include "online/servers/server_list.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace dmtest {

// Records what the action did to its windows, and the state of NetBusy
// whenever the windows change.
class RecordingView : public dm::NetActionView {
public:
    explicit RecordingView(const bool& netBusy) : m_netBusy(netBusy) {}
    void SetWindowsEnabled(bool enabled) override {
        enabledCalls.push_back(enabled);
        enabled_ = enabled;
    }
    void BeginWait() override {
        ++waits;
        ++maxWaits;
    }
    void EndWait() override { --waits; }
    void BringToFront() override {
        ++fronts;
        netBusyWhileRunning = netBusyWhileRunning || m_netBusy;
    }
    void PlayAnimation(const std::string& path) override {
        animations.push_back(path.substr(path.find_last_of('/') + 1));
        playing = true;
    }
    void StopAnimation() override { playing = false; }
    void ProcessEvents() override { ++repaints; }

    std::vector<bool> enabledCalls;
    bool enabled_ = true;
    bool netBusyWhileRunning = false;
    int waits = 0;
    int maxWaits = 0;
    int fronts = 0;
    int repaints = 0;
    std::vector<std::string> animations;
    bool playing = false;

private:
    const bool& m_netBusy;
};

// Lets the event loop run until `done` holds (at most a second): the
// scripted servers read what the client sent last only then.
template <typename F>
bool WaitFor(F done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

class OnlineWorld {
public:
    OnlineWorld() {
        settings = dm::DefaultSettings(dir.str());
        settings.CollectionFolder = dir.str() + "Data/";
        std::filesystem::create_directories(settings.CollectionFolder);
        settings.option.Mail1 = "taro";
        settings.option.Mail2 = "example.jp";
        settings.option.Direct = false;
        settings.option.Provide = "isp";
        dial.entries = {"isp"};
        servers.ServerList = {"127.0.0.1:" + std::to_string(west1.port()) + " / Mirror 1",
                              "127.0.0.1:" + std::to_string(west2.port()) + " / Mirror 2", "127.0.0.1:1 / Mirror 3"};
        servers.JapaneseServer = {japan.hostText(), japan.hostText()};
    }

    dm::OnlineContext Context(dm::MatchChooser* chooser = nullptr) {
        dm::OnlineContext c{settings, servers, link, box, netBusy};
        c.programFolder = dir.str();
        c.chooser = chooser;
        c.tickIntervalMs = 10;
        return c;
    }

    TempDir dir;
    dm::Settings settings;
    dm::ServerConfig servers;
    dm::ScriptedDialSystem dial;
    dm::DialUpLink link{settings.option, dial, [](int) {}};
    FakeMessageBox box;
    bool netBusy = false;
    RecordingView view{netBusy};
    ScriptedCddbServer west1, west2, japan;
};

} // namespace dmtest

// SPDX-License-Identifier: GPL-3.0-or-later
// NetworkManager through a real nmcli process: a fake nmcli first on PATH
// answers as NetworkManager does. While it runs, the program's events keep
// moving, and a closing program stops it.
#include "config/settings.h"
#include "core/sjis.h"
#include "online/link/get_online.h"
#include "online/link/nmcli_dial_system.h"
#include "online/link/system_network_link.h"
#include "online/net_cancel.h"
#include "support/temp_dir.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Answers as NetworkManager with one wired profile that is not active: a
// line it leaves unmanaged (or one configured elsewhere) carries the
// traffic. Connectivity comes from $FAKE_CONNECTIVITY; "connection up"
// takes 30 s. Every call is logged.
constexpr const char* kFakeNmcli = R"(#!/bin/sh
echo "$*" >> "$FAKE_NMCLI_LOG"
case "$*" in
  "-t -f RUNNING general") echo running ;;
  "-t networking connectivity") echo "$FAKE_CONNECTIVITY" ;;
  "-t -f NAME,UUID,TYPE,STATE connection show --active") ;;
  "-t -f NAME,UUID,TYPE connection show") echo "wired:u-1:802-3-ethernet" ;;
  "--wait 90 connection up uuid u-1") exec sleep 30 ;;
  *) exit 1 ;;
esac
)";

class NmcliProcess : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string script = dir.file("nmcli");
        dmtest::TempDir::Write(script, kFakeNmcli);
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        m_path = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(dir.str()) + ":" + m_path);
        qputenv("FAKE_NMCLI_LOG", QByteArray::fromStdString(dir.file("log")));
        qputenv("FAKE_CONNECTIVITY", "full");
        options.Direct = false;
        options.Provide = "wired";
    }
    void TearDown() override {
        qputenv("PATH", m_path);
        qunsetenv("FAKE_NMCLI_LOG");
        qunsetenv("FAKE_CONNECTIVITY");
    }
    std::string Log() const {
        std::ifstream in(dir.file("log"));
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    dmtest::TempDir dir;
    dm::OptionSettings options;
    QByteArray m_path;
};

TEST_F(NmcliProcess, FullConnectivityWithoutAnActiveProfileIsOnlineAndDialsNothing) {
    dm::SystemNetworkLink link(options);
    ASSERT_TRUE(link.UsesDialUp());
    EXPECT_TRUE(link.IsOnline());
    EXPECT_EQ(dm::GetOnline(link), dm::OnlineOutcome::Online);
    EXPECT_EQ(Log().find("connection up"), std::string::npos) << Log();
}

TEST_F(NmcliProcess, DiallingKeepsEventsMovingAndEndsWhenTheProgramCloses) {
    qputenv("FAKE_CONNECTIVITY", "none");
    dm::NetCancel cancel;
    dm::SystemNetworkLink link(options, {}, &cancel);
    ASSERT_FALSE(link.IsOnline());
    int ticks = 0;
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, [&] { ++ticks; });
    repaint.start(20);
    QTimer::singleShot(300, [&] { cancel.Cancel(); });
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(link.DialUp(), dm::kDialFailed);
    EXPECT_LT(t.elapsed(), 1500);
    EXPECT_GE(ticks, 5); // the window would have repainted meanwhile
    EXPECT_NE(Log().find("--wait 90 connection up uuid u-1"), std::string::npos) << Log();
}

TEST_F(NmcliProcess, AnNmcliThatOverrunsItsTimeIsStopped) {
    QElapsedTimer t;
    t.start();
    const dm::ProcessResult r = dm::NmcliDialSystem::RunNmcli({"--wait", "90", "connection", "up", "uuid", "u-1"}, 200);
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, -1);
    EXPECT_LT(t.elapsed(), 1500);
}

} // namespace

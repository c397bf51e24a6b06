// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/playback_takeover.h"

#include "config/xdg_paths.h"

#include <QProcess>
#include <QStringList>

#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>

namespace dm {

namespace {

constexpr const char* kHelperCommand = "play-on";

bool Alive(int64_t pid) { return ::kill(pid_t(pid), 0) == 0 || errno == EPERM; }

// Only our helper is ever signalled: a pid in a stale file may belong to
// another program by now.
bool IsOurHelper(int64_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    const std::string cmdline((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return cmdline.find("discmind-tool") != std::string::npos &&
        cmdline.find(std::string(kHelperCommand) + '\0') != std::string::npos;
}

} // namespace

std::string PlaybackTakeover::DefaultStatePath() {
    const std::string dir = XdgRuntimeDir();
    return dir.empty() ? std::string() : dir + "DiscMind-playing-" + std::to_string(::getuid());
}

bool PlaybackTakeover::HandOff(const std::string& drive, int32_t from, int32_t to) const {
    if (m_toolPath.empty() || m_statePath.empty() || from >= to)
        return false;
    std::remove(m_statePath.c_str());
    QProcess helper;
    helper.setProgram(QString::fromStdString(m_toolPath));
    helper.setArguments({QString::fromLatin1(kHelperCommand), QString::fromStdString(drive), QString::number(from),
                         QString::number(to), QStringLiteral("--state"), QString::fromStdString(m_statePath)});
    helper.setStandardOutputFile(QProcess::nullDevice());
    helper.setStandardErrorFile(QProcess::nullDevice());
    return helper.startDetached();
}

std::optional<PlaybackHandoff> PlaybackTakeover::TakeOver() const {
    if (m_statePath.empty())
        return std::nullopt;
    auto state = ReadHandoff(m_statePath);
    if (!state) {
        std::remove(m_statePath.c_str());
        return std::nullopt;
    }
    if (!Alive(state->pid) || !IsOurHelper(state->pid)) {
        std::remove(m_statePath.c_str());
        return std::nullopt; // finished (or gone) meanwhile
    }
    ::kill(pid_t(state->pid), SIGTERM);
    // It stops the disc and writes its last position; a few tenths of a
    // second, bounded so that a stuck helper cannot hold up the start.
    for (int i = 0; i < 150 && Alive(state->pid); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (Alive(state->pid))
        ::kill(pid_t(state->pid), SIGKILL);
    if (auto last = ReadHandoff(m_statePath))
        state = last;
    std::remove(m_statePath.c_str());
    return state;
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/link/nmcli_dial_system.h"

#include "core/sjis.h"
#include "online/link/nmcli_terse.h"

#include "online/event_pump.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace dm {

namespace {

// Presents NetworkManager as a DialSystem by running the nmcli command. Commands go through
// m_runner, by default RunNmcli, and the queries ask for terse output that ParseTerseOutput splits
// into records of fields. Available, ActiveConnections and Connected each keep their answer for a
// second, and Dial and HangUp drop the kept answers about connections. Names are converted to
// Shift-JIS for callers, while UUIDs serve as handles, so what Dial returns is what HangUp takes.
constexpr int kQuickTimeoutMs = 5000;
// The 5 s beyond nmcli's own wait let it report a failed dial itself before RunNmcli stops it.
constexpr int kDialTimeoutMs = 95000; // nmcli waits 90 s itself
constexpr auto kActiveKept = std::chrono::milliseconds(1000);

bool IsLoopback(const std::string& type) { return type == "loopback"; }

} // namespace

ProcessResult NmcliDialSystem::RunNmcli(const std::vector<std::string>& args, int timeoutMs, const NetCancel* cancel) {
    QProcess process;
    QStringList list;
    for (const auto& a : args)
        list << QString::fromStdString(a);
    // Untranslated values ("activated"), names as UTF-8.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C.UTF-8");
    process.setProcessEnvironment(env);
    // Standard error is kept apart, so a warning cannot end up among the parsed records.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    ProcessResult result;
    // Without an application object there is no event loop to run, so this branch blocks; the
    // other keeps events moving while nmcli works.
    if (!QCoreApplication::instance()) {
        process.start("nmcli", list, QIODevice::ReadOnly);
        if (!process.waitForStarted(kQuickTimeoutMs))
            return result;
        result.started = true;
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished(1000);
            return result;
        }
    } else {
        bool failedToStart = false;
        bool finished = false;
        // Qt sends no finished signal for a program that could not be started, so without this
        // flag the wait would last until the timeout.
        QObject::connect(&process, &QProcess::errorOccurred, [&](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart)
                failedToStart = true;
        });
        QObject::connect(&process, &QProcess::finished, [&] { finished = true; });
        process.start("nmcli", list, QIODevice::ReadOnly);
        const PumpEnd end = PumpEvents([&] { return finished || failedToStart; }, timeoutMs, cancel);
        if (failedToStart)
            return result;
        result.started = true;
        if (end != PumpEnd::Done) {
            // Out of time, or the program is closing: nmcli is stopped and
            // its result is a failure. A process still starting cannot be
            // killed yet (and would be waited for to its end).
            PumpEvents([&] { return process.state() != QProcess::Starting; }, 2000);
            process.kill();
            PumpEvents([&] { return finished || process.state() == QProcess::NotRunning; }, 1000);
            // The lambdas refer to locals declared after process, which are destroyed before it.
            // Disconnecting keeps a signal sent during its destruction from reaching them.
            process.disconnect();
            return result;
        }
    }
    // A crashed process has no meaningful exit code; -1 makes the callers' test for 0 fail.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput().toStdString();
    return result;
}

NmcliDialSystem::NmcliDialSystem(Runner runner, Clock clock) : m_runner(std::move(runner)), m_clock(std::move(clock)) {
    if (!m_runner)
        m_runner = [this](const std::vector<std::string>& args, int timeoutMs) {
            // m_cancel is read at each run, not when the runner is made, so its value at that
            // moment counts.
            return RunNmcli(args, timeoutMs, m_cancel);
        };
    if (!m_clock)
        m_clock = [] { return std::chrono::steady_clock::now(); };
}

bool NmcliDialSystem::Available() {
    const auto now = m_clock();
    if (m_availableValid && now - m_availableAt < kActiveKept)
        return m_available;
    // Exit code 8: "NetworkManager is not running".
    const ProcessResult r = m_runner({"-t", "-f", "RUNNING", "general"}, kQuickTimeoutMs);
    bool running = false;
    if (r.started && r.exitCode == 0) {
        const auto records = ParseTerseOutput(r.output);
        running = !records.empty() && records.front().front() == "running";
    }
    // A failed query is kept as "not running" too, so frequent polling does not start nmcli each
    // time.
    m_available = running;
    m_availableAt = now;
    m_availableValid = true;
    return running;
}

std::optional<std::vector<NmcliDialSystem::Profile>> NmcliDialSystem::Profiles() {
    const ProcessResult r = m_runner({"-t", "-f", "NAME,UUID,TYPE", "connection", "show"}, kQuickTimeoutMs);
    if (!r.started || r.exitCode != 0)
        return std::nullopt;
    std::vector<Profile> profiles;
    for (const auto& f : ParseTerseOutput(r.output)) {
        // The size test must come first, as the later ones index into the record.
        if (f.size() < 3 || f[0].empty() || IsLoopback(f[2]))
            continue;
        // The UUID goes along because several profiles may share one name; Dial searches by name
        // but brings the profile up by UUID.
        profiles.push_back({Utf8ToSjis(f[0]), f[0], f[1]});
    }
    return profiles;
}

std::optional<std::vector<std::string>> NmcliDialSystem::Entries() {
    const auto profiles = Profiles();
    // nullopt means the query failed, while an empty list means nmcli answered without a usable
    // profile.
    if (!profiles)
        return std::nullopt;
    std::vector<std::string> names;
    for (const auto& p : *profiles)
        names.push_back(p.sjisName);
    return names;
}

std::vector<ActiveConnection> NmcliDialSystem::ActiveConnections() {
    const auto now = m_clock();
    if (m_activeValid && now - m_activeAt < kActiveKept)
        return m_active;
    std::vector<ActiveConnection> active;
    const ProcessResult r =
        m_runner({"-t", "-f", "NAME,UUID,TYPE,STATE", "connection", "show", "--active"}, kQuickTimeoutMs);
    if (r.started && r.exitCode == 0) {
        for (const auto& f : ParseTerseOutput(r.output)) {
            if (f.size() < 4 || IsLoopback(f[2]))
                continue;
            // A connection still "activating" is listed, but with connected false.
            active.push_back({f[1], Utf8ToSjis(f[0]), f[3] == "activated"});
        }
    }
    m_active = active;
    m_activeAt = now;
    m_activeValid = true;
    return active;
}

bool NmcliDialSystem::Connected() {
    const auto now = m_clock();
    if (m_connectedValid && now - m_connectedAt < kActiveKept)
        return m_connected;
    // "full" or "limited": some interface reaches the network, whether a
    // profile of NetworkManager carries it or not.
    const ProcessResult r = m_runner({"-t", "networking", "connectivity"}, kQuickTimeoutMs);
    bool connected = false;
    if (r.started && r.exitCode == 0) {
        const auto records = ParseTerseOutput(r.output);
        // Any other answer, such as "none" or "portal", counts as not connected.
        connected = !records.empty() && (records.front().front() == "full" || records.front().front() == "limited");
    }
    m_connected = connected;
    m_connectedAt = now;
    m_connectedValid = true;
    return connected;
}

std::optional<std::string> NmcliDialSystem::Dial(const std::string& entry) {
    m_activeValid = false;
    const auto profiles = Profiles();
    if (!profiles)
        return std::nullopt;
    for (const auto& p : *profiles) {
        // A match without a UUID is passed over and the search goes on. The first match with one
        // is the only one dialled, whatever its result.
        if (p.sjisName != entry || p.uuid.empty())
            continue;
        const ProcessResult r = m_runner({"--wait", "90", "connection", "up", "uuid", p.uuid}, kDialTimeoutMs);
        // Cleared again because events run while nmcli waits, and a query made meanwhile may have
        // stored the state from before the connection was up.
        m_activeValid = false;
        // GetOnline asks IsOnline right after dialling; an offline answer less than a second old
        // would make it report a failure.
        m_connectedValid = false;
        if (!r.started || r.exitCode != 0)
            return std::nullopt;
        return p.uuid;
    }
    return std::nullopt;
}

bool NmcliDialSystem::HangUp(const std::string& handle) {
    // Both answers are dropped whatever the result, since a command that failed or ran out of time
    // may still have changed the connection.
    m_activeValid = false;
    m_connectedValid = false;
    // Allows 4 * 5000 = 20000 ms, where a query gets 5000.
    const ProcessResult r = m_runner({"connection", "down", "uuid", handle}, kQuickTimeoutMs * 4);
    return r.started && r.exitCode == 0;
}

} // namespace dm

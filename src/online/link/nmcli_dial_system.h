// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// NetworkManager as the dial-up system: its connection profiles are the
// dial-up entries, "nmcli connection up/down" dials and hangs up, and its
// connectivity ("full" or "limited") tells whether the machine is online.
// NetworkManager missing or not running means dial-up is unavailable.
// nmcli is started with its arguments as a list (never through a shell),
// names in UTF-8; while it runs the program's events keep moving.
#include "online/link/dial_system.h"
#include "online/net_cancel.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dm {

struct ProcessResult {
    bool started = false; // the program could be run at all
    int exitCode = -1;
    std::string output; // standard output
};

class NmcliDialSystem final : public DialSystem {
public:
    // Runs nmcli with the arguments, waiting at most timeoutMs.
    using Runner = std::function<ProcessResult(const std::vector<std::string>& args, int timeoutMs)>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Without a runner, nmcli is run through QProcess (RunNmcli).
    explicit NmcliDialSystem(Runner runner = {}, Clock clock = {});

    // A run of nmcli (the default runner's) ends at once when `cancel` is
    // set. May be null.
    void SetCancel(const NetCancel* cancel) { m_cancel = cancel; }

    // Asked in every wait of a server talk, as the connectivity is: both
    // answers are kept for a second.
    bool Available() override;
    std::optional<std::vector<std::string>> Entries() override;
    std::vector<ActiveConnection> ActiveConnections() override;
    bool Connected() override;
    // The handle is the profile's UUID.
    std::optional<std::string> Dial(const std::string& entry) override;
    bool HangUp(const std::string& handle) override;

    // Runs nmcli without blocking the thread: the program's events keep
    // moving until it ends, `timeoutMs` passes (it is killed) or `cancel`
    // is set. Without a QCoreApplication (a command-line tool) it waits
    // plainly.
    static ProcessResult RunNmcli(const std::vector<std::string>& args, int timeoutMs,
                                  const NetCancel* cancel = nullptr);

private:
    struct Profile {
        std::string sjisName;
        std::string utf8Name;
        std::string uuid;
    };
    std::optional<std::vector<Profile>> Profiles();

    Runner m_runner;
    Clock m_clock;
    const NetCancel* m_cancel = nullptr;
    bool m_connected = false;
    std::chrono::steady_clock::time_point m_connectedAt{};
    bool m_connectedValid = false;
    std::vector<ActiveConnection> m_active;
    std::chrono::steady_clock::time_point m_activeAt{};
    bool m_activeValid = false;
    bool m_available = false;
    std::chrono::steady_clock::time_point m_availableAt{};
    bool m_availableValid = false;
};

} // namespace dm

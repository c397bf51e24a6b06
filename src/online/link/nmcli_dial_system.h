#pragma once
// NetworkManager as the dial-up system: its connection profiles are the
// dial-up entries, "nmcli connection up/down" dials and hangs up, and the
// active connections tell whether the machine is online. NetworkManager
// missing or not running means dial-up is unavailable. nmcli is started
// with its arguments as a list (never through a shell), names in UTF-8.
#include "online/link/dial_system.h"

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
    std::string output;   // standard output
};

class NmcliDialSystem final : public DialSystem {
public:
    // Runs nmcli with the arguments, waiting at most timeoutMs.
    using Runner = std::function<ProcessResult(const std::vector<std::string>& args, int timeoutMs)>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Without a runner, nmcli is run through QProcess.
    explicit NmcliDialSystem(Runner runner = {}, Clock clock = {});

    // Asked in every wait of a server talk, as the active connections are:
    // both answers are kept for a second.
    bool Available() override;
    std::optional<std::vector<std::string>> Entries() override;
    std::vector<ActiveConnection> ActiveConnections() override;
    // The handle is the profile's UUID.
    std::optional<std::string> Dial(const std::string& entry) override;
    bool HangUp(const std::string& handle) override;

    static ProcessResult RunNmcli(const std::vector<std::string>& args, int timeoutMs);

private:
    struct Profile {
        std::string sjisName;
        std::string utf8Name;
        std::string uuid;
    };
    std::optional<std::vector<Profile>> Profiles();

    Runner m_runner;
    Clock m_clock;
    std::vector<ActiveConnection> m_active;
    std::chrono::steady_clock::time_point m_activeAt{};
    bool m_activeValid = false;
    bool m_available = false;
    std::chrono::steady_clock::time_point m_availableAt{};
    bool m_availableValid = false;
};

} // namespace dm

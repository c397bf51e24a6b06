// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operating system's remote-access interface beneath the dial-up
// layer: its entries, its active connections, dialling and hanging up.
// Entry names are Shift-JIS, as the settings hold them.
#include <optional>
#include <string>
#include <vector>

namespace dm {

struct ActiveConnection {
    std::string handle; // what HangUp takes
    std::string name; // the entry's name
    bool connected = false; // fully up (not opening, authenticating, ...)
};

class DialSystem {
public:
    virtual ~DialSystem() = default;
    // False when the entries cannot be enumerated at all (dial-up
    // networking missing or its service not running).
    virtual bool Available() = 0;
    // True when only part of the interface could be reached: the layer
    // then takes the machine for online.
    virtual bool PartialLoad() { return false; }
    // nullopt when the list cannot be read.
    virtual std::optional<std::vector<std::string>> Entries() = 0;
    virtual std::vector<ActiveConnection> ActiveConnections() = 0;
    // Whether the system reaches the network at all, through any interface
    // it knows (a profile of its own or a line it leaves to others).
    virtual bool Connected() = 0;
    // Dials synchronously; the handle of the connection, nullopt on failure.
    virtual std::optional<std::string> Dial(const std::string& entry) = 0;
    virtual bool HangUp(const std::string& handle) = 0;
};

} // namespace dm

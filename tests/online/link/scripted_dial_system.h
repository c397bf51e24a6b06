// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A DialSystem that plays a script: a set of entries, a line that is up or
// down, dialling that works or fails. It records what was asked of it. For
// tests and demonstrations without a real network manager.
#include "online/link/dial_system.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace dm {

class ScriptedDialSystem final : public DialSystem {
public:
    bool available = true;
    bool partialLoad = false;
    bool entriesReadable = true;
    std::vector<std::string> entries;
    // A connection that is already up before anything is dialled (a
    // permanent line), or nothing.
    std::vector<ActiveConnection> active;
    bool dialSucceeds = true;
    // The dialled line comes up but is not yet fully connected.
    bool dialledLineConnected = true;
    bool hangUpSucceeds = true;

    std::vector<std::string> dialled; // entry names, in order
    std::vector<std::string> hungUp; // handles, in order
    int activeQueries = 0;

    // The system's connectivity; unset: connected while an active
    // connection is fully up.
    std::optional<bool> connectivity;
    int connectivityQueries = 0;

    // The line drops: every active connection goes away.
    void DropLine() {
        active.clear();
        if (connectivity)
            connectivity = false;
    }

    bool Available() override { return available; }
    bool PartialLoad() override { return partialLoad; }
    std::optional<std::vector<std::string>> Entries() override {
        if (!entriesReadable)
            return std::nullopt;
        return entries;
    }
    std::vector<ActiveConnection> ActiveConnections() override {
        ++activeQueries;
        return active;
    }
    bool Connected() override {
        ++connectivityQueries;
        if (connectivity)
            return *connectivity;
        return std::any_of(active.begin(), active.end(), [](const ActiveConnection& c) { return c.connected; });
    }
    std::optional<std::string> Dial(const std::string& entry) override {
        dialled.push_back(entry);
        if (!dialSucceeds)
            return std::nullopt;
        const std::string handle = "line-" + std::to_string(dialled.size());
        active.insert(active.begin(), ActiveConnection{handle, entry, dialledLineConnected});
        return handle;
    }
    bool HangUp(const std::string& handle) override {
        hungUp.push_back(handle);
        if (!hangUpSucceeds)
            return false;
        std::erase_if(active, [&](const ActiveConnection& c) { return c.handle == handle; });
        return true;
    }
};

} // namespace dm

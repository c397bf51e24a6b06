// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dial-up layer as the protocol client, the lookups, submissions and
// launchers see it: whether the machine is online, getting online by
// dialling the chosen dial-up entry, hanging up what was dialled, and the
// list of entries the options dialog offers.
#include <string>
#include <vector>

namespace dm {

enum DialUpResult : int {
    kDialOk = 0,
    kDialNoEntry = -1, // no usable entry named by Provide
    kDialFailed = -2,
};

class NetworkLink {
public:
    virtual ~NetworkLink() = default;
    // Asked on every pass of a wait loop, so it answers from state it
    // already has, not by starting a process or a bus call each time.
    virtual bool IsOnline() = 0;
    // Hangs up what was dialled (also when a wait is abandoned).
    virtual void HangUp() = 0;
    // 0, kDialNoEntry or kDialFailed.
    virtual int DialUp() = 0;
    // Clears `list`, then adds the names of the system's dial-up entries
    // (Shift-JIS), at most 100, in the system's order.
    virtual void FillDialEntries(std::vector<std::string>& list) = 0;
};

// A permanent line, or a machine without dial-up networking: always
// online, nothing to dial or hang up, no entries.
class DirectNetworkLink final : public NetworkLink {
public:
    bool IsOnline() override { return true; }
    void HangUp() override {}
    int DialUp() override { return kDialOk; }
    void FillDialEntries(std::vector<std::string>& list) override { list.clear(); }
};

} // namespace dm

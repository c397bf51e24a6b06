// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dial-up layer as the lookups, submissions and launchers see it:
// whether the machine is online, getting online by dialling the chosen
// dial-up entry, hanging up what was dialled, and the list of entries the
// options dialog offers.
#include "online/online_link.h"

#include <string>
#include <vector>

namespace dm {

enum DialUpResult : int {
    kDialOk = 0,
    kDialNoEntry = -1, // no usable entry named by Provide
    kDialFailed = -2,
};

class NetworkLink : public OnlineLink {
public:
    // 0, kDialNoEntry or kDialFailed.
    virtual int DialUp() = 0;
    // Clears `list`, then adds the names of the system's dial-up entries
    // (Shift-JIS), at most 100, in the system's order.
    virtual void FillDialEntries(std::vector<std::string>& list) = 0;
};

// A machine without dial-up networking: always online, nothing to dial or
// hang up, no entries.
class DirectNetworkLink final : public NetworkLink {
public:
    bool IsOnline() override { return true; }
    void HangUp() override {}
    int DialUp() override { return kDialOk; }
    void FillDialEntries(std::vector<std::string>& list) override { list.clear(); }
};

} // namespace dm

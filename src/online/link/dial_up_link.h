// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dial-up layer over a DialSystem, honouring the connection settings
// at the moment of each call (the options dialog may change them).
#include "online/link/dial_system.h"
#include "online/network_link.h"

#include <functional>
#include <string>

namespace dm {

struct OptionSettings;

class DialUpLink final : public NetworkLink {
public:
    // Waits `ms` milliseconds (after a hang-up, so the line settles). The
    // default keeps the program's events moving meanwhile.
    using Pause = std::function<void(int ms)>;

    DialUpLink(const OptionSettings& options, DialSystem& system, Pause pause = {});

    // Direct: true. Dial-up unavailable: false. Partial load: true.
    // Otherwise the system's connectivity decides, whatever interface
    // carries it: a line the system leaves unmanaged, or one configured
    // elsewhere, is online too.
    bool IsOnline() override;
    // Direct: 0. Without an entry chosen (Provide empty): -1 at once.
    // Dials the first of the first 50 entries whose name equals Provide
    // exactly; -1 without one, -2 when dialling failed.
    int DialUp() override;
    // Direct: nothing. Hangs up only what DialUp dialled.
    void HangUp() override;
    void FillDialEntries(std::vector<std::string>& list) override;

    const std::string& DialledHandle() const { return m_handle; }

private:
    const OptionSettings& m_options;
    DialSystem& m_system;
    Pause m_pause;
    std::string m_handle;
};

} // namespace dm

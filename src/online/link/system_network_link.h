// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's dial-up layer: NetworkManager's profiles when
// NetworkManager runs at start-up, otherwise the kernel's default route
// tells whether the machine is online (there is nothing to dial).
#include "online/link/dial_system.h"
#include "online/network_link.h"
#include "online/net_cancel.h"

#include <memory>

namespace dm {

struct OptionSettings;

class SystemNetworkLink final : public NetworkLink {
public:
    // `system` null: nmcli through QProcess. `cancel` (may be null) ends a
    // running nmcli and the pause after a hang-up; `noDialUp`, made when
    // NetworkManager does not run, is a DefaultRouteLink unless given.
    explicit SystemNetworkLink(const OptionSettings& options, std::unique_ptr<DialSystem> system = {},
                               const NetCancel* cancel = nullptr, std::unique_ptr<NetworkLink> noDialUp = {});
    ~SystemNetworkLink() override;

    bool UsesDialUp() const { return m_dialSystem != nullptr; }

    bool IsOnline() override { return m_link->IsOnline(); }
    void HangUp() override { m_link->HangUp(); }
    int DialUp() override { return m_link->DialUp(); }
    void FillDialEntries(std::vector<std::string>& list) override { m_link->FillDialEntries(list); }

private:
    std::unique_ptr<DialSystem> m_dialSystem;
    std::unique_ptr<NetworkLink> m_link;
};

} // namespace dm

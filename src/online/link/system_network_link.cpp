// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/link/system_network_link.h"

#include "online/event_pump.h"
#include "online/link/default_route_link.h"
#include "online/link/dial_up_link.h"
#include "online/link/nmcli_dial_system.h"

namespace dm {

// Chooses once, at construction, the link that the class forwards its calls to: dialling when the
// dial system is available at that moment, otherwise the given link or the default-route one.
SystemNetworkLink::SystemNetworkLink(const OptionSettings& options, std::unique_ptr<DialSystem> system,
                                     const NetCancel* cancel, std::unique_ptr<NetworkLink> noDialUp) {
    if (!system) {
        auto nmcli = std::make_unique<NmcliDialSystem>();
        nmcli->SetCancel(cancel);
        system = std::move(nmcli);
    }
    if (system->Available()) {
        m_dialSystem = std::move(system);
        // The link works on the object m_dialSystem owns, so the move comes first. m_dialSystem is
        // also declared before m_link, so the link is destroyed before it.
        m_link = std::make_unique<DialUpLink>(options, *m_dialSystem, [cancel](int ms) { PumpEvents({}, ms, cancel); });
    } else {
        m_link = noDialUp ? std::move(noDialUp) : std::make_unique<DefaultRouteLink>();
    }
}

SystemNetworkLink::~SystemNetworkLink() = default;

} // namespace dm

#include "online/link/system_network_link.h"

#include "online/link/dial_up_link.h"
#include "online/link/nmcli_dial_system.h"

namespace dm {

SystemNetworkLink::SystemNetworkLink(const OptionSettings& options, std::unique_ptr<DialSystem> system) {
    if (!system)
        system = std::make_unique<NmcliDialSystem>();
    if (system->Available()) {
        m_dialSystem = std::move(system);
        m_link = std::make_unique<DialUpLink>(options, *m_dialSystem);
    } else {
        m_link = std::make_unique<DirectNetworkLink>();
    }
}

SystemNetworkLink::~SystemNetworkLink() = default;

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a server-list file (the first half) and as nmcli's terse
// output (the second half): the list loads three entries and a lookup
// order, the profiles and active connections parse, without a fault.
#include "config/ini_file.h"
#include "online/link/nmcli_dial_system.h"
#include "online/link/nmcli_terse.h"
#include "online/servers/server_list.h"
#include "online/servers/server_order.h"

#include <cstdint>
#include <random>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string list = bytes.substr(0, size / 2);
    const std::string nm = bytes.substr(size / 2);

    dm::IniFile ini;
    ini.SetText(list);
    std::mt19937 engine{uint32_t(size)};
    bool changed = false;
    const dm::ServerConfig c = dm::ReadServerList(
        ini, [&](int32_t count) { return std::uniform_int_distribution<int32_t>(1, count)(engine); }, changed);
    (void)dm::LookupHosts(c, 0);
    (void)dm::LookupHosts(c, 1);

    (void)dm::ParseTerseOutput(nm);
    dm::NmcliDialSystem system([&](const std::vector<std::string>&, int) { return dm::ProcessResult{true, 0, nm}; });
    (void)system.Entries();
    (void)system.ActiveConnections();
    (void)system.Dial("x");
    return 0;
}

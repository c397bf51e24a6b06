// SPDX-License-Identifier: GPL-3.0-or-later
// Connection set-up commands: servers (the server list as start-up reads
// it) and dial-entries (the dial-up layer of this machine).
#include "app/tool/tool_lookup.h"

#include "config/settings.h"
#include "core/sjis.h"
#include "online/link/system_network_link.h"
#include "online/servers/server_list.h"
#include "online/servers/server_order.h"

#include <cstdio>

namespace dmtool {

namespace {

// Turns the Shift-JIS text of the settings and server list into UTF-8 for the terminal.
std::string U(std::string_view sjis) { return dm::SjisToUtf8(sjis); }

int CmdServers(Args& args) {
    const std::string file = args.OptionalOption("file").value_or(dm::ServerListFile::DefaultPath());
    const int64_t search = Args::ToInt(args.OptionalOption("search").value_or("1"), "--search", 0, 1);
    args.Finish();
    // Loads as start-up does: an empty list is rebuilt in the file.
    const dm::ServerConfig c = dm::ServerListFile(file).Load(dm::ClockSeededDraw());
    for (std::size_t i = 0; i < c.ServerList.size(); ++i)
        std::printf("mirror %zu: %s\n", i + 1, U(c.ServerList[i]).c_str());
    const auto hosts = dm::LookupHosts(c, int32_t(search));
    std::printf("lookup order (Search %lld):", static_cast<long long>(search));
    for (const auto& h : hosts)
        std::printf(" %s", h.empty() ? "(empty)" : U(h).c_str());
    std::printf("\nsubmission server: %s\n", U(dm::SubmissionServer(c, 0)).c_str());
    std::printf("home page: %s\nsupport mail: %s\n", U(c.HomePageAddress).c_str(), U(c.MailAddress).c_str());
    return 0;
}

int CmdDialEntries(Args& args) {
    args.Finish();
    dm::OptionSettings options; // not Direct: ask the system
    dm::SystemNetworkLink link(options);
    if (!link.UsesDialUp()) {
        std::printf("dial-up: unavailable (NetworkManager not running); direct line, online\n");
        return 0;
    }
    std::vector<std::string> entries;
    link.FillDialEntries(entries);
    std::printf("dial-up: NetworkManager, %s\n", link.IsOnline() ? "online" : "offline");
    for (const auto& e : entries)
        std::printf("%s\n", U(e).c_str());
    return 0;
}

} // namespace

std::vector<Command> LookupCommands() {
    return {
        {"servers", "[--file DiscMindSVR.INI] [--search 0|1]", CmdServers},
        {"dial-entries", "", CmdDialEntries},
    };
}

} // namespace dmtool

// SPDX-License-Identifier: GPL-3.0-or-later
// discmind-tool COMMAND [options]
#include "app/tool/tool_core.h"
#include "app/tool/tool_device.h"
#include "app/tool/tool_export.h"
#include "app/tool/tool_import.h"
#include "app/tool/tool_label.h"
#include "app/tool/tool_list.h"
#include "app/tool/tool_lookup.h"
#include "app/tool/tool_musicbrainz.h"
#include "app/tool/tool_online.h"
#include "app/tool/tool_rip.h"
#include "app/tool/tool_reading.h"
#include "app/tool/tool_search.h"
#include "app/tool/tool_shell.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

std::vector<dmtool::Command> AllCommands() {
    std::vector<dmtool::Command> all;
    for (auto table : {dmtool::CoreCommands, dmtool::DeviceCommands, dmtool::OnlineCommands,
                       dmtool::MusicBrainzCommands, dmtool::ShellCommands, dmtool::LookupCommands,
                       dmtool::ImportCommands, dmtool::ExportCommands, dmtool::ListCommands, dmtool::SearchCommands,
                       dmtool::LabelCommands, dmtool::ReadingCommands, dmtool::RipCommands}) {
        auto part = table();
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

void PrintUsage(const std::vector<dmtool::Command>& commands) {
    std::fprintf(stderr, "usage: discmind-tool COMMAND [options]\n");
    for (const auto& c : commands)
        std::fprintf(stderr, "  %s %s\n", c.name, c.usage);
}

} // namespace

int main(int argc, char** argv) {
    const auto commands = AllCommands();
    if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("discmind-tool " DISCMIND_VERSION);
        return 0;
    }
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "help") == 0) {
        PrintUsage(commands);
        return argc < 2 ? dmtool::kExitUsage : 0;
    }
    const std::string name = argv[1];
    for (const auto& c : commands) {
        if (name == c.name) {
            dmtool::Args args(std::vector<std::string>(argv + 2, argv + argc));
            try {
                return c.run(args);
            } catch (const dmtool::UsageError& e) {
                return dmtool::Fail(e.message + " (usage: " + c.name + " " + c.usage + ")", dmtool::kExitUsage);
            } catch (const std::exception& e) {
                return dmtool::Fail(e.what(), 1);
            }
        }
    }
    PrintUsage(commands);
    return dmtool::Fail("unknown command: " + name, dmtool::kExitUsage);
}

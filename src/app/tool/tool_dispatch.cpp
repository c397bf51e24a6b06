// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tool/tool_dispatch.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

namespace dmtool {

namespace {

void PrintUsage(const std::vector<Command>& commands) {
    std::fprintf(stderr, "usage: discmind-tool COMMAND [options]\n");
    for (const auto& c : commands)
        std::fprintf(stderr, "  %s %s\n", c.name, c.usage);
}

} // namespace

int RunCommandLine(int argc, char** argv, const std::vector<Command>& commands) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "help") == 0) {
        PrintUsage(commands);
        return argc < 2 ? kExitUsage : 0;
    }
    const std::string name = argv[1];
    for (const auto& c : commands) {
        if (name == c.name) {
            Args args(std::vector<std::string>(argv + 2, argv + argc));
            try {
                return c.run(args);
            } catch (const UsageError& e) {
                return Fail(e.message + " (usage: " + c.name + " " + c.usage + ")", kExitUsage);
            } catch (const std::exception& e) {
                return Fail(e.what(), 1);
            }
        }
    }
    PrintUsage(commands);
    return Fail("unknown command: " + name, kExitUsage);
}

} // namespace dmtool

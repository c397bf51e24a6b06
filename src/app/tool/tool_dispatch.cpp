// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tool/tool_dispatch.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

namespace dmtool {

namespace {

// Asked for, the usage is the output (stdout, so that it pages); after a
// usage error it goes with the error to stderr.
void PrintUsage(std::FILE* out, const std::vector<Command>& commands) {
    std::fprintf(out, "usage: discmind-tool COMMAND [options]\n");
    for (const auto& c : commands) {
        if (*c.usage)
            std::fprintf(out, "  %s %s\n", c.name, c.usage);
        else
            std::fprintf(out, "  %s\n", c.name);
    }
}

} // namespace

int RunCommandLine(int argc, char** argv, const std::vector<Command>& commands) {
    if (argc < 2) {
        PrintUsage(stderr, commands);
        return kExitUsage;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "help") == 0) {
        PrintUsage(stdout, commands);
        return 0;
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
    PrintUsage(stderr, commands);
    return Fail("unknown command: " + name, kExitUsage);
}

} // namespace dmtool

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs discmind-tool as a script would and collects its exit code and
// output (stdout and stderr together).
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace dmtest {

struct ToolResult {
    int code;
    std::string out;
};

// Runs a shell command line and collects its exit code and stdout.
inline ToolResult RunCommandLine(const std::string& cmd) {
    FILE* p = ::popen(cmd.c_str(), "r");
    std::string out;
    char buf[512];
    std::size_t n;
    while (p && (n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    const int status = p ? ::pclose(p) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

inline ToolResult RunTool(const std::string& args) {
    return RunCommandLine(std::string(DISCMIND_TOOL) + " " + args + " 2>&1");
}

// Standard output alone, stderr dropped.
inline ToolResult RunToolStdout(const std::string& args) {
    return RunCommandLine(std::string(DISCMIND_TOOL) + " " + args + " 2>/dev/null");
}

} // namespace dmtest

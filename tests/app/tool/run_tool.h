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

inline ToolResult RunTool(const std::string& args) {
    const std::string cmd = std::string(DISCMIND_TOOL) + " " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    std::string out;
    char buf[512];
    std::size_t n;
    while (p && (n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    const int status = p ? ::pclose(p) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

} // namespace dmtest

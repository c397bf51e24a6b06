// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tool/tool_gui_handover.h"

#include <cerrno>
#include <cstring>
#include <limits.h>
#include <unistd.h>

namespace dmtool {

namespace {

// Replaces the running process with the GUI helper program on the same arguments.
// RememberCommandLine has to run first: RunInGuiTool copies the argv pointers kept here, puts the
// helper's path in front and calls execv. The Args given to HandOver go unread, since the helper
// receives the whole command line.
std::vector<char*> g_commandLine;

int HandOver(Args&) { return RunInGuiTool(); }

bool IsExecutable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

} // namespace

void RememberCommandLine(int argc, char** argv) { g_commandLine.assign(argv, argv + argc); }

std::string GuiToolPath() {
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    // readlink writes no terminating null, so the length comes from n.
    const std::string exe(self, std::size_t(n));
    // Keeps the slash: /usr/bin/discmind-tool gives /usr/bin/, and /discmind-tool gives /.
    const std::string dir = exe.substr(0, exe.rfind('/') + 1);
    for (const std::string& candidate : {dir + kGuiToolName, dir + "../lib/discmind/" + kGuiToolName})
        if (IsExecutable(candidate))
            return candidate;
    return {};
}

int RunInGuiTool() {
    const std::string path = GuiToolPath();
    if (path.empty())
        return Fail(std::string("cannot find ") + kGuiToolName + " beside this program or in ../lib/discmind/");
    std::vector<char*> argv = g_commandLine;
    if (argv.empty())
        return Fail("no command line to hand over");
    argv[0] = const_cast<char*>(path.c_str());
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    return Fail("cannot start " + path + ": " + std::strerror(errno));
}

std::vector<Command> GuiToolCommands() {
    return {{"play-on", kPlayOnUsage, HandOver}, {"label", kLabelUsage, HandOver}};
}

} // namespace dmtool

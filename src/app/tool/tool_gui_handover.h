// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands that draw (labels, the list print) or sound (play-on) need
// Qt Gui, Widgets or Multimedia. They live in a second program,
// discmind-tool-gui, to which discmind-tool hands its whole command line,
// so that every other command starts without loading those libraries.
#include "app/tool/tool_commands.h"

#include <string>
#include <vector>

namespace dmtool {

inline constexpr const char* kGuiToolName = "discmind-tool-gui";

inline constexpr const char* kLabelUsage =
    "--folder DIR --name BASE --kind cassette|md [--place P] [--side-b N] [--settings INI] "
    "(--out FILE.pdf | --layout)";
inline constexpr const char* kPlayOnUsage = "DEVICE_OR_IMAGE FROM_MS TO_MS [--state FILE]";
inline constexpr const char* kExportUsage =
    "--folder DIR (--kind 1|2|3|4 [--sort 1..6] --format text|csv|print | --name BASE --format "
    "album-text|album-csv) --out FILE";

// Kept by main() for the hand-over.
void RememberCommandLine(int argc, char** argv);

// The helper beside this executable (the build tree) or in ../lib/discmind/
// (installed), found from /proc/self/exe, never through PATH; empty when
// neither is there.
std::string GuiToolPath();

// Replaces this process by the helper on the same arguments; returns only
// when that fails, with the failure reported.
int RunInGuiTool();

// The entries of discmind-tool that hand over: their names and usage, for
// the help, and a run that calls RunInGuiTool().
std::vector<Command> GuiToolCommands();

} // namespace dmtool

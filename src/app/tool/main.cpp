// SPDX-License-Identifier: GPL-3.0-or-later
// discmind-tool COMMAND [options]
#include "app/tool/tool_core.h"
#include "app/tool/tool_device.h"
#include "app/tool/tool_dispatch.h"
#include "app/tool/tool_export.h"
#include "app/tool/tool_gui_handover.h"
#include "app/tool/tool_import.h"
#include "app/tool/tool_list.h"
#include "app/tool/tool_lookup.h"
#include "app/tool/tool_musicbrainz.h"
#include "app/tool/tool_online.h"
#include "app/tool/tool_rip.h"
#include "app/tool/tool_reading.h"
#include "app/tool/tool_rip.h"
#include "app/tool/tool_search.h"
#include "app/tool/tool_shell.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

#ifdef DISCMIND_TOOL_QT_MODULES
// Both variants share one signature, so AllCommands can list this function in either build.
std::vector<dmtool::Command> HandedOverCommands() { return dmtool::GuiToolCommands(); }
#else
// Builds without the Qt-based modules have no discmind-tool-gui.
std::vector<dmtool::Command> HandedOverCommands() { return {}; }
#endif

std::vector<dmtool::Command> AllCommands() {
    std::vector<dmtool::Command> all;
    // The braced list needs every entry to have the same function type, so a new table must also
    // take no arguments and return a vector of Command. The commands end up in the order of this
    // list.
    for (auto table : {dmtool::CoreCommands, dmtool::DeviceCommands, HandedOverCommands, dmtool::OnlineCommands,
                       dmtool::MusicBrainzCommands, dmtool::ShellCommands, dmtool::LookupCommands,
                       dmtool::ImportCommands, dmtool::ExportCommands, dmtool::ListCommands, dmtool::SearchCommands,
                       dmtool::ReadingCommands, dmtool::RipCommands}) {
        auto part = table();
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace

int main(int argc, char** argv) {
    // Recognised only as the first argument, and answered before any command table is built.
    if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
        // The version is joined to the text at compile time, so DISCMIND_VERSION must be a string
        // literal.
        std::puts("discmind-tool " DISCMIND_VERSION);
        return 0;
    }
    // A handed-over command is started with this same command line, so it has to be stored before
    // RunCommandLine can run one.
    dmtool::RememberCommandLine(argc, argv);
    return dmtool::RunCommandLine(argc, argv, AllCommands());
}

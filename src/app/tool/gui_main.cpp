// SPDX-License-Identifier: GPL-3.0-or-later
// discmind-tool-gui COMMAND [options]: the commands of discmind-tool that
// need Qt Gui or Multimedia, started by discmind-tool with its own command
// line (see tool_gui_handover.h).
#include "app/tool/tool_dispatch.h"
#include "app/tool/tool_export_print.h"
#include "app/tool/tool_label.h"
#include "app/tool/tool_play_on.h"

#include <vector>

int main(int argc, char** argv) {
    std::vector<dmtool::Command> all;
    for (auto table : {dmtool::PlayOnCommands, dmtool::LabelCommands, dmtool::ExportPrintCommands}) {
        auto part = table();
        all.insert(all.end(), part.begin(), part.end());
    }
    return dmtool::RunCommandLine(argc, argv, all);
}

// Builds without the settings module have no settings commands.
#include "app/tool/tool_commands.h"

namespace dmtool {

std::vector<Command> ShellCommands() { return {}; }

} // namespace dmtool

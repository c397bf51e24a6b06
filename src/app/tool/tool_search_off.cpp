// Builds without the collection module have no search command.
#include "app/tool/tool_commands.h"

namespace dmtool {

std::vector<Command> SearchCommands() { return {}; }

} // namespace dmtool

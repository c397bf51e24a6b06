#include "online/lookup/online_action.h"

#include "online/link/network_link.h"
#include "online/web_module.h"

#include <filesystem>
#include <system_error>

namespace dm {

std::unique_ptr<TWebModule> MakeWebModule(const OnlineContext& context) {
    return std::make_unique<TWebModule>(context.link, context.chooser, context.tickIntervalMs);
}

std::string AnimationPath(const std::string& programFolder, const char* name) {
    if (programFolder.empty())
        return {};
    const std::string path = programFolder + name;
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

} // namespace dm

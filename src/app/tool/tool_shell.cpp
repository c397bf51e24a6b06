// SPDX-License-Identifier: GPL-3.0-or-later
// Settings and old-collection commands: settings, convert-legacy.
#include "app/tool/tool_shell.h"

#include "config/settings_file.h"
#include "config/xdg_paths.h"
#include "core/legacy_conversion.h"
#include "core/sjis.h"

#include <cstdio>

namespace dmtool {

namespace {

// Every setting as "Section/Key=value", defaults where the file has none.
// Folders are printed as the bytes they are; text is converted to UTF-8.
int CmdSettings(Args& args) {
    const std::string path = args.OptionalOption("file").value_or(dm::SettingsFile::DefaultPath());
    args.Finish();
    const dm::Settings s = dm::SettingsFile(path).Load(dm::DiscMindDataFolder());
    for (const auto& e : dm::SettingEntries(s))
        std::printf("%s/%s=%s\n", e.section.c_str(), e.key.c_str(),
                    (e.path ? e.value : dm::SjisToUtf8(e.value)).c_str());
    return 0;
}

int CmdConvertLegacy(Args& args) {
    const std::string folder = dm::WithTrailingSlash(args.Option("folder"));
    args.Finish();
    if (!dm::LegacyCollectionExists(folder))
        return Fail("no " + std::string(dm::kLegacyCollectionName) + " in " + folder);
    const std::string done = dm::ExistingLegacyDoneName(folder);
    if (!done.empty())
        return Fail(folder + done + " exists: move it away first, it holds the albums an earlier conversion skipped");
    const auto r = dm::ConvertLegacyCollection(folder);
    if (!r.opened)
        return Fail("cannot read " + folder + dm::kLegacyCollectionName);
    std::printf("converted %d, skipped %d (no track file)\n", r.converted, r.skipped);
    return 0;
}

} // namespace

std::vector<Command> ShellCommands() {
    return {
        {"settings", "[--file DiscMind.INI]", CmdSettings},
        {"convert-legacy", "--folder COLLECTION_DIR", CmdConvertLegacy},
    };
}

} // namespace dmtool

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's data files (the help page, animations) are: beside
// an installed program in PREFIX/share/discmind/, else (a build tree)
// beside the executable. The installed desktop entry likewise.
#include <string>

namespace dm {

// `exeFolder`: the executable's folder, ending in "/". The result ends in "/".
std::string DataFolderFor(const std::string& exeFolder);
// PREFIX/share/applications/discmind.desktop when it exists, else empty.
std::string InstalledDesktopEntryFor(const std::string& exeFolder);

} // namespace dm

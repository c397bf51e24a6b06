// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing "DiscMind.INI". Every save opens the file afresh,
// writes its keys one by one and closes it, so keys it does not write
// (and keys this program does not know) keep their values.
#include "config/ini_file.h"
#include "config/settings.h"

#include <string>
#include <vector>

namespace dm {

inline constexpr const char* kSettingsFileName = "DiscMind.INI";

class SettingsFile {
public:
    explicit SettingsFile(std::string path) : m_path(std::move(path)) {}
    // DiscMindConfigFolder() + "DiscMind.INI".
    static std::string DefaultPath();

    const std::string& Path() const { return m_path; }

    // Every key with its default where the file, the key or its value is
    // missing or unusable. Order: positions, column widths, folders, time
    // mode, Option, CstPrint, MDPrint, Sort.
    // `unreadable` tells a file that exists but could not be read: the
    // defaults apply and no save will replace that file.
    Settings Load(const std::string& dataFolder, bool* unreadable = nullptr) const;

    // At shutdown: Mode/Time, both position pairs, the four column widths,
    // Sort/Zosho and Sort/Find.
    bool SaveOnShutdown(const Settings& s) const;

    // The options dialog's apply: the Option keys (the seven connection
    // keys only while Next is on), the erasure of section Color,
    // BackPattern only when colorDepth > 8, the font keys, ZoshoBackColor
    // and Default. The folders are written on their own (SaveFolder).
    bool SaveOptions(const Settings& s, int colorDepth) const;

    // Option/Default alone: the options dialog writes it after the
    // default-player association changed (or failed to).
    bool SaveDefault(bool on) const;

    enum class Folder { Collection, Dcdb, Record, Attach };
    // One key of section Dir.
    bool SaveFolder(Folder which, const std::string& folder) const;

    // One label kind's section.
    bool SaveCassetteLabel(const CstPrintSettings& c) const;
    bool SaveMdLabel(const MdPrintSettings& m) const;

private:
    IniFile Open() const;

    std::string m_path;
};

// Every key of `s` with its value as the file holds it, in the order of
// loading: for listings and checks.
struct SettingEntry {
    std::string section;
    std::string key;
    std::string value; // as stored (Shift-JIS text, decimal numbers)
    bool path = false; // a folder: file-system bytes, not Shift-JIS text
};
std::vector<SettingEntry> SettingEntries(const Settings& s);

// The window-position rule of start-up: a top beyond screenHeight - 20 or
// below 0 becomes 0; a left beyond screenWidth - 20 becomes 0 (a negative
// left is kept).
WindowPosition ClampWindowPosition(WindowPosition p, int screenWidth, int screenHeight);

} // namespace dm

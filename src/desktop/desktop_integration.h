// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's place on the desktop: the shortcut a first run puts on the
// user's desktop, and the default audio-CD player association (an XDG
// desktop entry for x-content/audio-cdda made the default in mimeapps.list,
// with the previous default kept in "DiscMindREG.INI" to be restored).
// Every folder comes from DesktopPaths so tests point them at temp dirs.
#include <functional>
#include <string>
#include <vector>

namespace dm {

struct DesktopPaths {
    std::string desktopFolder; // the user's desktop, ending in "/"
    std::string applicationsFolder; // XDG data home + "applications/"
    std::string mimeappsFile; // XDG config home + "mimeapps.list"
    std::string backupFile; // config folder + "DiscMindREG.INI"

    static DesktopPaths FromEnvironment();
};

inline constexpr const char* kAudioCdMimeType = "x-content/audio-cdda";
inline constexpr const char* kDesktopEntryId = "discmind.desktop";
inline constexpr const char* kShortcutName = "DiscMind.desktop";

class DesktopIntegration {
public:
    // Starts a helper program and does not wait; failures are not errors.
    using Runner = std::function<void(const std::vector<std::string>& argv)>;

    DesktopIntegration(DesktopPaths paths, std::string executable, std::string programFolder, Runner runner = {});

    // Writes an executable launcher into the desktop folder and asks gio to
    // mark it trusted. False when the desktop folder is missing or the file
    // could not be written.
    bool CreateDesktopShortcut() const;

    // The desktop entry an installed program comes with
    // (PREFIX/share/applications/discmind.desktop); empty in a build tree.
    void SetInstalledEntry(std::string path) { m_installedEntry = std::move(path); }

    // Makes the program the default audio-CD handler; the handler in place
    // before is stored in the backup file first. A build tree's program
    // writes its own entry into the user's applications folder; an
    // installed one names the installed entry (and removes a copy of ours
    // that would hide it). False on a write failure.
    bool RegisterDefaultPlayer() const;

    enum class RestoreResult { Restored, NoBackup, Failed };
    // Puts the stored handler back and blanks the backup. NoBackup (nothing
    // stored) changes nothing: the caller shows its warning.
    RestoreResult RestoreDefaultPlayer() const;

    // The entry files' text (UTF-8).
    std::string ShortcutEntry() const;
    std::string AutoPlayEntry() const;
    // The Exec line's command: the program, "/play" and "/" + folder.
    std::string AutoPlayExec() const;

private:
    DesktopPaths m_paths;
    std::string m_executable;
    std::string m_programFolder;
    Runner m_runner;
    std::string m_installedEntry;
};

// One Exec argument quoted as desktop entries require.
std::string QuoteExecArgument(const std::string& arg);

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop_integration.h"

#include "config/ini_file.h"
#include "config/xdg_paths.h"
#include "core/file_io.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace dm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultApps = "Default Applications";
constexpr const char* kRegistry = "Registry";

bool WriteText(const std::string& path, const std::string& text, bool executable) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    return fileio::ReplaceFile(path, text.data(), text.size(), executable ? 0777 : 0666);
}

// The value of a string key of a desktop entry: "\" is written "\\".
std::string EscapeEntryValue(const std::string& v) {
    std::string out;
    for (char c : v) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string EntryText(const std::string& exec, const std::string& folder, bool autoPlay) {
    std::string t = "[Desktop Entry]\n"
                    "Type=Application\n"
                    "Version=1.0\n"
                    "Name=ディスクマインドプレーヤー\n"
                    "Name[ja]=ディスクマインドプレーヤー\n"
                    "Comment=Audio CD player and CD catalogue\n"
                    "Exec=" +
        EscapeEntryValue(exec) + "\n";
    if (!folder.empty())
        t += "Path=" + EscapeEntryValue(folder) + "\n";
    t += "Terminal=false\n"
         "Categories=AudioVideo;Audio;Player;\n";
    if (autoPlay)
        t += std::string("MimeType=") + kAudioCdMimeType + ";\n";
    return t;
}

} // namespace

DesktopPaths DesktopPaths::FromEnvironment() {
    return {XdgDesktopDir(), XdgDataHome() + "applications/", XdgConfigHome() + "mimeapps.list",
            DiscMindConfigFolder() + "DiscMindREG.INI"};
}

std::string QuoteExecArgument(const std::string& arg) {
    std::string out = "\"";
    for (char c : arg) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            out += '\\';
        if (c == '%')
            out += '%'; // a literal percent sign is "%%"
        out += c;
    }
    return out + "\"";
}

DesktopIntegration::DesktopIntegration(DesktopPaths paths, std::string executable, std::string programFolder,
                                       Runner runner)
    : m_paths(std::move(paths)), m_executable(std::move(executable)), m_programFolder(std::move(programFolder)),
      m_runner(std::move(runner)) {}

std::string DesktopIntegration::ShortcutEntry() const {
    return EntryText(QuoteExecArgument(m_executable), m_programFolder, false);
}

std::string DesktopIntegration::AutoPlayExec() const {
    return QuoteExecArgument(m_executable) + " /play " + QuoteExecArgument("/" + m_programFolder);
}

std::string DesktopIntegration::AutoPlayEntry() const { return EntryText(AutoPlayExec(), m_programFolder, true); }

bool DesktopIntegration::CreateDesktopShortcut() const {
    std::error_code ec;
    if (m_paths.desktopFolder.empty() || !fs::is_directory(m_paths.desktopFolder, ec))
        return false;
    const std::string path = m_paths.desktopFolder + kShortcutName;
    if (!WriteText(path, ShortcutEntry(), true))
        return false;
    // Without gvfs this fails; the launcher still works after one question.
    if (m_runner)
        m_runner({"gio", "set", path, "metadata::trusted", "true"});
    return true;
}

// An entry this program wrote for itself (a build tree's), not one the user made.
static bool IsOurUserEntry(const std::string& path) {
    const std::optional<std::string> text = fileio::ReadWholeFile(path, 64 * 1024);
    if (!text)
        return false;
    const std::string empty = EntryText("", "", false);
    const std::string head = empty.substr(0, empty.find("Exec=") + 5);
    return text->rfind(head, 0) == 0;
}

bool DesktopIntegration::RegisterDefaultPlayer() const {
    const std::string userEntry = m_paths.applicationsFolder + kDesktopEntryId;
    if (m_installedEntry.empty()) {
        if (!WriteText(userEntry, AutoPlayEntry(), false))
            return false;
    } else if (IsOurUserEntry(userEntry)) {
        std::error_code ec;
        fs::remove(userEntry, ec);
    }

    IniFile mime(m_paths.mimeappsFile);
    mime.Load();
    // An unreadable list would read as "no handler" and overwrite the
    // backup of the real one.
    if (mime.Unreadable())
        return false;
    mime.SetLineEnd("\n");
    const std::string previous = mime.ReadString(kDefaultApps, kAudioCdMimeType, "");
    // Registering again must not store ourselves as the handler to restore.
    if (previous != kDesktopEntryId) {
        IniFile backup(m_paths.backupFile);
        backup.Load();
        backup.WriteString(kRegistry, "DefaultIcon", "");
        backup.WriteString(kRegistry, "Shell", kAudioCdMimeType);
        backup.WriteString(kRegistry, "Play", "");
        backup.WriteString(kRegistry, "Command", previous);
        if (!backup.Save())
            return false;
    }
    mime.WriteString(kDefaultApps, kAudioCdMimeType, kDesktopEntryId);
    return mime.Save();
}

DesktopIntegration::RestoreResult DesktopIntegration::RestoreDefaultPlayer() const {
    IniFile backup(m_paths.backupFile);
    backup.Load();
    const char* keys[] = {"DefaultIcon", "Shell", "Play", "Command"};
    bool any = false;
    for (const char* k : keys)
        any = any || !backup.ReadString(kRegistry, k, "").empty();
    if (!any)
        return RestoreResult::NoBackup;
    const std::string previous = backup.ReadString(kRegistry, "Command", "");

    // Only the audio-CD type is ever restored, whatever the backup's
    // "Shell" holds: the file is outside input.
    IniFile mime(m_paths.mimeappsFile);
    mime.Load();
    mime.SetLineEnd("\n");
    if (previous.empty())
        mime.EraseKey(kDefaultApps, kAudioCdMimeType);
    else
        mime.WriteString(kDefaultApps, kAudioCdMimeType, previous);
    // The backup is blanked only once the handler is back, so a failed
    // restore can be tried again.
    if (!mime.Save())
        return RestoreResult::Failed;
    for (const char* k : keys)
        backup.WriteString(kRegistry, k, "");
    // A backup that keeps its values only restores the same handler again.
    backup.Save();
    return RestoreResult::Restored;
}

} // namespace dm

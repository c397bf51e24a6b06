// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard dialogs start-up shows before the player runs (they are not
// the program's message box). The program shows real dialogs, tests answer
// from a script.
#include <string>

namespace dm {

class StartupDialogs {
public:
    virtual ~StartupDialogs() = default;
    // The old-collection notice with OK and Cancel; true on OK.
    virtual bool ConfirmLegacyConversion() = 0;
    // "「ディスクマインドプレーヤー」の起動を中止します。"
    virtual void ShowStartAborted() = 0;
    // The old collection cannot be converted: `path` exists and would be
    // replaced (see LegacyRefusedText).
    virtual void ShowLegacyConversionRefused(const std::string& path) = 0;
    // The settings file exists but cannot be read: the program starts with
    // the defaults and leaves the file as it is (see SettingsUnreadableText).
    virtual void ShowSettingsUnreadable(const std::string& path) = 0;
    // The HighColor recommendation for screens of 256 colours or fewer.
    virtual void ShowColourDepthWarning() = 0;
    // Busy cursor around a long step.
    virtual void BeginBusy() {}
    virtual void EndBusy() {}
};

// The texts of those dialogs (UTF-8), lines joined by CR LF.
const char* LegacyOfferText();
const char* StartAbortedText();
const char* ColourDepthWarningText();
const char* AlreadyRunningText();
// UTF-8: the single-instance lock cannot be made (the folder follows on the
// next line); the program starts all the same.
const char* LockUnavailableText();
std::string LegacyRefusedText(const std::string& path);
std::string SettingsUnreadableText(const std::string& path);

} // namespace dm

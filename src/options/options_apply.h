// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Applying the options dialog ("更新", and "OK" after the mail check): the
// settings in memory and in the file, the display of every open window,
// the default audio-CD player, and the four data folders, in this order:
//   1. the chosen values into the settings in memory;
//   2. section Option written (the seven connection keys only with Next,
//      section Color erased, BackPattern above 8 bits of colour, fonts);
//   3. the display applied at once to the open windows;
//   4. the default player registered or restored, then Default written;
//   5. the collection folder, moving .DIX, .DCD and .DPT files;
//   6. the DCDB folder (nothing moved);
//   7. the sound-thumbnail folder, moving 8-character entries;
//   8. the attachment folder (nothing moved).
// Emptying the boxes (step 9) is the dialog's.
#include "config/settings.h"
#include "config/settings_file.h"

#include <array>
#include <functional>
#include <string>

namespace dm {

class DesktopIntegration;
class MessageBox;

// The four folder boxes, as typed or picked (file-system bytes).
struct FolderBoxes {
    std::string collection;
    std::string dcdb;
    std::string record;
    std::string attach;
};

struct OptionsApplyHooks {
    // Step 3: every open window takes the fonts, colours and pattern of
    // the settings in memory.
    std::function<void()> applyDisplay;
    // The hourglass while files move.
    std::function<void(bool on)> waitCursor;
};

class OptionsApplier {
public:
    // `desktop` may be null (no association on this machine: the box only
    // sets Default).
    OptionsApplier(Settings& settings, int colorDepth, const SettingsFile& file, DesktopIntegration* desktop,
                   MessageBox& messages, OptionsApplyHooks hooks);

    // `chosen` holds every control's value (the colours from the working
    // copies). Steps 1 to 8.
    void Apply(const OptionSettings& chosen, const FolderBoxes& boxes);

private:
    void TakeChosen(const OptionSettings& chosen);
    void ApplyDefaultPlayer(bool wanted);
    // Steps 5 to 8: the collection and the thumbnails move, the DCDB and
    // the attachments are only pointed elsewhere.
    void ApplyFolder(SettingsFile::Folder which, std::string& folder, const std::string& box);

    Settings& m_settings;
    int m_colorDepth;
    const SettingsFile& m_file;
    DesktopIntegration* m_desktop;
    MessageBox& m_messages;
    OptionsApplyHooks m_hooks;
};

// The error shown when the program could not be made the default player,
// and when the previous player could not be put back (UTF-8).
inline constexpr const char* kRegisterFailedText = "標準のプレーヤーに設定できませんでした。";
inline constexpr const char* kRestoreFailedText = "標準のプレーヤーを元に戻せませんでした。";
inline constexpr const char* kNoBackupText = "保存したレジストリファイルが見つかりません。";

} // namespace dm

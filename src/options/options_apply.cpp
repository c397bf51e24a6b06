// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/options_apply.h"

#include "config/settings_file.h"
#include "core/sjis.h"
#include "core/text_rules.h"
#include "desktop/desktop_integration.h"
#include "desktop/message_box.h"
#include "options/folder_box.h"
#include "options/folder_move.h"

namespace dm {

// Carries the dialog's choices into the settings in memory, the settings file, the open windows,
// the default-player association and the data folders. Apply runs the steps in a fixed order, and
// they all work on the same Settings object, which is held by reference. The later steps save
// their own values, since each depends on whether its action succeeded.
OptionsApplier::OptionsApplier(Settings& settings, int colorDepth, const SettingsFile& file,
                               DesktopIntegration* desktop, MessageBox& messages, OptionsApplyHooks hooks)
    : m_settings(settings), m_colorDepth(colorDepth), m_file(file), m_desktop(desktop), m_messages(messages),
      m_hooks(std::move(hooks)) {}

void OptionsApplier::Apply(const OptionSettings& chosen, const FolderBoxes& boxes) {
    TakeChosen(chosen);
    // Needs TakeChosen first, because the file is written from the settings in memory, not from
    // `chosen`.
    m_file.SaveOptions(m_settings, m_colorDepth);
    if (m_hooks.applyDisplay)
        m_hooks.applyDisplay();
    // The wish is passed separately: m_settings still holds the old Default, and the comparison of
    // the two decides whether to register or restore.
    ApplyDefaultPlayer(chosen.Default);
    using F = SettingsFile::Folder;
    ApplyFolder(F::Collection, m_settings.CollectionFolder, boxes.collection);
    ApplyFolder(F::Dcdb, m_settings.DcdbFolder, boxes.dcdb);
    ApplyFolder(F::Record, m_settings.RecordFolder, boxes.record);
    ApplyFolder(F::Attach, m_settings.AttachFolder, boxes.attach);
}

void OptionsApplier::TakeChosen(const OptionSettings& chosen) {
    OptionSettings& o = m_settings.option;
    // Assigning the whole struct below overwrites these two, so they are put aside first.
    const bool wasDefault = o.Default;
    const int32_t pattern = o.BackPattern;
    // With Next off the connection keys change for this run only: they are
    // taken here and left out of the file by SaveOptions.
    o = chosen;
    // Default follows the association in step 4.
    o.Default = wasDefault;
    // At 8 bits or fewer the chosen pattern is dropped and the earlier one stays in memory.
    if (m_colorDepth <= 8)
        o.BackPattern = pattern;
    o.Mail1 = std::string(Trim(o.Mail1));
    o.Mail2 = std::string(Trim(o.Mail2));
}

void OptionsApplier::ApplyDefaultPlayer(bool wanted) {
    OptionSettings& o = m_settings.option;
    if (wanted != o.Default) {
        if (wanted) {
            // Without a desktop object, registering counts as done and only the flag changes. If
            // registering fails, Default stays false.
            if (!m_desktop || m_desktop->RegisterDefaultPlayer()) {
                o.Default = true;
            } else {
                m_messages.MsgBox(Sjis(kRegisterFailedText), "", "", mkError, MsgButtons::OkCancel);
            }
        } else {
            const auto r = m_desktop ? m_desktop->RestoreDefaultPlayer() : DesktopIntegration::RestoreResult::Restored;
            if (r == DesktopIntegration::RestoreResult::Failed) {
                // Still the default player: the box stays on.
                m_messages.MsgBox(Sjis(kRestoreFailedText), "", "", mkError, MsgButtons::OkCancel);
            } else {
                if (r == DesktopIntegration::RestoreResult::NoBackup)
                    m_messages.MsgBox(Sjis(kNoBackupText), "", "", mkWarning, MsgButtons::OkCancel);
                o.Default = false;
            }
        }
    }
    // Runs on every path, also after a failure, so the file gets the state actually reached rather
    // than the one asked for.
    m_file.SaveDefault(o.Default);
}

// `folder` refers to the field inside m_settings. It must keep the old path until the move is
// over, since that is where the files are taken from.
void OptionsApplier::ApplyFolder(SettingsFile::Folder which, std::string& folder, const std::string& box) {
    using F = SettingsFile::Folder;
    const auto target = FolderBoxTarget(box, folder);
    if (!target)
        return;
    if (which == F::Collection || which == F::Record) {
        if (m_hooks.waitCursor)
            m_hooks.waitCursor(true);
        const FolderMoveReport r =
            which == F::Record ? MoveThumbnailEntries(folder, *target) : MoveCollectionFiles(folder, *target);
        if (m_hooks.waitCursor)
            m_hooks.waitCursor(false);
        // A folder that could not be made would leave the albums behind and
        // the program looking at nothing: the old one stays in use.
        if (!r.folderReady)
            return;
    }
    // Only folderReady decides the switch. Entries counted in r.left don't prevent it; they remain
    // in the old folder.
    folder = *target;
    m_file.SaveFolder(which, folder);
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/label_settings_store.h"

#include "config/settings_file.h"
#include "printing/label_settings_io.h"

namespace dm {

// Get and Set work on the Settings object held by reference, which must outlive the store. Save
// writes that memory record to the file, so changes have to go through Set first.
LabelSettings SettingsLabelStore::Get(LabelKind kind) const { return LabelSettingsOf(m_settings, kind); }

void SettingsLabelStore::Set(const LabelSettings& s) { StoreLabelSettings(s, m_settings); }

bool SettingsLabelStore::Save(LabelKind kind) {
    const SettingsFile file(m_path);
    return kind == LabelKind::Cassette ? file.SaveCassetteLabel(m_settings.cstPrint)
                                       : file.SaveMdLabel(m_settings.mdPrint);
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the label windows find the label settings: the records held in
// memory from start-up, and the settings file their section is written to
// when the label window closes.
#include "printing/label_settings.h"

#include <string>

namespace dm {

struct Settings;

class LabelSettingsStore {
public:
    virtual ~LabelSettingsStore() = default;
    virtual LabelSettings Get(LabelKind kind) const = 0;
    virtual void Set(const LabelSettings& s) = 0;
    // Writes the section of `kind` (CstPrint or MDPrint) to the file.
    virtual bool Save(LabelKind kind) = 0;
};

// The program's records in `settings`, written to the file at `path`.
class SettingsLabelStore : public LabelSettingsStore {
public:
    SettingsLabelStore(Settings& settings, std::string path) : m_settings(settings), m_path(std::move(path)) {}
    LabelSettings Get(LabelKind kind) const override;
    void Set(const LabelSettings& s) override;
    bool Save(LabelKind kind) override;

private:
    Settings& m_settings;
    std::string m_path;
};

} // namespace dm

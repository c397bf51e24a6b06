// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place that knows the settings file's records of the two label
// sections: copies them into LabelSettings and back.
#include "printing/label_settings.h"

namespace dm {

struct CstPrintSettings;
struct MdPrintSettings;
struct Settings;

LabelSettings FromCstPrint(const CstPrintSettings& c);
LabelSettings FromMdPrint(const MdPrintSettings& m);
// The record of `s.kind` in `settings`.
LabelSettings LabelSettingsOf(const Settings& settings, LabelKind kind);

void ToCstPrint(const LabelSettings& s, CstPrintSettings& c);
void ToMdPrint(const LabelSettings& s, MdPrintSettings& m);
// Stores `s` into the record of its kind.
void StoreLabelSettings(const LabelSettings& s, Settings& settings);

} // namespace dm

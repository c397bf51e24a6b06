// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts and colours of the settings at the widget boundary. Debian has no
// alias for the Windows Japanese font names the settings store, so the
// program maps them to the IPA fonts it installs.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>

#include <cstdint>
#include <string>

namespace dm {

// "ＭＳ Ｐゴシック" → IPAPGothic, "ＭＳ ゴシック" → IPAGothic and the two
// Mincho names likewise. Call once after the QApplication exists.
void InstallJapaneseFontSubstitutes();
// The four Windows names mapped above, as the settings store them (Qt
// keeps substitution names lower-cased, so font lists take them here).
QStringList JapaneseFontNames();

// The program's UI face for every window that sets no font of its own:
// "ＭＳ Ｐゴシック" (through its substitute) at the desktop's size, not
// the fixed-pitch face fontconfig gives Japanese text by default.
void ApplyUiFont();

// A font from a stored (Shift-JIS) face name and a point size.
QFont FontFromSetting(const std::string& sjisName, int pointSize, bool bold = false, bool italic = false);
// The same with a size in pixels, as the design of the message box gives.
QFont PixelFont(const char* utf8Name, int pixelSize, bool bold = false);

// A settings colour: 0x00BBGGRR, or a system colour taken from `palette`.
QColor ColorFromSetting(int32_t value, const QPalette& palette);


} // namespace dm

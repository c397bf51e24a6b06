// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one bridge between stored Shift-JIS bytes and QString at the widget
// boundary. Stored text is always code page 932 (core/sjis.h converts it);
// no window converts on its own or through QStringConverter.
#include "core/sjis.h"
#include "core/sjis_text.h"

#include <QString>

#include <string>
#include <string_view>

namespace dm {

// Stored bytes shown in a widget; undecodable bytes show as U+FFFD.
inline QString FromSjis(std::string_view sjis) { return QString::fromStdString(SjisToUtf8(sjis)); }
inline QString FromSjis(const SjisText& text) { return FromSjis(text.Bytes()); }
// A widget's text as stored bytes; characters with no CP932 form are
// dropped and `lossy` tells whether that happened.
inline std::string ToSjis(const QString& text, bool* lossy = nullptr) { return Utf8ToSjis(text.toStdString(), lossy); }
// A UTF-8 source literal shown in a widget.
inline QString Ui(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace dm

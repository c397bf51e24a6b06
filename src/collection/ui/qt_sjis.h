// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stored Shift-JIS bytes <-> QString at the widget boundary.
#include "core/sjis.h"

#include <QString>

#include <string>
#include <string_view>

namespace dm {

inline QString ToQ(std::string_view sjis) { return QString::fromStdString(SjisToUtf8(sjis)); }
inline std::string FromQ(const QString& text) { return Utf8ToSjis(text.toStdString()); }
// UTF-8 source literal shown in a widget.
inline QString Ui(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// List columns as wide as the font in use needs. The widths the lists are
// designed with suit one font; in another the eight digits of a DiscID or a
// category name would be cut. A column is at least its designed width, its
// heading and the widest text it can hold ("DiscID": eight hexadecimal
// digits, "カテゴリー": the longest category name, "FileName": a base name
// with its "_99", "Tr": two digits).
#include <QString>

class QFont;

namespace dm {

int FittedColumnWidth(const QFont& cellFont, const QFont& headingFont, const QString& heading, int width);

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ui/column_fit.h"

#include "core/categories.h"
#include "desktop/ui/qt_sjis.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace dm {
namespace {

// Room around a cell's and a heading's text (the view's margins and the
// heading's sort mark).
constexpr int kCellPadding = 12;
constexpr int kHeadingPadding = 18;

// n of the widest hexadecimal digit in `m`.
int HexDigitsWidth(const QFontMetrics& m, int n) {
    // Digits may differ in width in a proportional font, so n times the widest one is enough for
    // every value.
    int widest = 0;
    for (const QChar c : QStringLiteral("0123456789ABCDEF"))
        widest = std::max(widest, m.horizontalAdvance(c));
    return widest * n;
}

// Chooses the bound by the heading's exact text, so a renamed heading loses its fit. 0 means that
// no widest text is known for the column.
int WidestText(const QFontMetrics& m, const QString& heading) {
    if (heading == QLatin1String("DiscID"))
        return HexDigitsWidth(m, 8);
    if (heading == QLatin1String("FileName"))
        return HexDigitsWidth(m, 8) + m.horizontalAdvance(QStringLiteral("_99"));
    if (heading == QLatin1String("Tr") || heading == QLatin1String("TrNo."))
        return m.horizontalAdvance(QStringLiteral("99"));
    if (heading == QStringLiteral("カテゴリー")) {
        // Measured over both category lists, since a cell may hold a name from either; the names
        // are Shift-JIS and must be converted before measuring.
        int widest = 0;
        for (const JapaneseCategory& c : JapaneseCategories())
            widest = std::max(widest, m.horizontalAdvance(FromSjis(c.name)));
        for (const std::string& c : WesternCategories())
            widest = std::max(widest, m.horizontalAdvance(FromSjis(c)));
        return widest;
    }
    return 0;
}

} // namespace

// Takes the largest of three widths, so a column never gets narrower than `width`. With a designed
// width of 60, a DiscID text of 64 and a heading of 40, the candidates are 60, 76 and 58, and the
// result is 76.
int FittedColumnWidth(const QFont& cellFont, const QFont& headingFont, const QString& heading, int width) {
    const int text = WidestText(QFontMetrics(cellFont), heading);
    const int head = QFontMetrics(headingFont).horizontalAdvance(heading) + kHeadingPadding;
    return std::max({width, text > 0 ? text + kCellPadding : 0, head});
}

} // namespace dm

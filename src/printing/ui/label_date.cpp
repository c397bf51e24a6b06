// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ui/label_date.h"

#include "core/sjis.h"
#include "desktop/ui/qt_sjis.h"

#include <QDate>
#include <QLocale>

namespace dm {

// Formats the current date anew on each call, with the system locale rather than the application's
// default.
std::string TodayLabelDate() { return ToSjis(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)); }

} // namespace dm

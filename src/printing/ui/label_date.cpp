// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ui/label_date.h"

#include "core/sjis.h"

#include <QDate>
#include <QLocale>

namespace dm {

std::string TodayLabelDate() {
    return Utf8ToSjis(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString());
}

} // namespace dm

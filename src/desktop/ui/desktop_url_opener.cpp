// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ui/desktop_url_opener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace dm {

// Passes an address to the desktop's handler after a strict parse; text that QUrl rejects returns
// false and opens nothing.
bool DesktopUrlOpener::OpenUrl(const std::string& url) {
    const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    if (!u.isValid())
        return false;
    return QDesktopServices::openUrl(u);
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's handler for addresses: a web page in the browser, a
// "mailto:" address in the mail program.
#include <string>

namespace dm {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // `url` is a complete URL in UTF-8. False when nothing could open it.
    virtual bool OpenUrl(const std::string& url) = 0;
};

} // namespace dm

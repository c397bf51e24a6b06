// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Addresses opened with the desktop's default handlers.
#include "desktop/url_opener.h"

namespace dm {

class DesktopUrlOpener final : public UrlOpener {
public:
    bool OpenUrl(const std::string& url) override;
};

} // namespace dm

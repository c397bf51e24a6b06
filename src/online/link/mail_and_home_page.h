// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a web page (after getting online) and a new mail message with
// the desktop's handlers. Addresses come from the server-list file, so
// only plain web and mail addresses are handed on.
#include "desktop/url_opener.h"
#include "online/network_link.h"

#include <optional>
#include <string>
#include <string_view>

namespace dm {

class MessageBox;

// "host/path" or "http(s)://host/path" (Shift-JIS) as an http(s) URL in
// UTF-8; nullopt for another scheme, blanks, control bytes or no host.
std::optional<std::string> WebPageUrl(std::string_view address);
// "mailto:" + the address, when it is one plain address: no blanks, no
// control bytes and none of "?&#" (which would add headers, a body or
// attachments to the message), exactly one "@" between non-empty parts.
std::optional<std::string> MailToUrl(std::string_view address);

class MailAndHomePage {
public:
    MailAndHomePage(NetworkLink& link, UrlOpener& opener, MessageBox& messages);

    // Gets online (dialling when needed, with its error messages), then
    // opens the page. Mode 1 opens it directly, mode 0 as the launcher's
    // home page: both go to the desktop's browser here. False when not
    // online or the address could not be opened.
    bool OpenWebPage(std::string_view address, int mode);
    // A new mail message to the address.
    bool SendMailTo(std::string_view address);

    // The address the launcher last opened.
    const std::string& HomePageAddress() const { return m_homePageAddress; }
    const std::string& MailAddress() const { return m_mailAddress; }

private:
    NetworkLink& m_link;
    UrlOpener& m_opener;
    MessageBox& m_messages;
    std::string m_homePageAddress;
    std::string m_mailAddress;
};

} // namespace dm

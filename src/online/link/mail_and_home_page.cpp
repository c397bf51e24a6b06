// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/link/mail_and_home_page.h"

#include "core/sjis.h"
#include "core/text_rules.h"
#include "desktop/message_box.h"
#include "online/link/get_online.h"

#include <QString>
#include <QUrl>

#include <cctype>

namespace dm {

namespace {

// Turns addresses into URLs and passes them to the desktop's opener. WebPageUrl and MailToUrl trim
// the Shift-JIS text, convert it to UTF-8, refuse what does not fit and let QUrl check and encode
// the rest. MailAndHomePage builds on them: OpenWebPage first gets the link online, while
// SendMailTo needs no connection. An address is remembered only once its URL could be built.
bool HasBlankOrControl(std::string_view s) {
    for (unsigned char c : s)
        if (c <= 0x20 || c == 0x7F)
            return true;
    return false;
}

// The prefix must be in lower case, since only the text is lowered before the comparison.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && AsciiLower(s.substr(0, prefix.size())) == prefix;
}

} // namespace

std::optional<std::string> WebPageUrl(std::string_view address) {
    const std::string utf8 = SjisToUtf8(Trim(address));
    if (utf8.empty() || HasBlankOrControl(utf8))
        return std::nullopt;
    std::string text = utf8;
    if (!StartsWithNoCase(text, "http://") && !StartsWithNoCase(text, "https://")) {
        // Any other "scheme:" before the first "/" is refused ("file:",
        // "javascript:" ...); "host:port/path" is still a web address.
        const std::size_t colon = text.find(':');
        const std::size_t slash = text.find('/');
        if (colon != std::string::npos && (slash == std::string::npos || colon < slash)) {
            const std::string after = text.substr(colon + 1);
            const bool portFollows = !after.empty() && std::isdigit(static_cast<unsigned char>(after[0]));
            if (!portFollows)
                return std::nullopt;
        }
        text = "http://" + text;
    }
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    if (url.scheme() != "http" && url.scheme() != "https")
        return std::nullopt;
    return url.toString(QUrl::FullyEncoded).toStdString();
}

std::optional<std::string> MailToUrl(std::string_view address) {
    const std::string utf8 = SjisToUtf8(Trim(address));
    if (utf8.empty() || HasBlankOrControl(utf8))
        return std::nullopt;
    if (utf8.find_first_of("?&#") != std::string::npos)
        return std::nullopt;
    const std::size_t at = utf8.find('@');
    // "a@b" passes; "@b", "a@" and "a@b@c" are refused.
    if (at == std::string::npos || at == 0 || at + 1 == utf8.size() || utf8.find('@', at + 1) != std::string::npos)
        return std::nullopt;
    QUrl url;
    url.setScheme("mailto");
    // Decoded mode takes the address literally: a "%" in it is a plain character and leaves as
    // "%25" in the encoded URL.
    url.setPath(QString::fromStdString(utf8), QUrl::DecodedMode);
    if (!url.isValid())
        return std::nullopt;
    return url.toString(QUrl::FullyEncoded).toStdString();
}

MailAndHomePage::MailAndHomePage(NetworkLink& link, UrlOpener& opener, MessageBox& messages)
    : m_link(link), m_opener(opener), m_messages(messages) {}

bool MailAndHomePage::OpenWebPage(std::string_view address, int mode) {
    if (!m_link.IsOnline()) {
        const int result = m_link.DialUp();
        if (result == kDialNoEntry) {
            ShowDialUpError(OnlineOutcome::NoEntry, m_messages);
            return false;
        }
        if (result != kDialOk) {
            ShowDialUpError(OnlineOutcome::DialFailed, m_messages);
            return false;
        }
    }
    if (!m_link.IsOnline())
        return false;
    const auto url = WebPageUrl(address);
    if (!url)
        return false;
    // Stored as it was passed in and before the opener runs, so it changes even when opening
    // fails.
    if (mode == 0)
        m_homePageAddress = std::string(address);
    return m_opener.OpenUrl(*url);
}

bool MailAndHomePage::SendMailTo(std::string_view address) {
    const auto url = MailToUrl(address);
    if (!url)
        return false;
    m_mailAddress = std::string(address);
    return m_opener.OpenUrl(*url);
}

} // namespace dm

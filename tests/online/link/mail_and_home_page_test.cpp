// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/settings.h"
#include "core/sjis.h"
#include "fakes/fake_message_box.h"
#include "online/link/dial_up_link.h"
#include "online/link/mail_and_home_page.h"
#include "online/link/scripted_dial_system.h"

#include <gtest/gtest.h>

namespace {

// Checks how an address becomes a URL and is handed to the desktop once the machine is online.
// WebPageUrl and MailToUrl either build a URL or refuse the address. MailAndHomePage ties them to
// the link, which may dial first, to a message box for dial failures and to a UrlOpener. The
// opener here keeps the URLs in a list and reports success, so no browser starts and a test can
// see exactly what would have been opened, or that nothing was.
struct RecordingOpener : dm::UrlOpener {
    std::vector<std::string> urls;
    bool OpenUrl(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
};

struct UrlCase {
    const char* address;
    const char* url; // nullptr: refused
};

class WebPageUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(WebPageUrlTest, OnlyPlainWebAddressesAreOpened) {
    // WebPageUrl takes Shift-JIS, so the UTF-8 literal is converted first.
    const auto url = dm::WebPageUrl(dm::Sjis(GetParam().address));
    if (GetParam().url == nullptr)
        EXPECT_FALSE(url.has_value()) << *url;
    else
        EXPECT_EQ(url.value_or("(refused)"), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebPageUrlTest,
    ::testing::Values(UrlCase{"discmind.example.org/", "http://discmind.example.org/"},
                      UrlCase{"https://discmind.example.org/a", "https://discmind.example.org/a"},
                      UrlCase{"host.example:8080/x", "http://host.example:8080/x"},
                      UrlCase{"file:///etc/passwd", nullptr}, UrlCase{"javascript:alert(1)", nullptr},
                      UrlCase{"", nullptr}, UrlCase{"two words.example", nullptr},
                      UrlCase{"例え.jp/ページ", "http://xn--r8jz45g.jp/%E3%83%9A%E3%83%BC%E3%82%B8"}));

TEST(MailToUrl, OnePlainAddressBecomesAMailtoUrl) {
    EXPECT_EQ(dm::MailToUrl("support@discmind.example.org").value_or(""), "mailto:support@discmind.example.org");
    // Exactly one @ with text on both sides is accepted. The characters ? and & could add fields
    // such as an attachment to the mail, and a line break could add a header, so these are refused
    // and not escaped.
    for (const char* bad :
         {"", "a@b?attach=/etc/passwd", "a@b&body=x", "no-at-sign", "@b", "a@", "a@b@c", "a b@c", "a@b\nBcc: x"})
        EXPECT_FALSE(dm::MailToUrl(bad).has_value()) << bad;
}

class MailAndHomePageTest : public ::testing::Test {
protected:
    dm::OptionSettings options;
    dm::ScriptedDialSystem system;
    dm::DialUpLink link{options, system, [](int) {}};
    RecordingOpener opener;
    dmtest::FakeMessageBox box;
    // Declared last because it is built from the link, the opener and the box above it.
    dm::MailAndHomePage launcher{link, opener, box};
};

TEST_F(MailAndHomePageTest, OpeningAPageDialsFirstWhenOffline) {
    options.Provide = "isp";
    system.entries = {"isp"};
    EXPECT_TRUE(launcher.OpenWebPage("discmind.example.org/", 0));
    // Nothing is active at first, so the page is opened only after the entry has been dialled.
    EXPECT_EQ(system.dialled, std::vector<std::string>{"isp"});
    EXPECT_EQ(opener.urls, std::vector<std::string>{"http://discmind.example.org/"});
    EXPECT_TRUE(box.messages.empty());
}

TEST_F(MailAndHomePageTest, DialUpFailuresGiveTheirMessagesAndOpenNothing) {
    // The system has no entries yet, so the name isn't found and the first message appears. Once
    // the entry exists, the failing dial gives the second one.
    options.Provide = "gone";
    EXPECT_FALSE(launcher.OpenWebPage("discmind.example.org/", 1));
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(box.messages[0].line1, "ダイアルアップ接続が登録されていません。");

    options.Provide = "isp";
    system.entries = {"isp"};
    system.dialSucceeds = false;
    EXPECT_FALSE(launcher.OpenWebPage("discmind.example.org/", 1));
    ASSERT_EQ(box.messages.size(), 2u);
    EXPECT_EQ(box.messages[1].line1, "ダイアルアップ接続中にエラーが発生しました。");

    // Dialled but never fully up: false without a message.
    system.dialSucceeds = true;
    system.dialledLineConnected = false;
    EXPECT_FALSE(launcher.OpenWebPage("discmind.example.org/", 1));
    // The count is still 2 from the earlier steps, so this attempt added no message.
    EXPECT_EQ(box.messages.size(), 2u);
    EXPECT_TRUE(opener.urls.empty());
}

TEST_F(MailAndHomePageTest, MailGoesToTheDesktopAsMailto) {
    // Direct counts as online, which keeps dialling out of this test.
    options.Direct = true;
    EXPECT_TRUE(launcher.SendMailTo("support@discmind.example.org"));
    EXPECT_FALSE(launcher.SendMailTo("x@y?attach=~/.ssh/id_rsa"));
    // Only the first address is here: the refused one never reached the opener.
    EXPECT_EQ(opener.urls, std::vector<std::string>{"mailto:support@discmind.example.org"});
}

} // namespace

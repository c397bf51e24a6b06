// SPDX-License-Identifier: GPL-3.0-or-later
// The widget boundary reads and writes stored text as code page 932: the
// characters where it differs from JIS Shift-JIS must come through as the
// Windows program showed them.
#include "desktop/ui/qt_sjis.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    std::string sjis;
    char16_t shown;
};

TEST(QtSjis, StoredBytesShowAsCodePage932AndGoBackUnchanged) {
    const Case cases[] = {
        {"0x5C is a backslash, not a yen sign", "\x5C", u'\\'},
        {"wave dash as Windows shows it", "\x81\x60", u'\uFF5E'},
        {"NEC circled one", "\x87\x40", u'\u2460'},
        {"IBM extension", "\xFA\x40", u'\u2170'},
        {"half-width katakana", "\xB1", u'\uFF71'},
    };
    for (const Case& c : cases) {
        const QString shown = dm::FromSjis(c.sjis);
        ASSERT_EQ(shown.size(), 1) << c.what;
        EXPECT_EQ(shown.at(0).unicode(), c.shown) << c.what;
        bool lossy = true;
        EXPECT_EQ(dm::ToSjis(shown, &lossy), c.sjis) << c.what;
        EXPECT_FALSE(lossy) << c.what;
    }
}

TEST(QtSjis, WhatCannotBeStoredIsDroppedAndTold) {
    bool lossy = false;
    EXPECT_EQ(dm::ToSjis(QString::fromUtf8("a\xF0\x9F\x8E\xB5"
                                           "b"),
                         &lossy),
              "ab");
    EXPECT_TRUE(lossy);
    // A truncated double-byte character shows as one replacement mark.
    EXPECT_EQ(dm::FromSjis(std::string("\x82")), QString(QChar(0xFFFD)));
    EXPECT_EQ(dm::FromSjis(dm::SjisText::FromUtf8("蔵書録")), dm::Ui("蔵書録"));
}

} // namespace

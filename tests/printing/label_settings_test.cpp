// SPDX-License-Identifier: GPL-3.0-or-later
// The label records and the settings file's two sections.
#include "core/sjis.h"
#include "config/settings.h"
#include "printing/label_settings_io.h"

#include <gtest/gtest.h>

using namespace dm;

// Checks the way between a LabelSettings record and the two print sections of Settings.
// LabelSettingsOf reads the section of one kind and StoreLabelSettings writes a record back to the
// section its kind names. The defaults of both sides have to agree, or a new settings file would
// print differently from a default record.
TEST(LabelSettings, DefaultsMatchTheSettingsFileDefaults) {
    const Settings defaults = DefaultSettings("/tmp/");
    EXPECT_EQ(LabelSettingsOf(defaults, LabelKind::Cassette), DefaultLabelSettings(LabelKind::Cassette));
    const LabelSettings md = LabelSettingsOf(defaults, LabelKind::Md);
    EXPECT_EQ(md.title, DefaultLabelSettings(LabelKind::Md).title);
    EXPECT_EQ(md.artist, DefaultLabelSettings(LabelKind::Md).artist);
    EXPECT_EQ(md.music, DefaultLabelSettings(LabelKind::Md).music);
    EXPECT_EQ(md.music.size, 7);
    EXPECT_EQ(md.title.name, Sjis("ＭＳ Ｐゴシック"));
}

TEST(LabelSettings, EachKindWritesOnlyItsOwnSection) {
    Settings all = DefaultSettings("/tmp/");
    LabelSettings c = LabelSettingsOf(all, LabelKind::Cassette);
    c.CaseType = 1;
    c.NRType = "dbx";
    c.title = {Sjis("ＭＳ 明朝"), 20, false, true};
    c.music = {"Sans", 5, true, true};
    c.OffsetY = -4;
    c.LastPosition = 2;
    c.TitleMark = 4;
    StoreLabelSettings(c, all);
    // Comparing the whole record catches a field that is written but not read back, or the other
    // way round.
    EXPECT_EQ(LabelSettingsOf(all, LabelKind::Cassette), c);
    // The MD section must still equal fresh defaults after the cassette has been stored.
    EXPECT_EQ(all.mdPrint, DefaultSettings("/tmp/").mdPrint);

    LabelSettings m = LabelSettingsOf(all, LabelKind::Md);
    m.artist = {"Serif", 6, false, true};
    m.LastPosition = 5;
    m.OffsetY = 7;
    m.Date = true;
    StoreLabelSettings(m, all);
    EXPECT_EQ(LabelSettingsOf(all, LabelKind::Md).artist, m.artist);
    EXPECT_EQ(all.mdPrint.LastPosition, 5);
    EXPECT_EQ(all.mdPrint.OffsetY, 7);
    EXPECT_TRUE(all.mdPrint.Date);
    // Storing the MD record with place 5 must leave the cassette's 2 alone.
    EXPECT_EQ(all.cstPrint.LastPosition, 2); // separate places on the sheet
}

// Marks 0 to 5 have a text, with 0 the empty one. An index on either side of that range gives "* "
// and must not read past the table.
TEST(LabelSettings, TitleMarks) {
    const char* marks[] = {"", "■ ", "● ", "★ ", "◆ ", "▼ "};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(TitleMarkText(i), Sjis(marks[i])) << i;
    EXPECT_EQ(TitleMarkText(6), "* ");
    EXPECT_EQ(TitleMarkText(-1), "* ");
}

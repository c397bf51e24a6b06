// SPDX-License-Identifier: GPL-3.0-or-later
// Which attachment file wins, and how its text reads.
#include "media/attachment_file.h"
#include "media/attachment_text.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace dm {
namespace {

struct Choice {
    std::vector<std::string> files; // in the album's attachment folder
    bool preferPicture;
    std::string expected; // file name chosen, "" for none
};

class AttachmentChoice : public ::testing::TestWithParam<Choice> {};

TEST_P(AttachmentChoice, FirstExistingFileInTheOrderOfTheSetting) {
    dmtest::TempDir dir;
    std::filesystem::create_directory(dir.file("0A1B2C03"));
    for (const auto& f : GetParam().files)
        dmtest::TempDir::Write(dir.file("0A1B2C03/" + f), "x");
    const auto found = FindAttachment(dir.str(), "0A1B2C03", 2, GetParam().preferPicture);
    if (GetParam().expected.empty()) {
        EXPECT_FALSE(found);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, dir.file("0A1B2C03/" + GetParam().expected));
    EXPECT_EQ(found->picture,
              GetParam().expected.find("TXT") == std::string::npos &&
                  GetParam().expected.find("txt") == std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AttachmentChoice,
    ::testing::Values(Choice{{"02.JPG", "02.TXT"}, true, "02.JPG"}, Choice{{"02.JPG", "02.TXT"}, false, "02.TXT"},
                      Choice{{"02.BMP", "02.TXT"}, true, "02.BMP"}, Choice{{"02.BMP", "02.JPG"}, true, "02.JPG"},
                      Choice{{"02.BMP", "02.JPG"}, false, "02.JPG"}, Choice{{"02.TXT"}, true, "02.TXT"},
                      Choice{{"02.txt"}, false, "02.txt"}, // copied in by hand
                      Choice{{"03.TXT", "2.TXT"}, false, ""}, // another track, no two digits
                      Choice{{}, true, ""}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(Attachment, NoFolderOrAForeignBaseNameFindsNothing) {
    dmtest::TempDir dir;
    EXPECT_FALSE(FindAttachment(dir.str(), "0A1B2C03", 1, true));
    std::filesystem::create_directory(dir.file("sub"));
    dmtest::TempDir::Write(dir.file("01.TXT"), "x");
    EXPECT_FALSE(FindAttachment(dir.str() + "sub/", "..", 1, false));
    EXPECT_FALSE(FindAttachment(dir.str(), "", 1, false));
}

struct Decoding {
    std::string bytes;
    std::vector<std::string> lines; // UTF-8
};

class AttachmentText : public ::testing::TestWithParam<Decoding> {};

TEST_P(AttachmentText, ReadsEachEncodingAsLines) {
    EXPECT_EQ(DecodeAttachmentText(GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Table, AttachmentText,
                         ::testing::Values(
                             // Shift-JIS "歌詞" / "二行目", CR LF ends.
                             Decoding{"\x89\xCC\x8E\x8C\r\n\x93\xF1\x8D\x73\x96\xDA\r\n", {"歌詞", "二行目"}},
                             // CP932, not glibc SHIFT_JIS: 0x5C stays a backslash, NEC ① reads.
                             Decoding{"a\\b\x87\x40", {"a\\b①"}},
                             // UTF-8 without and with a byte-order mark.
                             Decoding{"歌詞\n二行目", {"歌詞", "二行目"}}, Decoding{"\xEF\xBB\xBF歌詞\r\n", {"歌詞"}},
                             // A mark followed by a broken sequence still reads as UTF-8.
                             Decoding{"\xEF\xBB\xBF"
                                      "a\xFF"
                                      "b",
                                      {"a\xEF\xBF\xBD"
                                       "b"}},
                             // Lone CR ends, empty lines kept, no line after the last end.
                             Decoding{"a\r\rb\n\nc", {"a", "", "b", "", "c"}}, Decoding{"", {}},
                             // Undecodable Shift-JIS shows as U+FFFD, never as a crash.
                             Decoding{"\x81", {"\xEF\xBF\xBD"}}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(AttachmentText, UnreadableFilesGiveNothing) {
    dmtest::TempDir dir;
    EXPECT_FALSE(ReadAttachmentText(dir.file("missing.TXT")));
    EXPECT_FALSE(ReadAttachmentText(dir.str()));
    dmtest::TempDir::Write(dir.file("big.TXT"), std::string(kMaxAttachmentText + 1, 'a'));
    EXPECT_FALSE(ReadAttachmentText(dir.file("big.TXT")));
    dmtest::TempDir::Write(dir.file("ok.TXT"), "one\r\ntwo");
    EXPECT_EQ(ReadAttachmentText(dir.file("ok.TXT")), (std::vector<std::string>{"one", "two"}));
}

} // namespace
} // namespace dm

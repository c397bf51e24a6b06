// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CD-Text as the player uses it: per language block the disc's title,
// performer and songwriter and the same for each track, all in UTF-8.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

struct CdTextEntry {
    std::string title;
    std::string performer;
    std::string songwriter;
    bool operator==(const CdTextEntry&) const = default;
};

// Character codes of a block as its size information declares them.
inline constexpr int kCdTextLatin1 = 0x00;
inline constexpr int kCdTextAscii = 0x01;
inline constexpr int kCdTextMsJis = 0x80;

// Language codes of the size information (EBU numbering).
inline constexpr int kCdTextEnglish = 0x09;
inline constexpr int kCdTextJapanese = 0x69;

struct CdTextBlock {
    int language = kCdTextEnglish;
    int charset = kCdTextAscii;
    CdTextEntry disc;
    std::vector<CdTextEntry> tracks; // tracks[n - 1] is track n

    // Track n's entry, or an empty one past the end.
    const CdTextEntry& Track(int n) const;
    // Nothing to show: no title or performer of the disc or of any track.
    bool Empty() const;
};

struct CdText {
    std::vector<CdTextBlock> blocks;
    bool Empty() const;
};

// The block the player shows: the Japanese one, else the first that holds
// text. nullptr when there is none.
const CdTextBlock* PickCdTextBlock(const CdText& text);
// The block of a given language code; nullptr when the disc has none.
const CdTextBlock* CdTextBlockOfLanguage(const CdText& text, int language);

// "ja", "en", ... to a language code; nullopt for a name we do not know.
std::optional<int> CdTextLanguageCode(std::string_view name);

} // namespace dm

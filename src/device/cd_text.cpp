// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/cd_text.h"

#include <array>
#include <utility>

namespace dm {

namespace {

// Lookups over decoded CD-Text blocks, all resting on one test: an entry counts as text when it
// has a title or a performer, so a songwriter alone leaves a block empty. Both block searches skip
// such blocks, and CdText::Empty asks the picker, so it agrees with what the player would show.
bool HasText(const CdTextEntry& e) { return !e.title.empty() || !e.performer.empty(); }

} // namespace

// Past the end it hands out one shared static entry, so the reference stays valid; a real entry's
// reference lasts only while tracks is unchanged.
const CdTextEntry& CdTextBlock::Track(int n) const {
    static const CdTextEntry kNone;
    if (n < 1 || std::size_t(n) > tracks.size())
        return kNone;
    return tracks[std::size_t(n - 1)];
}

bool CdTextBlock::Empty() const {
    if (HasText(disc))
        return false;
    for (const auto& t : tracks)
        if (HasText(t))
            return false;
    return true;
}

bool CdText::Empty() const { return PickCdTextBlock(*this) == nullptr; }

const CdTextBlock* PickCdTextBlock(const CdText& text) {
    const CdTextBlock* first = nullptr;
    for (const auto& b : text.blocks) {
        if (b.Empty())
            continue;
        if (b.language == kCdTextJapanese)
            return &b;
        // Remembered, not returned, because a later block may still be Japanese.
        if (!first)
            first = &b;
    }
    return first;
}

const CdTextBlock* CdTextBlockOfLanguage(const CdText& text, int language) {
    for (const auto& b : text.blocks)
        if (b.language == language && !b.Empty())
            return &b;
    return nullptr;
}

std::optional<int> CdTextLanguageCode(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, int>, 20> kCodes = {{
        {"ja", 0x69}, {"en", 0x09}, {"de", 0x08}, {"fr", 0x0F}, {"es", 0x0A}, {"it", 0x15}, {"nl", 0x1D},
        {"pt", 0x21}, {"sv", 0x28}, {"da", 0x07}, {"fi", 0x27}, {"no", 0x1E}, {"pl", 0x20}, {"cs", 0x06},
        {"hu", 0x1B}, {"el", 0x70}, {"ru", 0x56}, {"ko", 0x65}, {"zh", 0x75}, {"ca", 0x03},
    }};
    for (const auto& [n, code] : kCodes)
        if (n == name)
            return code;
    return std::nullopt;
}

} // namespace dm

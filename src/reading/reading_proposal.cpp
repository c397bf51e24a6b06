// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/reading_proposal.h"

#include "core/known_readings.h"
#include "core/records.h"
#include "core/sjis.h"
#include "reading/half_width_kana.h"
#include "reading/romanised_name.h"

#include <algorithm>

namespace dm {

namespace {

bool IsVoicingMark(unsigned char sjis) { return sjis == 0xDE || sjis == 0xDF; }

// How many of the analyser's readings a romanised sort name is matched
// against: the right one of a name is almost always among the first few.
constexpr std::size_t kSortNameCandidates = 16;

} // namespace

std::string FitReading(std::string_view halfWidthUtf8, std::size_t maxChars) {
    // Half-width katakana and ASCII are one byte each in Shift-JIS.
    std::string bytes = Utf8ToSjis(halfWidthUtf8);
    if (bytes.size() <= maxChars)
        return bytes;
    std::size_t cut = maxChars;
    if (cut > 0 && IsVoicingMark(static_cast<unsigned char>(bytes[cut])))
        --cut;
    bytes.resize(cut);
    return bytes;
}

std::string ProposeReading(const ReadingAnalyser& analyser, std::string_view utf8) {
    return FitReading(analyser.WholeReading(utf8));
}

std::string ProposeReadingForField(const ReadingAnalyser& analyser, std::string_view sjis) {
    return ProposeReading(analyser, SjisToUtf8(sjis));
}

std::string ProposeArtistReading(const ReadingAnalyser& analyser, std::string_view artistUtf8,
                                 std::string_view sortNameUtf8) {
    if (const auto fromSortName = ReadingFromSortName(sortNameUtf8))
        return *fromSortName;
    // A romanised sort name picks among the analyser's likeliest readings
    // the one it spells; a given name has several and the first is often
    // another person's.
    if (const auto keys = RomanisedKeys(sortNameUtf8); !keys.empty())
        for (const std::string& reading : analyser.CandidateReadings(artistUtf8, kSortNameCandidates))
            if (std::find(keys.begin(), keys.end(), ReadingKey(reading)) != keys.end())
                return FitReading(reading);
    return ProposeReading(analyser, artistUtf8);
}

std::optional<std::string> ReadingFromSortName(std::string_view utf8SortName) {
    if (!IsKanaName(utf8SortName))
        return std::nullopt;
    std::string reading = FitReading(HalfWidthReading(utf8SortName));
    if (reading.empty())
        return std::nullopt;
    return reading;
}

} // namespace dm

namespace dm {

void ProposeMissingReadings(const ReadingAnalyser& analyser, AlbumRecord& album, std::string_view artistSortNameUtf8,
                            const KnownArtistReadings* known) {
    if (album.Foreign != 0)
        return;
    if (album.TitleReading.empty() && !album.Title.empty())
        album.TitleReading = ProposeReadingForField(analyser, album.Title.View());
    if (album.ArtistReading.empty() && !album.Artist.empty()) {
        const std::string_view ours = known ? known->Find(album.Artist.View()) : std::string_view();
        if (!ours.empty()) {
            album.ArtistReading = ours;
            return;
        }
        album.ArtistReading = ProposeArtistReading(analyser, SjisToUtf8(album.Artist.View()), artistSortNameUtf8);
    }
}

} // namespace dm

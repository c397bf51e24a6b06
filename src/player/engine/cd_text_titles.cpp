// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/engine/cd_text_titles.h"

#include "core/sjis.h"

namespace dm {

namespace {

// Outside text: what Shift-JIS cannot hold shows as the geta mark.
template <typename Field>
std::string Store(Field& field, const std::string& utf8) {
    // Cut after the conversion, because the field's limit counts Shift-JIS bytes, not characters.
    // The text is read back from the field, so the caller gets what was really stored.
    const std::string sjis = Utf8ToSjisGeta(utf8);
    field = CutSjis(sjis, sizeof field.bytes);
    return field.Str();
}

} // namespace

CdTextTitles ApplyCdTextTitles(const CdText& text, AlbumRecord& album, TrackList& tracks) {
    CdTextTitles taken;
    const CdTextBlock* block = PickCdTextBlock(text);
    if (!block)
        return taken;
    taken.found = true;
    if (!block->disc.title.empty())
        taken.title = Store(album.Title, block->disc.title);
    if (!block->disc.performer.empty()) {
        taken.artist = Store(album.Artist, block->disc.performer);
        // The first other block with a different, non-empty performer wins; the comparison is made
        // on the text before its conversion to Shift-JIS.
        for (const CdTextBlock& other : text.blocks)
            if (&other != block && !other.disc.performer.empty() && other.disc.performer != block->disc.performer) {
                taken.artistElsewhere = other.disc.performer;
                break;
            }
    }
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const CdTextEntry& e = block->Track(int(i + 1));
        if (!e.title.empty())
            Store(tracks[i].Title, e.title);
        // A performer equal to the disc's leaves SubArtist as it was, so only guests and
        // compilation artists show on the track.
        if (!e.performer.empty() && e.performer != block->disc.performer)
            Store(tracks[i].SubArtist, e.performer);
    }
    return taken;
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/list/list_commands.h"

#include "core/collection_store.h"
#include "core/sjis.h"
#include "core/text_rules.h"

#include <array>
#include <utility>

namespace dm {

// Maps categories, turns a stored album into a Japanese one, and completes web addresses. The
// album change runs read, edit, write on a single header record, with the category mapping as one
// of its edits; a player's copy of the same disc follows last.
std::string JapaneseCategoryFor(std::string_view westernCategory) {
    static const std::array<std::pair<const char*, const char*>, 8> kMap = {{
        {"rock", "ﾛｯｸ"},
        {"blues", "ﾌﾞﾙｰｽ"},
        {"jazz", "ｼﾞｬｽﾞ"},
        {"folk", "ﾌｫｰｸ"},
        {"classical", "ｸﾗｼｯｸ"},
        {"soundtrack", "ｻｳﾝﾄﾞﾄﾗｯｸ"},
        {"reggae", "ﾎﾟｯﾌﾟｽ"},
        {"newage", "ﾎﾟｯﾌﾟｽ"},
    }};
    // Trimmed and lowered first, so " Rock " matches "rock"; the map's keys must therefore stay
    // lower case.
    const std::string key = AsciiLower(Trim(westernCategory));
    for (const auto& [western, japanese] : kMap)
        if (key == western)
            return Sjis(japanese);
    return Sjis("その他");
}

bool ChangeToJapanese(const std::string& folder, const std::string& fileName, AlbumRecord* playerAlbum) {
    if (!IsSafeBaseName(fileName))
        return false;
    AlbumRecord a = EmptyAlbum();
    a.FileName.Set(fileName);
    if (!ReadAlbumHeader(folder, a))
        return false;
    // Cut on a character boundary: half a double-byte character would be
    // a broken reading.
    a.TitleReading.Set(CutSjis(a.Title.View(), 8));
    a.ArtistReading.Set(CutSjis(a.Artist.View(), 8));
    // The mapping returns a string of its own, so the old category has been read before Set
    // replaces it.
    a.Category.Set(JapaneseCategoryFor(a.Category.View()));
    a.Foreign = 0;
    if (a.Sending == ssUnsent)
        a.Sending = ssIncomplete;
    const bool written = WriteAlbum(folder, a, {}, false, false);
    // The player's copy changes only after a successful write, so it never shows an edit the disk
    // did not get. Only the edited fields are copied; the rest of the player's record stays.
    if (written && playerAlbum != nullptr && playerAlbum->DiscID == a.DiscID) {
        playerAlbum->TitleReading = a.TitleReading;
        playerAlbum->ArtistReading = a.ArtistReading;
        playerAlbum->Category = a.Category;
        playerAlbum->Foreign = 0;
        playerAlbum->Sending = a.Sending;
    }
    return written;
}

std::string HomePageAddress(std::string_view urlCell) {
    const std::string_view url = Trim(urlCell);
    if (url.empty())
        return {};
    // For a text shorter than four bytes substr gives what there is, which cannot match, so the
    // prefix is added.
    if (AsciiLower(url.substr(0, 4)) == "http")
        return std::string(url);
    return "http://" + std::string(url);
}

} // namespace dm

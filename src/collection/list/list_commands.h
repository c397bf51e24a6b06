// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Commands of the collection list that change stored albums or prepare an
// address, apart from the window that asks for them.
#include "core/records.h"

#include <string>
#include <string_view>

namespace dm {

// The Japanese category a Western one becomes (Shift-JIS): "rock" ﾛｯｸ,
// "blues" ﾌﾞﾙｰｽ, "jazz" ｼﾞｬｽﾞ, "folk" ﾌｫｰｸ, "classical" ｸﾗｼｯｸ,
// "soundtrack" ｻｳﾝﾄﾞﾄﾗｯｸ, "reggae" and "newage" ﾎﾟｯﾌﾟｽ, else その他.
std::string JapaneseCategoryFor(std::string_view westernCategory);

// "邦盤に変更": reads folder + fileName's header, makes it a Japanese album
// (readings from the first 8 bytes of title and artist, the category
// mapped, Foreign 0, an unsent album back to 0) and writes the header only.
// `playerAlbum` (may be null) gets the same when it is that disc. False
// when the header could not be read or written.
bool ChangeToJapanese(const std::string& folder, const std::string& fileName, AlbumRecord* playerAlbum);

// The address an album home page opens: the cell trimmed, "http://" put in
// front unless it begins with "http" in any case. Empty for an empty cell.
std::string HomePageAddress(std::string_view urlCell);

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four kinds of collection list and what each one selects and says.
#include "core/folder_use.h"
#include "core/records.h"

namespace dm {

enum ListKind : int {
    kNoList = 0,
    kJapaneseList = 1, // collection, Japanese albums
    kWesternList = 2, // collection, Western albums
    kAllList = 3, // collection, every album
    kDcdbList = 4, // DCDB local store
};

constexpr bool IsListKind(int kind) { return kind >= kJapaneseList && kind <= kDcdbList; }
constexpr bool IsCollectionKind(int kind) { return kind >= kJapaneseList && kind <= kAllList; }
// The DCDB local store is only ever read.
constexpr FolderUse FolderUseOf(int kind) { return kind == kDcdbList ? FolderUse::ReadOnly : FolderUse::Collection; }

// Whether a list of `kind` shows the album. A DCDB record lying in the
// collection folder is never listed with the collection.
bool KindAccepts(int kind, const AlbumRecord& album);
// The same from the two fields it looks at.
bool KindAccepts(int kind, int32_t dcdbEntry, int foreign);

// Texts in UTF-8 for the window and the tool.
const char* KindCaption(int kind); // "蔵書録一覧" / "ＤＣＤＢローカル一覧"
const char* KindTitle(int kind); // "邦盤", "洋盤", "全て", "DCDBﾛｰｶﾙ"
const char* KindNoAlbumsMessage(int kind); // the folder holds no album at all
const char* NoMatchMessage(); // albums, but none of this kind

} // namespace dm

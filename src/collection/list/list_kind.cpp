// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/list/list_kind.h"

namespace dm {

// Decides from two album fields whether a list kind shows an album, and supplies the texts for
// each kind. The record form hands its fields to the other overload, so the rule stands in one
// place.
bool KindAccepts(int kind, const AlbumRecord& album) { return KindAccepts(kind, album.DcdbEntry, album.Foreign); }

bool KindAccepts(int kind, int32_t dcdb, int foreign) {
    switch (kind) {
    case kJapaneseList: return dcdb == 0 && foreign == 0;
    case kWesternList: return dcdb == 0 && foreign == 1;
    // Foreign is not looked at: an album with Foreign 2 would appear here but in neither the
    // Japanese nor the Western list.
    case kAllList: return dcdb == 0;
    case kDcdbList: return dcdb == 1;
    default: return false;
    }
}

const char* KindCaption(int kind) { return kind == kDcdbList ? "ＤＣＤＢローカル一覧" : "蔵書録一覧"; }

const char* KindTitle(int kind) {
    switch (kind) {
    case kJapaneseList: return "邦盤";
    case kWesternList: return "洋盤";
    case kAllList: return "全て";
    case kDcdbList: return "DCDBﾛｰｶﾙ";
    default: return "";
    }
}

const char* KindNoAlbumsMessage(int kind) {
    return kind == kDcdbList ? "ＤＣＤＢローカルデータが見つかりません。" : "蔵書録には１枚も登録されていません。";
}

const char* NoMatchMessage() { return "該当するものが見つかりませんでした。"; }

} // namespace dm

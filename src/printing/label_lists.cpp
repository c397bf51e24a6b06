// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/label_lists.h"

#include "core/sjis.h"

#include <cstdio>

namespace dm {
namespace {

// Holds the label window's rows in one vector per list and carries out the edit commands on them,
// with Valid guarding row indexes and Full guarding room in the target. Remove keeps a copy of the
// row it takes out, and PasteDeleted can insert that copy repeatedly until OpenWith, Clear or
// MoveToOtherSide turns pasting off; the next Remove turns it on again. Totals are parsed from
// each row's length text on every call, so there is no stored sum to keep in step.
int TwoDigits(const std::string& s, std::size_t at) {
    if (s.size() < at + 1)
        return 0;
    std::string part = s.substr(at, 2);
    std::size_t i = 0;
    while (i < part.size() && part[i] == ' ')
        ++i;
    if (i == part.size())
        return 0;
    int v = 0;
    for (; i < part.size(); ++i) {
        if (part[i] < '0' || part[i] > '9')
            return 0;
        v = v * 10 + (part[i] - '0');
    }
    return v;
}

} // namespace

// The full-width colon takes two bytes in Shift-JIS, so the seconds start at byte 4: "03：25" gives
// 3 * 60 + 25 = 205. The parts are read separately, so a bad one leaves the other counted.
int LengthSeconds(const std::string& length) { return TwoDigits(length, 0) * 60 + TwoDigits(length, 4); }

std::vector<LabelList> LabelLists::Shown() const {
    if (m_kind == LabelKind::Md)
        return {LabelList::Md};
    return {LabelList::SideA, LabelList::SideB};
}

// Replaces what the list held, without checking the limit. An overlong list stays as it is and
// counts as full, since Full compares with >=.
void LabelLists::OpenWith(LabelList list, std::vector<TrackRow> rows) {
    Mut(list) = std::move(rows);
    m_pasteEnabled = false;
}

void LabelLists::EditRow(LabelList list, int index, const std::string& title, const std::string& remarks) {
    if (!Valid(list, index))
        return;
    auto& row = Mut(list)[std::size_t(index)];
    row.title = title;
    row.subArtist = remarks;
}

int LabelLists::Remove(LabelList list, int index) {
    if (!Valid(list, index))
        return -1;
    auto& v = Mut(list);
    m_deleted = v[std::size_t(index)];
    m_pasteEnabled = true;
    v.erase(v.begin() + index);
    if (v.empty())
        return -1;
    // Of five rows, removing index 1 selects 1 again, while removing index 4 selects 3.
    return index < int(v.size()) ? index : int(v.size()) - 1;
}

bool LabelLists::PasteDeleted(LabelList list, int before) {
    if (!CanPaste() || Full(list))
        return false;
    auto& v = Mut(list);
    // An index that names no row, -1 included, means the end.
    const int at = Valid(list, before) ? before : int(v.size());
    v.insert(v.begin() + at, *m_deleted);
    return true;
}

void LabelLists::Clear(LabelList list) {
    Mut(list).clear();
    m_pasteEnabled = false;
}

bool LabelLists::MoveToOtherSide(LabelList list, int index) {
    if (list == LabelList::Md || !Valid(list, index))
        return false;
    const LabelList other = list == LabelList::SideA ? LabelList::SideB : LabelList::SideA;
    if (Full(other))
        return false;
    auto& v = Mut(list);
    // The two sides are separate vectors, so growing the other one leaves `v` valid.
    Mut(other).push_back(v[std::size_t(index)]);
    v.erase(v.begin() + index);
    m_pasteEnabled = false;
    return true;
}

int LabelLists::MoveRow(LabelList from, int index, LabelList to, int before) {
    if (!Valid(from, index))
        return -1;
    // A move within one list leaves its count unchanged, so only a move between lists needs room.
    if (from != to && Full(to))
        return -1;
    auto& src = Mut(from);
    // Has to be a copy, because the erase below would invalidate a reference.
    const TrackRow row = src[std::size_t(index)];
    src.erase(src.begin() + index);
    auto& dst = Mut(to);
    int at = before < 0 || before > int(dst.size()) ? int(dst.size()) : before;
    // The row taken out above the target shifts it up by one.
    if (from == to && before >= 0 && index < before)
        --at;
    dst.insert(dst.begin() + at, row);
    return at;
}

int LabelLists::InsertRows(LabelList list, int before, const std::vector<TrackRow>& rows) {
    auto& v = Mut(list);
    int at = before < 0 || before > int(v.size()) ? int(v.size()) : before;
    int added = 0;
    for (const auto& row : rows) {
        if (Full(list))
            break;
        // Advancing `at` keeps the incoming rows in their order. An MD list of 16 takes two more
        // and the loop then stops.
        v.insert(v.begin() + at++, row);
        ++added;
    }
    return added;
}

std::string LabelLists::Position(int index) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2d", index + 1);
    return buf;
}

std::string LabelLists::EditCaption(LabelList list, int index) {
    switch (list) {
    case LabelList::SideA: return Sjis("Ａ-") + Position(index);
    case LabelList::SideB: return Sjis("Ｂ-") + Position(index);
    default: return Position(index);
    }
}

int LabelLists::TotalSeconds(LabelList list) const {
    int sum = 0;
    for (const auto& r : Rows(list))
        sum += LengthSeconds(r.length);
    return sum;
}

std::string LabelLists::TotalText(LabelList list) const { return FormatMinSec(TotalSeconds(list)); }

} // namespace dm

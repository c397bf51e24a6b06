// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/program_list.h"

#include "core/sjis.h"
#include "core/track_row.h"

#include <algorithm>
#include <cstdio>

namespace dm {

// Holds the editable playlist as display rows built from the album's tracks. Load turns a stored
// block into rows, the editing commands rearrange them, and ToBlock turns them back into bytes.
// Row indexes count from 0, track numbers and block entries from 1. Edits set the changed flag;
// Load and ClearChanged reset it, while ToBlock leaves it alone.
ProgramList::ProgramList(TrackList tracks) : m_tracks(std::move(tracks)) {}

ProgramRow ProgramList::RowFor(int track) const {
    ProgramRow row;
    row.track = track;
    // Track numbers start at 1, so track 1 is m_tracks[0]. For a number outside the album, seconds
    // stays 0 and known stays false.
    if (track >= 1 && track <= TrackCount()) {
        const TrackRecord& t = m_tracks[std::size_t(track - 1)];
        row.title = t.Title.Str();
        const int64_t seconds = RoundedSeconds(t.Length);
        row.seconds = int(seconds);
        row.length = FormatMinSec(row.seconds);
        row.known = true;
    } else {
        row.title = Sjis("（不明なトラック）");
        row.length = Sjis("--：--");
    }
    return row;
}

void ProgramList::Load(const ProgramBlock& block) {
    m_rows.clear();
    for (int k = 1; k <= block.Count(); ++k)
        m_rows.push_back(RowFor(block.Entry(k)));
    m_changed = false;
}

bool ProgramList::Append(int track) { return Insert(track, size()); }

bool ProgramList::AppendAll() {
    bool any = false;
    // Append stands left of || so that it still runs once `any` is true; the other way round, only
    // the first track would be added.
    for (int t = 1; t <= TrackCount() && !Full(); ++t)
        any = Append(t) || any;
    return any;
}

bool ProgramList::Insert(int track, int before) {
    if (Full() || track < 1 || track > TrackCount())
        return false;
    before = std::clamp(before, 0, size());
    m_rows.insert(m_rows.begin() + before, RowFor(track));
    m_changed = true;
    return true;
}

int ProgramList::Move(int from, int before) {
    if (from < 0 || from >= size())
        return -1;
    before = std::clamp(before, 0, size());
    // Removing the row first shifts the rows after it up by one.
    const int to = before > from ? before - 1 : before;
    // With from 1 and before 4, `to` is 3: A B C D E becomes A C D B E. Dropping a row just before
    // or just after itself gives to == from, which returns the index without marking a change.
    if (to != from) {
        ProgramRow row = m_rows[std::size_t(from)];
        m_rows.erase(m_rows.begin() + from);
        m_rows.insert(m_rows.begin() + to, std::move(row));
        m_changed = true;
    }
    return to;
}

int ProgramList::Up(int row) {
    if (row < 1 || row >= size())
        return -1;
    std::swap(m_rows[std::size_t(row)], m_rows[std::size_t(row - 1)]);
    m_changed = true;
    return row - 1;
}

int ProgramList::Down(int row) {
    if (row < 0 || row + 1 >= size())
        return -1;
    std::swap(m_rows[std::size_t(row)], m_rows[std::size_t(row + 1)]);
    m_changed = true;
    return row + 1;
}

int ProgramList::Delete(int row) {
    if (row < 0 || row >= size())
        return -1;
    m_rows.erase(m_rows.begin() + row);
    m_changed = true;
    // Deleting row 4 of five gives min(4, 3) = 3, the new last row; deleting the only row gives
    // min(0, -1) = -1.
    return std::min(row, size() - 1);
}

bool ProgramList::DeleteAll() {
    if (m_rows.empty())
        return false;
    m_rows.clear();
    m_changed = true;
    return true;
}

std::string ProgramList::TotalText() const {
    if (m_rows.empty())
        return {};
    int total = 0;
    // Unknown rows add 0, so the total covers only tracks the album has.
    for (const ProgramRow& r : m_rows)
        total += r.seconds;
    return FormatMinSec(total);
}

ProgramBlock ProgramList::ToBlock(const ProgramBlock& previous) const {
    ProgramBlock block = previous;
    // Byte 0 is the count and entry k sits at byte k: rows with tracks 5, 2, 9 give 3, 5, 2, 9.
    block.bytes[0] = uint8_t(size());
    for (int k = 1; k <= size(); ++k)
        block.bytes[std::size_t(k)] = uint8_t(m_rows[std::size_t(k - 1)].track);
    return block;
}

} // namespace dm

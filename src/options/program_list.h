// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ProgramList: the rows of the playlist editor's program list and its
// editing commands, apart from the widgets. At most 99 entries, the size
// of the program block.
#include "core/records.h"
#include "player/engine/player_state.h"

#include <string>
#include <vector>

namespace dm {

struct ProgramRow {
    int track = 0; // the entry as stored (the "Tr" column)
    std::string title; // "曲名", Shift-JIS
    std::string length; // "長さ", "%.2d：%.2d" Shift-JIS
    int seconds = 0; // what the row adds to the total
    bool known = false; // the album has that track
};

class ProgramList {
public:
    static constexpr int kMaxEntries = 99;

    // `tracks`: the album's track records (the source list), in order.
    explicit ProgramList(TrackList tracks);

    // The rows of a stored block. An entry naming no track of the album
    // (0, or past its track count) shows as unknown and stays in the list
    // until it is deleted: Program mode skips it, and saving keeps it, so
    // a playlist outlives a track count that is corrected later.
    void Load(const ProgramBlock& block);

    const std::vector<ProgramRow>& Rows() const { return m_rows; }
    int size() const { return int(m_rows.size()); }
    bool Full() const { return size() >= kMaxEntries; }
    int TrackCount() const { return int(m_tracks.size()); }
    // A row for track t of the album (1..trackCount), or an unknown one.
    ProgramRow RowFor(int track) const;

    bool Changed() const { return m_changed; }
    void ClearChanged() { m_changed = false; }

    // Each returns false, changing nothing, when it does nothing.
    // "１曲送る": appends `track`; nothing when the list is full.
    bool Append(int track);
    // "全曲送る": every track in order, stopping at 99 entries.
    bool AppendAll();
    // A drop from the source list: before row `before` (0-based; size() or
    // more: at the end); refused when the list is full.
    bool Insert(int track, int before);
    // A drag within the program list: row `from` to before row `before`
    // (size() or more: the end). The moved row's new index, or -1.
    int Move(int from, int before);
    // "Up", "Down": exchange with the row above or below; the row now
    // selected, or -1 (the top for Up, the bottom for Down, no row).
    int Up(int row);
    int Down(int row);
    // "Del": the row to select afterwards (the one now at that place, or the
    // new last row; -1 when the list became empty or `row` was none).
    int Delete(int row);
    // "Del All".
    bool DeleteAll();

    // "%.2d：%.2d" of the summed seconds; empty for an empty list.
    std::string TotalText() const;
    // The block to save: `previous` with the count and entries replaced
    // (bytes past the entries are left as they were).
    ProgramBlock ToBlock(const ProgramBlock& previous) const;

private:
    TrackList m_tracks;
    std::vector<ProgramRow> m_rows;
    bool m_changed = false;
};

} // namespace dm

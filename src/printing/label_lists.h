// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The track lists of the label window and what its commands do to them:
// cassette sides A and B, or the one MD list; the one remembered deleted
// row; the limits of dropping, pasting and moving; positions and totals.
#include "core/track_row.h"
#include "printing/label_settings.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dm {

enum class LabelList { SideA = 0, SideB = 1, Md = 2 };

class LabelLists {
public:
    static constexpr int kSideLimit = 24;
    static constexpr int kMdLimit = 18;

    explicit LabelLists(LabelKind kind) : m_kind(kind) {}

    LabelKind Kind() const { return m_kind; }
    // The lists the window shows: A and B, or MD.
    std::vector<LabelList> Shown() const;
    static int Limit(LabelList list) { return list == LabelList::Md ? kMdLimit : kSideLimit; }

    const std::vector<TrackRow>& Rows(LabelList list) const { return m_rows[int(list)]; }
    int Count(LabelList list) const { return int(Rows(list).size()); }
    bool Full(LabelList list) const { return Count(list) >= Limit(list); }

    // Rows arriving as the window opens: appended, not limited.
    void OpenWith(LabelList list, std::vector<TrackRow> rows);

    // "修正": title and remarks written back into the row.
    void EditRow(LabelList list, int index, const std::string& title, const std::string& remarks);
    // "削除": remembers the row and removes it; returns the row to select
    // (the one now at that place, else the new last row), -1 when empty.
    int Remove(LabelList list, int index);
    bool CanPaste() const { return m_pasteEnabled && m_deleted.has_value(); }
    // "削除した曲の貼り付け": before `before`, or at the end for -1.
    // False when the list is full or nothing is remembered.
    bool PasteDeleted(LabelList list, int before);
    // "全て削除".
    void Clear(LabelList list);
    // "Ｂ面へ移動" / "Ａ面へ移動": false when the other side is full.
    bool MoveToOtherSide(LabelList list, int index);
    // A row dragged within a list or between the sides: inserted before
    // `before` (-1: at the end) and removed from where it was. Returns
    // the row's new index, or -1 when the target list is full.
    int MoveRow(LabelList from, int index, LabelList to, int before);
    // Rows dragged in from another window's track list, inserted before
    // `before` (-1: at the end) while the list has room. Returns how many
    // went in; 0 when the list was full.
    int InsertRows(LabelList list, int before, const std::vector<TrackRow>& rows);

    // Column 0: "%.2d" of index + 1.
    static std::string Position(int index);
    // The edit strip's number: "Ａ-", "Ｂ-" or nothing, then the position.
    static std::string EditCaption(LabelList list, int index);
    // Sum of the rows' lengths in seconds.
    int TotalSeconds(LabelList list) const;
    // "%.2d：%.2d" of the total, Shift-JIS.
    std::string TotalText(LabelList list) const;
    // The MD total is drawn in red beyond 74 minutes.
    static bool OverMdLength(int seconds) { return seconds >= 4441; }

private:
    std::vector<TrackRow>& Mut(LabelList list) { return m_rows[int(list)]; }
    bool Valid(LabelList list, int index) const { return index >= 0 && index < Count(list); }

    LabelKind m_kind;
    std::array<std::vector<TrackRow>, 3> m_rows;
    std::optional<TrackRow> m_deleted;
    bool m_pasteEnabled = false;
};

// Seconds of a "%.2d：%.2d" length: minutes from its first two bytes,
// seconds from its fifth and sixth; an unreadable part counts 0.
int LengthSeconds(const std::string& length);

} // namespace dm

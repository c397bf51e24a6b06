// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard walk, track editing, the list's mouse press and moving titles.
#include "collection/editor/album_editor.h"

namespace dm {

namespace {

// The walk over the album fields; the two track edits are handled apart.
Field NextField(Field from, bool western) {
    // Western albums skip both reading fields: Title, Artist, Category. Japanese ones go Title,
    // TitleReading, Artist, ArtistReading, Category. Url leads into the track edits.
    switch (from) {
    case Field::Title: return western ? Field::Artist : Field::TitleReading;
    case Field::TitleReading: return Field::Artist;
    case Field::Artist: return western ? Field::Category : Field::ArtistReading;
    case Field::ArtistReading: return Field::Category;
    case Field::Category: return Field::ReleaseYear;
    case Field::ReleaseYear: return Field::Location;
    case Field::Location: return Field::Label;
    case Field::Label: return Field::Remarks;
    case Field::Remarks: return Field::Url;
    case Field::Url: return Field::TrackTitle;
    default: return from;
    }
}

// Mirrors NextField and must change together with it. Title is its own predecessor, so Up stops
// there.
Field PreviousField(Field from, bool western) {
    switch (from) {
    case Field::Title: return Field::Title;
    case Field::TitleReading: return Field::Title;
    case Field::Artist: return western ? Field::Title : Field::TitleReading;
    case Field::ArtistReading: return Field::Artist;
    case Field::Category: return western ? Field::Artist : Field::ArtistReading;
    case Field::ReleaseYear: return Field::Category;
    case Field::Location: return Field::ReleaseYear;
    case Field::Label: return Field::Location;
    case Field::Remarks: return Field::Label;
    case Field::Url: return Field::Remarks;
    default: return from;
    }
}

} // namespace

// TrackNo counts from 1, so with 12 rows track 12 is the last and 11 is not. Having no track also
// counts as last, which keeps KeyDown from stepping on.
bool AlbumEditor::IsLastTrack() const {
    return m_scratch.TrackNo == kNoTrack || int(m_scratch.TrackNo) >= int(m_rows.size());
}

// Loads a row into the track edits, replacing their text, so anything uncommitted is lost;
// ListPressed commits both edits first. A row out of range changes nothing.
void AlbumEditor::MakeCurrent(int row) {
    if (row < 0 || row >= int(m_rows.size()))
        return;
    m_selectedRow = row;
    m_scratch = m_tracks[std::size_t(row)];
    m_scratch.TrackNo = uint8_t(row + 1);
    // The rows hold edits that m_tracks receives only on saving, so they override the copied
    // texts.
    m_scratch.Title = m_rows[std::size_t(row)].title;
    m_scratch.SubArtist = m_rows[std::size_t(row)].subArtist;
    m_text[int(Field::TrackTitle)] = m_rows[std::size_t(row)].title;
    m_text[int(Field::SubArtist)] = m_rows[std::size_t(row)].subArtist;
}

// Writes to the row and the scratch track, not to m_tracks. The early return matters because
// TrackNo - 1 is used as the row index.
void AlbumEditor::CommitTitle() {
    if (m_scratch.TrackNo == kNoTrack)
        return;
    const std::string& text = m_text[int(Field::TrackTitle)];
    m_rows[std::size_t(m_scratch.TrackNo - 1)].title = text;
    m_scratch.Title = text;
}

void AlbumEditor::CommitSubArtist() {
    if (m_scratch.TrackNo == kNoTrack)
        return;
    const std::string& text = m_text[int(Field::SubArtist)];
    m_rows[std::size_t(m_scratch.TrackNo - 1)].subArtist = text;
    m_scratch.SubArtist = text;
}

// Collects distinct locations by exact comparison. A new one is appended and selected; an empty or
// known one leaves list and index alone.
void AlbumEditor::AddKeepText() {
    const std::string& text = m_text[int(Field::Location)];
    if (text.empty())
        return;
    for (const std::string& item : m_keepItems) {
        if (item == text)
            return;
    }
    m_keepItems.push_back(text);
    m_keepIndex = int(m_keepItems.size()) - 1;
}

// Returns true when the key was used for the walk. Other keys return false, but in the track edits
// they mark the album modified.
bool AlbumEditor::KeyDown(Field from, EditorKey key) {
    if (key == EditorKey::Other) {
        if (from == Field::TrackTitle || from == Field::SubArtist)
            SetModified(true);
        return false;
    }
    // Enter and Down both walk forward.
    const bool forward = key != EditorKey::Up;
    const bool western = IsWestern();

    if (from == Field::TrackTitle) {
        CommitTitle();
        if (forward) {
            SetFocus(Field::SubArtist);
        } else if (m_scratch.TrackNo != kNoTrack && m_scratch.TrackNo > 1) {
            // TrackNo is 1-based and rows 0-based: from track 5 this selects row 3, which is track
            // 4.
            MakeCurrent(m_scratch.TrackNo - 2);
            SetFocus(Field::SubArtist);
        } else {
            SetFocus(Field::Url);
        }
        // The commit may have filled or emptied a title, so readiness is judged again, which also
        // updates the album's Sending state.
        m_sendEnabled = IsEditorReady();
        return true;
    }
    if (from == Field::SubArtist) {
        CommitSubArtist();
        if (!forward) {
            SetFocus(Field::TrackTitle);
        } else if (!IsLastTrack()) {
            MakeCurrent(m_scratch.TrackNo); // row index of the next track
            SetFocus(Field::TrackTitle);
        } else {
            SetFocus(Field::SubArtist); // the last track: stays
        }
        m_sendEnabled = IsEditorReady();
        return true;
    }
    // Relies on the enum order, with Title first and Url last among the album fields.
    if (int(from) >= int(Field::Title) && int(from) <= int(Field::Url)) {
        if (from == Field::Location)
            AddKeepText();
        SetFocus(forward ? NextField(from, western) : PreviousField(from, western));
        return true;
    }
    return false;
}

void AlbumEditor::ListPressed(int row, bool leftButton) {
    // Both edits belong to the track still current, so they are stored before MakeCurrent replaces
    // them.
    CommitTitle();
    CommitSubArtist();
    if (row >= 0 && row < int(m_rows.size())) {
        MakeCurrent(row);
        if (leftButton)
            SetFocus(Field::TrackTitle);
    } else if (m_scratch.TrackNo != kNoTrack) {
        // A press outside the rows puts the selection back on the track being edited.
        m_selectedRow = m_scratch.TrackNo - 1;
    }
    m_sendEnabled = IsEditorReady();
}

// Swaps the selected row's texts with its neighbour's. Only the sign of delta counts, so -5 moves
// up one row and 0 moves down one.
void AlbumEditor::MoveTitle(int delta) {
    const int from = m_selectedRow;
    const int to = from + (delta < 0 ? -1 : 1);
    // With nothing selected, from is -1 and a downward move gives 0, so from needs its own test.
    if (from < 0 || to < 0 || to >= int(m_rows.size()))
        return;
    // Only the texts trade places; the tracks' other data stays at its position.
    std::swap(m_rows[std::size_t(from)].title, m_rows[std::size_t(to)].title);
    std::swap(m_rows[std::size_t(from)].subArtist, m_rows[std::size_t(to)].subArtist);
    // The selection follows the moved title, so repeated calls carry it further.
    MakeCurrent(to);
    SetFocus(Field::TrackTitle);
    SetModified(true);
    m_sendEnabled = IsEditorReady();
}

} // namespace dm

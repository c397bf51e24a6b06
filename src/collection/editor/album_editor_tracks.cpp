// The keyboard walk, track editing, the list's mouse press and moving titles.
#include "collection/editor/album_editor.h"

namespace dm {

namespace {

// The walk over the album fields; the two track edits are handled apart.
Ctl NextField(Ctl from, bool western) {
    switch (from) {
    case Ctl::EdtAlbum: return western ? Ctl::CboArtist : Ctl::EdtAlbumY;
    case Ctl::EdtAlbumY: return Ctl::CboArtist;
    case Ctl::CboArtist: return western ? Ctl::CboCategory : Ctl::EdtArtistY;
    case Ctl::EdtArtistY: return Ctl::CboCategory;
    case Ctl::CboCategory: return Ctl::EdtYear;
    case Ctl::EdtYear: return Ctl::CboKeep;
    case Ctl::CboKeep: return Ctl::EdtProduct;
    case Ctl::EdtProduct: return Ctl::EdtComment;
    case Ctl::EdtComment: return Ctl::EdtUrl;
    case Ctl::EdtUrl: return Ctl::EdtTitle;
    default: return from;
    }
}

Ctl PreviousField(Ctl from, bool western) {
    switch (from) {
    case Ctl::EdtAlbum: return Ctl::EdtAlbum;
    case Ctl::EdtAlbumY: return Ctl::EdtAlbum;
    case Ctl::CboArtist: return western ? Ctl::EdtAlbum : Ctl::EdtAlbumY;
    case Ctl::EdtArtistY: return Ctl::CboArtist;
    case Ctl::CboCategory: return western ? Ctl::CboArtist : Ctl::EdtArtistY;
    case Ctl::EdtYear: return Ctl::CboCategory;
    case Ctl::CboKeep: return Ctl::EdtYear;
    case Ctl::EdtProduct: return Ctl::CboKeep;
    case Ctl::EdtComment: return Ctl::EdtProduct;
    case Ctl::EdtUrl: return Ctl::EdtComment;
    default: return from;
    }
}

} // namespace

bool AlbumEditor::isLastTrack() const {
    return m_scratch.TrackNo == kNoTrack || int(m_scratch.TrackNo) >= int(m_rows.size());
}

void AlbumEditor::makeCurrent(int row) {
    if (row < 0 || row >= int(m_rows.size()))
        return;
    m_selectedRow = row;
    m_scratch = m_tracks[std::size_t(row)];
    m_scratch.TrackNo = uint8_t(row + 1);
    m_scratch.Title = m_rows[std::size_t(row)].title;
    m_scratch.SubArtist = m_rows[std::size_t(row)].subArtist;
    m_text[int(Ctl::EdtTitle)] = m_rows[std::size_t(row)].title;
    m_text[int(Ctl::EdtSubArtist)] = m_rows[std::size_t(row)].subArtist;
}

void AlbumEditor::commitTitle() {
    if (m_scratch.TrackNo == kNoTrack)
        return;
    const std::string& text = m_text[int(Ctl::EdtTitle)];
    m_rows[std::size_t(m_scratch.TrackNo - 1)].title = text;
    m_scratch.Title = text;
}

void AlbumEditor::commitSubArtist() {
    if (m_scratch.TrackNo == kNoTrack)
        return;
    const std::string& text = m_text[int(Ctl::EdtSubArtist)];
    m_rows[std::size_t(m_scratch.TrackNo - 1)].subArtist = text;
    m_scratch.SubArtist = text;
}

void AlbumEditor::addKeepText() {
    const std::string& text = m_text[int(Ctl::CboKeep)];
    if (text.empty())
        return;
    for (const std::string& item : m_keepItems) {
        if (item == text)
            return;
    }
    m_keepItems.push_back(text);
    m_keepIndex = int(m_keepItems.size()) - 1;
}

bool AlbumEditor::KeyDown(Ctl from, EditorKey key) {
    if (key == EditorKey::Other) {
        if (from == Ctl::EdtTitle || from == Ctl::EdtSubArtist)
            setModified(true);
        return false;
    }
    const bool forward = key != EditorKey::Up;
    const bool western = IsWestern();

    if (from == Ctl::EdtTitle) {
        commitTitle();
        if (forward) {
            setFocus(Ctl::EdtSubArtist);
        } else if (m_scratch.TrackNo != kNoTrack && m_scratch.TrackNo > 1) {
            makeCurrent(m_scratch.TrackNo - 2);
            setFocus(Ctl::EdtSubArtist);
        } else {
            setFocus(Ctl::EdtUrl);
        }
        m_sendEnabled = IsEditorReady();
        return true;
    }
    if (from == Ctl::EdtSubArtist) {
        commitSubArtist();
        if (!forward) {
            setFocus(Ctl::EdtTitle);
        } else if (!isLastTrack()) {
            makeCurrent(m_scratch.TrackNo); // row index of the next track
            setFocus(Ctl::EdtTitle);
        } else {
            setFocus(Ctl::EdtSubArtist); // the last track: stays
        }
        m_sendEnabled = IsEditorReady();
        return true;
    }
    if (int(from) >= int(Ctl::EdtAlbum) && int(from) <= int(Ctl::EdtUrl)) {
        if (from == Ctl::CboKeep)
            addKeepText();
        setFocus(forward ? NextField(from, western) : PreviousField(from, western));
        return true;
    }
    return false;
}

void AlbumEditor::ListPressed(int row, bool leftButton) {
    commitTitle();
    commitSubArtist();
    if (row >= 0 && row < int(m_rows.size())) {
        makeCurrent(row);
        if (leftButton)
            setFocus(Ctl::EdtTitle);
    } else if (m_scratch.TrackNo != kNoTrack) {
        m_selectedRow = m_scratch.TrackNo - 1;
    }
    m_sendEnabled = IsEditorReady();
}

void AlbumEditor::MoveTitle(int delta) {
    const int from = m_selectedRow;
    const int to = from + (delta < 0 ? -1 : 1);
    if (from < 0 || to < 0 || to >= int(m_rows.size()))
        return;
    std::swap(m_rows[std::size_t(from)].title, m_rows[std::size_t(to)].title);
    std::swap(m_rows[std::size_t(from)].subArtist, m_rows[std::size_t(to)].subArtist);
    makeCurrent(to);
    setFocus(Ctl::EdtTitle);
    setModified(true);
    m_sendEnabled = IsEditorReady();
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/editor/album_editor.h"

#include "collection/editor/editor_host.h"
#include "core/categories.h"
#include "core/sjis.h"
#include "core/text_rules.h"

#include <algorithm>

namespace dm {

namespace {

// Keeps the working copy of one album and the state of the controls that edit it. LoadFromPlayer
// and LoadStored both fill the album, its tracks and rows, then the suggestion lists, then the
// control texts, and propose readings last; the order matters, because FillCommon looks up its
// indexes in those lists and resets the flags that proposing sets. Shown then selects the first
// track and clears the modified flag. SetText, SelectCategory and PickArtist change the control
// texts, not the album's own, then mark the editor modified and recheck whether sending is
// allowed.
int IndexOf(const std::vector<std::string>& items, std::string_view text) {
    const auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : int(it - items.begin());
}

// The collection list shows stored lengths cut to whole seconds.
TrackRow TruncatedRow(const TrackRecord& t) {
    TrackRow row = MakeTrackRow(t);
    const int32_t ms = t.Length;
    // Integer division drops the rest: 185999 ms counts as 185 seconds. A negative length counts
    // as 0.
    row.length = FormatMinSec(ms > 0 ? ms / 1000 : 0);
    return row;
}

} // namespace

AlbumEditor::AlbumEditor(EditorEnv env) : m_env(std::move(env)), m_album(EmptyAlbum()), m_scratch(EmptyTrack()) {
    m_scratch.TrackNo = kNoTrack;
}

// Copies the player's disc into the editor. The identifier, track count and total length are taken
// in each mode; the texts come from the player's album only when correcting, and an added album
// starts from the disc's CD-Text.
void AlbumEditor::LoadFromPlayer(EditorMode mode) {
    m_mode = mode;
    AlbumRecord& current = m_env.host->CurrentAlbum();
    const TrackList& currentTracks = m_env.host->CurrentTracks();

    m_album = EmptyAlbum();
    m_album.DiscID = uint32_t(current.DiscID);
    m_album.TrackCount = current.TrackCount;
    m_album.TotalLength = int32_t(current.TotalLength);
    m_album.DcdbEntry = 0;
    m_onDiscArtist = {};
    // Dropped at each opening, so readings saved since the last one are found when the collection
    // is next asked.
    m_known.reset();
    if (mode == EditorMode::Correct) {
        m_album.Sending = int32_t(current.Sending);
        m_album.Title = current.Title.View();
        m_album.TitleReading = current.TitleReading.View();
        m_album.Artist = current.Artist.View();
        m_album.ArtistReading = current.ArtistReading.View();
        m_album.Category = current.Category.View();
        m_album.ReleaseYear = current.ReleaseYear.View();
        m_album.Location = current.Location.View();
        m_album.Label = current.Label.View();
        m_album.Url = current.Url.View();
        m_album.Remarks = current.Remarks.View();
        m_album.FileName = current.FileName.View();
        m_album.Foreign = current.Foreign;
    } else {
        m_album.Sending = ssIncomplete;
        m_album.Foreign = mode == EditorMode::AddWestern ? 1 : 0;
        // `current` refers to the host's own record, so the player's album changes here at once,
        // before anything is saved.
        current.Foreign = m_album.Foreign;
        // A disc with CD-Text opens with its titles filled in.
        const EditorHost::DiscTitles onDisc = m_env.host->TitlesOnDisc();
        m_album.Title = onDisc.title;
        m_album.Artist = onDisc.artist;
        // Both spellings are kept, because ProposeReading uses the second only while the artist
        // text still equals the first.
        m_onDiscArtist = {onDisc.artist, onDisc.artistElsewhere};
    }

    const int n = TrackCountOf(m_album);
    // The album's track count decides the size; a track the player does not list keeps its empty
    // record and gets just its number.
    m_tracks.assign(std::size_t(n), EmptyTrack());
    m_rows.clear();
    for (int i = 0; i < n; ++i) {
        TrackRecord& t = m_tracks[std::size_t(i)];
        t.TrackNo = uint8_t(i + 1);
        if (std::size_t(i) < currentTracks.size()) {
            const TrackRecord& c = currentTracks[std::size_t(i)];
            t.Length = int32_t(c.Length);
            t.StartFrame = int32_t(c.StartFrame);
            t.Title = c.Title.View();
            t.SubArtist = c.SubArtist.View();
        }
        m_rows.push_back(MakeTrackRow(t));
    }

    if (mode == EditorMode::AddJapanese)
        m_caption = Sjis("[邦盤の追加]");
    else if (mode == EditorMode::AddWestern)
        m_caption = Sjis("[洋盤の追加]");
    else
        m_caption = Sjis(IsWestern() ? "[洋盤の修正]" : "[邦盤の修正]");

    EditorSuggestions lists;
    // A result of 0 means success; on failure the lists stay empty and the editor opens without
    // suggestions.
    const bool ok = BuildSuggestionLists(m_env.collectionFolder, m_album.Foreign, lists.artists, lists.locations) == 0;
    SetSuggestions(lists, ok);
    FillCommon();
    ProposeReadings();
}

bool AlbumEditor::LoadStored(uint32_t discId, const std::string& fileName, const SuggestionSource& lists) {
    m_mode = EditorMode::CorrectStored;
    m_onDiscArtist = {};
    m_known.reset();
    AlbumRecord a = EmptyAlbum();
    a.DiscID = discId;
    a.FileName = fileName;
    // Read into a local record first, so a failure leaves the album, tracks and rows of the editor
    // as they were.
    if (!ReadAlbumHeader(m_env.collectionFolder, a))
        return false;
    a.DcdbEntry = 0;
    m_album = a;

    TrackList tracks;
    const int n = TrackCountOf(m_album);
    if (ReadTracks(m_env.collectionFolder, m_album, tracks) < 1) {
        // No readable track list: give the album empty tracks so that a
        // save writes a complete one.
        tracks.assign(std::size_t(n), EmptyTrack());
        for (int i = 0; i < n; ++i)
            tracks[std::size_t(i)].TrackNo = uint8_t(i + 1);
    }
    // Makes the list match the header's count: with 12 tracks announced and 10 read, two empty
    // ones are added, while surplus ones are cut.
    tracks.resize(std::size_t(n), EmptyTrack());
    m_tracks = std::move(tracks);
    m_rows.clear();
    for (const TrackRecord& t : m_tracks)
        m_rows.push_back(TruncatedRow(t));

    m_caption = Sjis(IsWestern() ? "[洋盤の修正]" : "[邦盤の修正]");
    // Asked for only now, since the choice of lists depends on Foreign, which came with the
    // header.
    SetSuggestions(lists ? lists(m_album.Foreign) : EditorSuggestions{}, true);
    FillCommon();
    ProposeReadings();
    return true;
}

void AlbumEditor::SetSuggestions(const EditorSuggestions& lists, bool ok) {
    m_artistItems.clear();
    m_artistReadings.clear();
    m_artistCategories.clear();
    m_keepItems.clear();
    if (!ok)
        return;
    // The three artist vectors run in parallel, so an index into one fits the others. Entry 0 is
    // the "various artists" name, with no category, and each stored artist adds one element to all
    // three.
    m_artistItems.emplace_back(kVariousArtists);
    m_artistReadings.push_back(VariousArtistsReading());
    m_artistCategories.emplace_back();
    for (const ArtistEntry& e : lists.artists) {
        m_artistItems.push_back(e.artist.Str());
        m_artistReadings.push_back(e.reading.Str());
        m_artistCategories.push_back(e.category.Str());
    }
    for (const LocationEntry& e : lists.locations)
        m_keepItems.push_back(e.location.Str());
}

// Takes the control texts from m_album and clears the selection. The category list depends on
// Western or Japanese and must be filled before the category is looked up in it.
void AlbumEditor::FillCommon() {
    m_categoryItems.clear();
    if (IsWestern()) {
        m_categoryItems = WesternCategories();
    } else {
        for (const JapaneseCategory& c : JapaneseCategories())
            m_categoryItems.push_back(c.name);
    }
    m_text.fill({});
    m_text[int(Field::Title)] = m_album.Title.Str();
    m_text[int(Field::TitleReading)] = m_album.TitleReading.Str();
    m_text[int(Field::ArtistReading)] = m_album.ArtistReading.Str();
    m_text[int(Field::ReleaseYear)] = m_album.ReleaseYear.Str();
    m_text[int(Field::Label)] = m_album.Label.Str();
    m_text[int(Field::Remarks)] = m_album.Remarks.Str();
    m_text[int(Field::Url)] = m_album.Url.Str();

    // An artist not in the list gives -1, but its text is still shown; the same holds for the
    // location below.
    m_artistIndex = IndexOf(m_artistItems, m_album.Artist.View());
    m_text[int(Field::Artist)] = m_album.Artist.Str();
    m_categoryIndex = IndexOf(m_categoryItems, m_album.Category.View());
    // Unlike the artist, a category can only be one of the list, so an unlisted one shows as
    // empty.
    m_text[int(Field::Category)] = m_categoryIndex >= 0 ? m_categoryItems[std::size_t(m_categoryIndex)] : "";
    m_keepIndex = IndexOf(m_keepItems, m_album.Location.View());
    m_text[int(Field::Location)] = m_album.Location.Str();

    m_selectedRow = -1;
    m_scratch = EmptyTrack();
    m_scratch.TrackNo = kNoTrack;
    // Whatever was loaded counts as the user's own reading until ProposeReading replaces an empty
    // one.
    m_titleReadingProposed = m_artistReadingProposed = false;
}

void AlbumEditor::ProposeReadings() {
    ProposeReading(Field::Title);
    ProposeReading(Field::Artist);
}

// Fills the reading that belongs to a title or artist, for Japanese albums only. The sources are
// tried in order: for an artist, the reading the collection already has, then one helped by the
// disc's other spelling; for both, the plain analyser. Each result is cut to the control's input
// limit.
void AlbumEditor::ProposeReading(Field source) {
    if (IsWestern())
        return;
    const bool title = source == Field::Title;
    const Field target = title ? Field::TitleReading : Field::ArtistReading;
    bool& proposed = title ? m_titleReadingProposed : m_artistReadingProposed;
    std::string& reading = m_text[std::size_t(target)];
    if (!reading.empty() && !proposed)
        return; // the user's (or the stored) reading stays
    const std::string_view text = Trim(m_text[std::size_t(source)]);
    if (text.empty())
        reading.clear();
    else if (const std::string_view known = title ? std::string_view() : KnownArtistReading(text); !known.empty())
        reading = std::string(CutSjis(known, InputLimit(target)));
    else if (!title && m_env.proposeArtistReading && !m_onDiscArtist.elsewhere.empty() &&
             text == Trim(m_onDiscArtist.sjis))
        reading = std::string(CutSjis(m_env.proposeArtistReading(text, m_onDiscArtist.elsewhere), InputLimit(target)));
    else if (m_env.proposeReading)
        reading = std::string(CutSjis(m_env.proposeReading(text), InputLimit(target)));
    else
        reading.clear(); // no analyser: a proposal for an earlier text goes
    // An empty result is not a proposal; either way the next change of the source text tries
    // again.
    proposed = !reading.empty();
}

std::string_view AlbumEditor::KnownArtistReading(std::string_view artist) const {
    // An artist already in the collection is read as the user read it
    // there: given names are where an analyser guesses worst. Read once an
    // album, when first needed.
    if (!m_known)
        m_known = KnownArtistReadings::Of(m_env.collectionFolder);
    return m_known->Find(artist);
}

void AlbumEditor::Shown() {
    m_scratch = EmptyTrack();
    m_scratch.TrackNo = kNoTrack;
    if (!m_rows.empty())
        MakeCurrent(0);
    SetFocus(Field::Title);
    m_sendEnabled = IsEditorReady();
    // Comes last, so that what opening did to the controls does not count as an edit.
    SetModified(false);
}

ImeMode AlbumEditor::InputMode(Field c) const {
    switch (c) {
    case Field::TitleReading:
    case Field::ArtistReading: return ImeMode::HalfKatakana;
    case Field::ReleaseYear:
    case Field::Url: return ImeMode::Off;
    case Field::Title:
    case Field::Artist:
    case Field::Label:
    case Field::Remarks:
    case Field::TrackTitle:
    case Field::SubArtist: return IsWestern() ? ImeMode::Off : ImeMode::Hiragana;
    default: return ImeMode::Hiragana;
    }
}

const std::string& AlbumEditor::Text(Field c) const {
    static const std::string kNone;
    const int i = int(c);
    // A field without a text of its own yields a reference to a lasting empty string, so callers
    // need no check.
    return i >= 0 && i < kTextFieldCount ? m_text[std::size_t(i)] : kNone;
}

void AlbumEditor::SetText(Field c, std::string_view sjis) {
    const int i = int(c);
    // The category is refused here, because its text must agree with an index; SelectCategory sets
    // both.
    if (i < 0 || i >= kTextFieldCount || c == Field::Category)
        return;
    m_text[std::size_t(i)] = std::string(CutSjis(sjis, InputLimit(c)));
    // Typing in a reading makes it the user's, and later title edits leave it alone. Emptying it
    // lets the next title edit propose again.
    if (c == Field::TitleReading)
        m_titleReadingProposed = false;
    if (c == Field::ArtistReading)
        m_artistReadingProposed = false;
    if (c == Field::Title || c == Field::Artist)
        ProposeReading(c);
    // Keeps the list's selection in step with typed text: a name that matches no entry gives -1.
    if (c == Field::Artist)
        m_artistIndex = IndexOf(m_artistItems, m_text[std::size_t(i)]);
    if (c == Field::Location)
        m_keepIndex = IndexOf(m_keepItems, m_text[std::size_t(i)]);
    SetModified(true);
    m_sendEnabled = IsEditorReady();
}

void AlbumEditor::SelectCategory(int index) {
    if (index < -1 || index >= int(m_categoryItems.size()))
        index = -1;
    m_categoryIndex = index;
    m_text[int(Field::Category)] = index >= 0 ? m_categoryItems[std::size_t(index)] : "";
    SetModified(true);
    m_sendEnabled = IsEditorReady();
}

void AlbumEditor::PickArtist(int index) {
    if (index < 0 || index >= int(m_artistItems.size()))
        return;
    m_artistIndex = index;
    m_text[int(Field::Artist)] = m_artistItems[std::size_t(index)];
    // A Western album takes only the name; for a Japanese one the reading and category listed with
    // the artist replace what was there.
    if (!IsWestern()) {
        m_text[int(Field::ArtistReading)] =
            std::string(CutSjis(m_artistReadings[std::size_t(index)], InputLimit(Field::ArtistReading)));
        // The list's reading wins; an artist listed without one gets a proposal.
        m_artistReadingProposed = false;
        ProposeReading(Field::Artist);
        const std::string& cat = m_artistCategories[std::size_t(index)];
        // An artist listed without a category clears the current choice instead of keeping that of
        // the artist before.
        m_categoryIndex = cat.empty() ? -1 : IndexOf(m_categoryItems, cat);
        m_text[int(Field::Category)] = m_categoryIndex >= 0 ? m_categoryItems[std::size_t(m_categoryIndex)] : "";
    }
    SetModified(true);
    m_sendEnabled = IsEditorReady();
}

void AlbumEditor::Rekey(uint32_t oldId, uint32_t newId, int32_t sending) {
    // An editor on another album is left untouched.
    if (uint32_t(m_album.DiscID) != oldId)
        return;
    m_album.DiscID = newId;
    m_album.Sending = sending;
    // The old files are gone; the player's album carries the new name.
    if (m_env.host && uint32_t(m_env.host->CurrentAlbum().DiscID) == newId)
        m_album.FileName = m_env.host->CurrentAlbum().FileName.View();
    else
        m_album.FileName = "";
    m_sendEnabled = IsEditorReady();
}

void AlbumEditor::ForgetFileName(const std::string& fileName) {
    // The empty test keeps an album that has no file yet from matching an empty argument.
    if (!m_album.FileName.empty() && m_album.FileName.View() == fileName)
        m_album.FileName = "";
}

void AlbumEditor::SetModified(bool on) {
    m_modified = on;
    // The flag is mirrored to the owner's variable when one was given, so both change together.
    if (m_env.modifiedFlag)
        *m_env.modifiedFlag = on;
}

void AlbumEditor::SetFocus(Field c) {
    m_focus = c;
    // Counted up even when the field stays the same, so a repeated request for one control is
    // still noticed.
    ++m_focusSerial;
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The album editor's logic: the working album, the state of every control,
// the keyboard walk, track editing, readiness for sending and saving. The
// window (AlbumEditorWindow) forwards the user's actions here and shows the state;
// focus changes are requests the window carries out when FocusSerial moves.
#include "collection/editor/editor_env.h"
#include "collection/editor/editor_types.h"
#include "core/collection_store.h"
#include "core/known_readings.h"
#include "core/records.h"
#include "core/track_row.h"
#include "desktop/message_box.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dm {

struct EditorSuggestions {
    std::vector<ArtistEntry> artists;
    std::vector<LocationEntry> locations;
};

// Builds the suggestions for albums of this `Foreign` (the collection list
// builds them from its rows).
using SuggestionSource = std::function<EditorSuggestions(int foreign)>;

class AlbumEditor {
public:
    explicit AlbumEditor(EditorEnv env);

    // --- opening -------------------------------------------------------
    // Fills the editor for the disc in the drive (add Japanese, add Western
    // or correct). Sets Foreign of CurrentAlbum in the add modes.
    void LoadFromPlayer(EditorMode mode);
    // Fills the editor for a stored album of the collection folder, with
    // suggestions from `lists` for its Foreign. False (nothing loaded) when
    // its header cannot be read.
    bool LoadStored(uint32_t discId, const std::string& fileName, const SuggestionSource& lists);
    // The window has been shown: first track current, focus on the title,
    // BtnSend by readiness, modified flag cleared.
    void Shown();

    // --- the user's actions ----------------------------------------------
    // A text control was edited (Shift-JIS); cut to its input limit.
    void SetText(Field c, std::string_view sjis);
    // A category was chosen (-1: none).
    void SelectCategory(int index);
    // An artist was picked from the artist list.
    void PickArtist(int index);
    // A key went down in control `from`; true when the key was consumed.
    bool KeyDown(Field from, EditorKey key);
    // Mouse press on the track list at `row` (0-based, -1: empty space).
    void ListPressed(int row, bool leftButton);
    // "上へ移動" (-1) / "下へ移動" (+1) on the selected row.
    void MoveTitle(int delta);
    // "登録" (sending false) or "送信＆登録" (sending true).
    SaveOutcome Save(bool sending);
    // The user asks to close: true when the window may close.
    bool RequestClose();

    // --- changes made elsewhere while the editor is open ---------------------
    // A converted album was re-keyed by the disc recognition: an editor on
    // `oldId` takes the new identifier, send state and (from the player,
    // which holds that disc) the new file name.
    void Rekey(uint32_t oldId, uint32_t newId, int32_t sending);
    // The collection list deleted the album `fileName`: an editor on it
    // forgets the file name, so a save enters the album anew.
    void ForgetFileName(const std::string& fileName);

    // --- readiness -------------------------------------------------------
    // Decides BtnSend; updates Sending of an album not sent and not blocked.
    bool IsEditorReady();

    // --- state the window shows -------------------------------------------
    bool IsWestern() const { return m_album.Foreign != 0; }
    EditorMode Mode() const { return m_mode; }
    const std::string& Caption() const { return m_caption; } // Shift-JIS
    int HelpTopic() const { return IsWestern() ? 415 : 410; }
    int NameWidth() const { return IsWestern() ? 336 : 228; } // EdtAlbum, CboArtist
    bool ReadingsVisible() const { return !IsWestern(); }
    ImeMode InputMode(Field c) const;

    const std::string& Text(Field c) const;
    const std::vector<std::string>& CategoryItems() const { return m_categoryItems; }
    int CategoryIndex() const { return m_categoryIndex; }
    const std::vector<std::string>& ArtistItems() const { return m_artistItems; }
    const std::vector<std::string>& ArtistReadings() const { return m_artistReadings; } // CboArtistY
    const std::vector<std::string>& ArtistCategories() const { return m_artistCategories; } // CboAutoCateg
    int ArtistIndex() const { return m_artistIndex; }
    const std::vector<std::string>& KeepItems() const { return m_keepItems; }
    int KeepIndex() const { return m_keepIndex; }
    const std::vector<TrackRow>& Rows() const { return m_rows; }
    int SelectedRow() const { return m_selectedRow; } // 0-based, -1 none
    int CurrentTrackNo() const { return m_scratch.TrackNo; } // 1-based, 255 none
    Field Focus() const { return m_focus; }
    unsigned FocusSerial() const { return m_focusSerial; }
    bool SendEnabled() const { return m_sendEnabled; }
    bool Modified() const { return m_modified; }
    const AlbumRecord& Album() const { return m_album; }
    const TrackList& Tracks() const { return m_tracks; }

    static constexpr uint8_t kNoTrack = 255;

private:
    void FillCommon(); // opening steps 6, 7, 9 and the rows' lengths
    void SetSuggestions(const EditorSuggestions& lists, bool ok);
    void SetFocus(Field c);
    void SetModified(bool on);
    void MakeCurrent(int row); // selects the row, loads both edits
    void CommitTitle(); // EdtTitle -> current row and scratch
    void CommitSubArtist(); // EdtSubArtist -> current row
    void AddKeepText();
    bool IsLastTrack() const;
    bool LengthCheckFails() const;
    bool SentFieldsChanged() const;
    void CopyControlsIntoAlbum();
    void UpdatePlayer();
    bool IsDiscInDrive() const;
    void Warn(const char* utf8Line1, Field focus);
    // A Japanese album's empty reading (or one still as proposed) follows
    // its title or artist.
    void ProposeReadings();
    void ProposeReading(Field source);
    std::string_view KnownArtistReading(std::string_view artist) const;
    MsgAnswer Ask(const char* l1, const char* l2, const char* l3, MsgKind kind, MsgButtons buttons) const;

    EditorEnv m_env;
    EditorMode m_mode = EditorMode::AddJapanese;
    std::string m_caption;
    AlbumRecord m_album;
    TrackList m_tracks;
    TrackRecord m_scratch;

    std::array<std::string, kTextFieldCount> m_text;
    std::vector<std::string> m_categoryItems;
    int m_categoryIndex = -1;
    std::vector<std::string> m_artistItems, m_artistReadings, m_artistCategories;
    int m_artistIndex = -1;
    std::vector<std::string> m_keepItems;
    int m_keepIndex = -1;
    std::vector<TrackRow> m_rows;
    int m_selectedRow = -1;

    Field m_focus = Field::None;
    unsigned m_focusSerial = 0;
    bool m_sendEnabled = false;
    bool m_modified = false;
    // The title's and the artist's reading hold a proposal the user has
    // not edited.
    bool m_titleReadingProposed = false;
    bool m_artistReadingProposed = false;
    // The artist the disc's CD-Text gave (Shift-JIS) and as another of its
    // language blocks writes it (UTF-8): a proposal for that artist hears
    // how it reads.
    struct OnDiscArtist {
        std::string sjis;
        std::string elsewhere;
    };
    OnDiscArtist m_onDiscArtist;
    mutable std::optional<KnownArtistReadings> m_known; // of the collection, once asked
};

} // namespace dm

#pragma once
// Controls, modes and keys of the album editor, shared by its logic and its
// window.
#include <cstddef>

namespace dm {

// How the editor was opened. The numbers of the three player modes are the
// tags of the player's menu entries.
enum class EditorMode {
    AddJapanese = 1,
    AddWestern = 2,
    Correct = 3,       // the known disc in the drive
    CorrectStored = 4, // a stored album opened from the collection list
};

// The editor's controls. The first twelve hold text; LsvInsert is the track
// list.
enum class Ctl {
    EdtAlbum,
    EdtAlbumY,
    CboArtist,
    EdtArtistY,
    CboCategory,
    EdtYear,
    CboKeep,
    EdtProduct,
    EdtComment,
    EdtUrl,
    EdtTitle,
    EdtSubArtist,
    LsvInsert,
    None,
};
inline constexpr int kTextCtlCount = 12;

// Keys the editor's walk reacts to; everything else is Other.
enum class EditorKey { Enter, Down, Up, Other };

// Input method a control asks for.
enum class ImeMode {
    Off,          // plain ASCII input
    Hiragana,     // Japanese conversion
    HalfKatakana, // reading fields
};

// Input limit of a text control in Shift-JIS bytes (0: not a typed field).
constexpr std::size_t InputLimit(Ctl c) {
    switch (c) {
    case Ctl::EdtAlbum: return 64;
    case Ctl::EdtAlbumY: return 8;
    case Ctl::CboArtist: return 64;
    case Ctl::EdtArtistY: return 8;
    case Ctl::EdtYear: return 6;
    case Ctl::CboKeep: return 32;
    case Ctl::EdtProduct: return 32;
    case Ctl::EdtComment: return 64;
    case Ctl::EdtUrl: return 64;
    case Ctl::EdtTitle: return 64;
    case Ctl::EdtSubArtist: return 64;
    default: return 0;
    }
}

// What a save did to the window.
enum class SaveOutcome {
    StayOpen, // validation, refusal, write failure or missing mail address
    Close,    // saved (and sent or not); the window closes without asking
};

} // namespace dm

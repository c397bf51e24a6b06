// SPDX-License-Identifier: GPL-3.0-or-later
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
    Correct = 3, // the known disc in the drive
    CorrectStored = 4, // a stored album opened from the collection list
};

// The fields of the editor. The first twelve hold text; TrackList is the
// track list.
enum class Field {
    Title,
    TitleReading,
    Artist,
    ArtistReading,
    Category,
    ReleaseYear,
    Location,
    Label,
    Remarks,
    Url,
    TrackTitle,
    SubArtist,
    TrackList,
    None,
};
inline constexpr int kTextFieldCount = 12;

// Keys the editor's walk reacts to; everything else is Other.
enum class EditorKey { Enter, Down, Up, Other };

// Input method a control asks for.
enum class ImeMode {
    Off, // plain ASCII input
    Hiragana, // Japanese conversion
    HalfKatakana, // reading fields
};

// Input limit of a text control in Shift-JIS bytes (0: not a typed field).
constexpr std::size_t InputLimit(Field c) {
    switch (c) {
    case Field::Title: return 64;
    case Field::TitleReading: return 8;
    case Field::Artist: return 64;
    case Field::ArtistReading: return 8;
    case Field::ReleaseYear: return 6;
    case Field::Location: return 32;
    case Field::Label: return 32;
    case Field::Remarks: return 64;
    case Field::Url: return 64;
    case Field::TrackTitle: return 64;
    case Field::SubArtist: return 64;
    default: return 0;
    }
}

// What a save did to the window.
enum class SaveOutcome {
    StayOpen, // validation, refusal, write failure or missing mail address
    Close, // saved (and sent or not); the window closes without asking
};

} // namespace dm

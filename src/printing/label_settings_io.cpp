// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/label_settings_io.h"

#include "config/settings.h"

namespace dm {

// Copies label settings between the two per-kind records and the common LabelSettings, field by
// field in both directions. LabelSettingsOf and StoreLabelSettings choose the record by label kind
// and leave the copying to the From and To functions. A new setting needs a line in both
// directions, or it is lost on the way.
LabelSettings FromCstPrint(const CstPrintSettings& c) {
    LabelSettings s = DefaultLabelSettings(LabelKind::Cassette);
    s.Track = c.Track;
    s.Date = c.Date;
    s.NRCheck = c.NRCheck;
    s.NRType = c.NRType;
    s.TapeCheck = c.TapeCheck;
    s.TapeType = c.TapeType;
    s.CaseType = c.CaseType;
    // The braces fill LabelFont by position: name, size, bold, italic. Reordering its members
    // would break these lines.
    s.title = {c.TitleFontName, c.TitleFontSize, c.TitleBold, c.TitleItalic};
    s.TitleMark = c.TitleMark;
    // The artist font is not read here, so it keeps the default that DefaultLabelSettings gave it.
    s.music = {c.MusicFontName, c.MusicFontSize, c.MusicBold, c.MusicItalic};
    s.OffsetY = c.OffsetY;
    s.LastPosition = c.LastPosition;
    return s;
}

// The cassette-only fields (noise reduction, tape type, case type) stay at their defaults, since
// nothing here is read into them.
LabelSettings FromMdPrint(const MdPrintSettings& m) {
    LabelSettings s = DefaultLabelSettings(LabelKind::Md);
    s.Track = m.Track;
    s.Date = m.Date;
    s.title = {m.TitleFontName, m.TitleFontSize, m.TitleBold, m.TitleItalic};
    s.TitleMark = m.TitleMark;
    s.artist = {m.ArtistFontName, m.ArtistFontSize, m.ArtistBold, m.ArtistItalic};
    s.music = {m.MusicFontName, m.MusicFontSize, m.MusicBold, m.MusicItalic};
    s.OffsetY = m.OffsetY;
    s.LastPosition = m.LastPosition;
    return s;
}

// Returns a separate copy: changes to it reach `settings` only through StoreLabelSettings.
LabelSettings LabelSettingsOf(const Settings& settings, LabelKind kind) {
    return kind == LabelKind::Cassette ? FromCstPrint(settings.cstPrint) : FromMdPrint(settings.mdPrint);
}

// The artist font is left out, so a change made to it in a cassette's LabelSettings does not
// survive storing.
void ToCstPrint(const LabelSettings& s, CstPrintSettings& c) {
    c.Track = s.Track;
    c.Date = s.Date;
    c.NRCheck = s.NRCheck;
    c.NRType = s.NRType;
    c.TapeCheck = s.TapeCheck;
    c.TapeType = s.TapeType;
    c.CaseType = s.CaseType;
    c.TitleFontName = s.title.name;
    c.TitleFontSize = s.title.size;
    c.TitleBold = s.title.bold;
    c.TitleItalic = s.title.italic;
    c.TitleMark = s.TitleMark;
    c.MusicFontName = s.music.name;
    c.MusicFontSize = s.music.size;
    c.MusicBold = s.music.bold;
    c.MusicItalic = s.music.italic;
    c.OffsetY = s.OffsetY;
    c.LastPosition = s.LastPosition;
}

void ToMdPrint(const LabelSettings& s, MdPrintSettings& m) {
    m.Track = s.Track;
    m.Date = s.Date;
    m.TitleFontName = s.title.name;
    m.TitleFontSize = s.title.size;
    m.TitleBold = s.title.bold;
    m.TitleItalic = s.title.italic;
    m.TitleMark = s.TitleMark;
    m.ArtistFontName = s.artist.name;
    m.ArtistFontSize = s.artist.size;
    m.ArtistBold = s.artist.bold;
    m.ArtistItalic = s.artist.italic;
    m.MusicFontName = s.music.name;
    m.MusicFontSize = s.music.size;
    m.MusicBold = s.music.bold;
    m.MusicItalic = s.music.italic;
    m.OffsetY = s.OffsetY;
    m.LastPosition = s.LastPosition;
}

// The kind inside `s` decides the target, so it must be right before the call; the other kind's
// record stays untouched.
void StoreLabelSettings(const LabelSettings& s, Settings& settings) {
    if (s.kind == LabelKind::Cassette)
        ToCstPrint(s, settings.cstPrint);
    else
        ToMdPrint(s, settings.mdPrint);
}

} // namespace dm

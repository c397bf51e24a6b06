// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every value of "DiscMind.INI" in memory, named after its key. Strings are
// Shift-JIS bytes as stored; folder paths are the file system's own bytes
// and end in "/". Values are kept as read: code that uses one as an index
// checks its range itself.
#include "config/color_value.h"

#include <array>
#include <cstdint>
#include <string>

namespace dm {

// "ＭＳ Ｐゴシック" in Shift-JIS, the default of every font name.
const std::string& DefaultFontName();

struct WindowPosition {
    int32_t top = 0;
    int32_t left = 0;
    bool operator==(const WindowPosition&) const = default;
};

// Section Option.
struct OptionSettings {
    // The seven connection keys, written only while Next is on.
    bool DialUP = false;
    bool NoAuto = true;
    bool Phone = true;
    bool Direct = false;
    std::string Provide;
    std::string Mail1;
    std::string Mail2;

    int32_t Search = 1;
    bool DcdbAuto = false;
    int32_t ThumbTime = 2;
    int32_t ThumbPos = 0;
    int32_t AttachType = 0;
    bool AttachBmp = true;
    bool AttachAuto = true;
    bool Next = true;
    bool Default = false;
    bool Normal = true;
    bool Mini = true;
    bool Tray = false;
    bool Stop = true;
    bool Start = false;
    // A desktop notification on every new track (not an old key: off
    // unless the user turns it on).
    bool Notify = false;
    int32_t BackPattern = 1;

    int32_t TitleFontColor = clRed;
    std::string TitleFontName = DefaultFontName();
    int32_t TitleFontSize = 9;
    bool TitleBold = false;
    bool TitleItalic = false;

    int32_t ListFontColor = clRed;
    std::string ListFontName = DefaultFontName();
    int32_t ListFontSize = 11;
    bool ListBold = false;
    bool ListItalic = false;

    int32_t ZoshoFontColor = clWindowText;
    std::string ZoshoFontName = DefaultFontName();
    int32_t ZoshoFontSize = 11;
    bool ZoshoBold = false;
    bool ZoshoItalic = false;
    int32_t ZoshoBackColor = clWindow;

    bool operator==(const OptionSettings&) const = default;
};

// Section CstPrint: the cassette label.
struct CstPrintSettings {
    bool Track = true;
    bool Date = false;
    bool NRCheck = false;
    std::string NRType = "NO";
    bool TapeCheck = false;
    std::string TapeType = "NORMAL";
    int32_t CaseType = 0;
    std::string TitleFontName = DefaultFontName();
    int32_t TitleFontSize = 14;
    bool TitleBold = true;
    bool TitleItalic = false;
    int32_t TitleMark = 1;
    std::string MusicFontName = DefaultFontName();
    int32_t MusicFontSize = 9;
    bool MusicBold = false;
    bool MusicItalic = false;
    int32_t OffsetY = 0;
    int32_t LastPosition = 0;

    bool operator==(const CstPrintSettings&) const = default;
};

// Section MDPrint: the MD label.
struct MdPrintSettings {
    bool Track = true;
    bool Date = false;
    std::string TitleFontName = DefaultFontName();
    int32_t TitleFontSize = 9;
    bool TitleBold = true;
    bool TitleItalic = false;
    int32_t TitleMark = 1;
    std::string ArtistFontName = DefaultFontName();
    int32_t ArtistFontSize = 9;
    bool ArtistBold = true;
    bool ArtistItalic = false;
    std::string MusicFontName = DefaultFontName();
    int32_t MusicFontSize = 7;
    bool MusicBold = false;
    bool MusicItalic = false;
    int32_t OffsetY = 0;
    int32_t LastPosition = 0;

    bool operator==(const MdPrintSettings&) const = default;
};

// Section MusicBrainz: the lookup beside the CDDB servers and the covers.
struct MusicBrainzSettings {
    bool Use = true; // asked when the CDDB servers find nothing
    bool First = false; // asked before the CDDB servers
    std::string Server = "https://musicbrainz.org";
    bool CoverArt = true; // a found album without a picture gets its front cover
    std::string CoverServer = "https://coverartarchive.org";

    bool operator==(const MusicBrainzSettings&) const = default;
};

// Section Rip: saving discs as FLAC. The folder and the name pattern are
// file-system bytes (UTF-8), not Shift-JIS.
inline constexpr const char* kDefaultRipNamePattern = "{artist}/{album}/{nn} {title}.flac";
inline constexpr const char* kDefaultAccurateRipUrl = "http://www.accuraterip.com/accuraterip/";
inline constexpr int32_t kMaxReadOffset = 10 * 588; // samples either way
struct RipSettings {
    std::string MusicFolder; // empty: the desktop's music folder
    std::string NamePattern = kDefaultRipNamePattern;
    int32_t FlacLevel = 5; // 0..8
    int32_t ReadOffset = 0; // the drive's read offset in samples
    std::string AccurateRip = kDefaultAccurateRipUrl; // the database's root; empty: not asked
    bool HiddenTrack = false; // keep audio before track 1 as track 00

    bool operator==(const RipSettings&) const = default;
};

inline constexpr std::array<int32_t, 4> kDefaultColumnWidths = {274, 34, 56, 200};

struct Settings {
    // Sections TopPosition / LeftPosition, keys Main and Mini.
    WindowPosition mainPosition;
    WindowPosition miniPosition;
    // Section MainWidth, keys Column0..Column3.
    std::array<int32_t, 4> columnWidths = kDefaultColumnWidths;
    // Section Dir: MyZosho, MyDcdb, MyRecord, MyAttach.
    std::string CollectionFolder;
    std::string DcdbFolder;
    std::string RecordFolder;
    std::string AttachFolder;
    // Section Mode, key Time: 1..5; other values show no mode name.
    int32_t TimeMode = 1;
    OptionSettings option;
    MusicBrainzSettings musicBrainz;
    RipSettings rip;
    CstPrintSettings cstPrint;
    MdPrintSettings mdPrint;
    // Section Sort, keys Zosho and Find.
    int32_t SortZosho = 3;
    int32_t SortFind = 3;

    bool operator==(const Settings&) const = default;
};

// The defaults, with the four data folders under `dataFolder` (which ends
// in "/"): "Data/", "Dcdb/", "Rec/" and "Attach/".
Settings DefaultSettings(const std::string& dataFolder);

} // namespace dm

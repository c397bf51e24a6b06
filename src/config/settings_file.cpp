// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/settings_file.h"

#include "config/xdg_paths.h"

namespace dm {
namespace {

// Moves settings between the INI file and the Settings structure, one section at a time. The Visit
// templates name the keys, and the object passed in decides the direction: Reader fills the
// members, Writer stores them, Lister turns them into text entries. Loading starts from the
// defaults, lets the file override them and then replaces unusable values. Each save reopens the
// file, changes its own group of keys and saves the result, so only the path is carried between
// calls. Keys handled outside the templates have to be kept in step by hand in loading, saving and
// listing.
constexpr const char* kTop = "TopPosition";
constexpr const char* kLeft = "LeftPosition";
constexpr const char* kWidth = "MainWidth";
constexpr const char* kDir = "Dir";
constexpr const char* kMode = "Mode";
constexpr const char* kOption = "Option";
constexpr const char* kColor = "Color";
constexpr const char* kCst = "CstPrint";
constexpr const char* kMd = "MDPrint";
constexpr const char* kSort = "Sort";
constexpr const char* kMusicBrainz = "MusicBrainz";
constexpr const char* kRip = "Rip";

std::string ColumnKey(int i) { return "Column" + std::to_string(i); }

// A folder value: an empty one falls back to the default; "/" is appended
// so that folder + name always forms a path inside it.
std::string ReadFolder(const IniFile& ini, const char* key, const std::string& def) {
    // A missing key yields `def` and a key stored as empty is caught below, so both end at the
    // default. A stored "/a/b" comes back as "/a/b/".
    std::string v = ini.ReadString(kDir, key, def);
    if (v.empty())
        return def;
    return WithTrailingSlash(std::move(v));
}

// These names must match the literals in Load and SettingEntries, or a folder saved here would not
// be found at the next start.
const char* FolderKey(SettingsFile::Folder f) {
    switch (f) {
    case SettingsFile::Folder::Collection: return "MyZosho";
    case SettingsFile::Folder::Dcdb: return "MyDcdb";
    case SettingsFile::Folder::Record: return "MyRecord";
    case SettingsFile::Folder::Attach: return "MyAttach";
    }
    // Reached only by a value outside the four enumerators, which a cast could produce.
    return "MyZosho";
}

// Reader and writer share one list of (key, member) pairs per section so
// the two can never disagree on a name.
template <class Ini, class S>
void VisitOptionTail(Ini& io, S& o) {
    // Default and BackPattern are left out of this list: BackPattern is saved only under a
    // condition, and Default also has a save of its own. Each caller handles the two beside this
    // visit.
    io.Integer("Search", o.Search);
    io.Boolean("DcdbAuto", o.DcdbAuto);
    io.Integer("ThumbTime", o.ThumbTime);
    io.Integer("ThumbPos", o.ThumbPos);
    io.Integer("AttachType", o.AttachType);
    io.Boolean("AttachBmp", o.AttachBmp);
    io.Boolean("AttachAuto", o.AttachAuto);
    io.Boolean("Next", o.Next);
    io.Boolean("Normal", o.Normal);
    io.Boolean("Mini", o.Mini);
    io.Boolean("Tray", o.Tray);
    io.Boolean("Stop", o.Stop);
    io.Boolean("Start", o.Start);
    io.Boolean("Notify", o.Notify);
}

template <class Ini, class S>
void VisitConnection(Ini& io, S& o) {
    // Kept apart from the other Option keys so that SaveOptions can skip the group while Next is
    // off. Loading and listing visit it regardless of Next.
    io.Boolean("DialUP", o.DialUP);
    io.Boolean("NoAuto", o.NoAuto);
    io.Boolean("Phone", o.Phone);
    io.Boolean("Direct", o.Direct);
    io.String("Provide", o.Provide);
    io.String("Mail1", o.Mail1);
    io.String("Mail2", o.Mail2);
}

template <class Ini, class S>
void VisitFonts(Ini& io, S& o) {
    io.Integer("TitleFontColor", o.TitleFontColor);
    io.String("TitleFontName", o.TitleFontName);
    io.Integer("TitleFontSize", o.TitleFontSize);
    io.Boolean("TitleBold", o.TitleBold);
    io.Boolean("TitleItalic", o.TitleItalic);
    io.Integer("ListFontColor", o.ListFontColor);
    io.String("ListFontName", o.ListFontName);
    io.Integer("ListFontSize", o.ListFontSize);
    io.Boolean("ListBold", o.ListBold);
    io.Boolean("ListItalic", o.ListItalic);
    io.Integer("ZoshoFontColor", o.ZoshoFontColor);
    io.String("ZoshoFontName", o.ZoshoFontName);
    io.Integer("ZoshoFontSize", o.ZoshoFontSize);
    io.Boolean("ZoshoBold", o.ZoshoBold);
    io.Boolean("ZoshoItalic", o.ZoshoItalic);
    io.Integer("ZoshoBackColor", o.ZoshoBackColor);
}

template <class Ini, class S>
void VisitMusicBrainz(Ini& io, S& m) {
    io.Boolean("Use", m.Use);
    io.Boolean("First", m.First);
    io.String("Server", m.Server);
    io.Boolean("CoverArt", m.CoverArt);
    io.String("CoverServer", m.CoverServer);
}

template <class Ini, class S>
void VisitRip(Ini& io, S& r) {
    // Folder instead of String marks both values as file-system bytes. Only Lister treats them
    // differently, by setting the path flag; no trailing slash is added to either.
    io.Folder("MusicFolder", r.MusicFolder);
    io.Folder("NamePattern", r.NamePattern);
    io.Integer("FlacLevel", r.FlacLevel);
    io.Integer("ReadOffset", r.ReadOffset);
    io.String("AccurateRip", r.AccurateRip);
    io.Boolean("HiddenTrack", r.HiddenTrack);
}

template <class Ini, class S>
void VisitCassette(Ini& io, S& c) {
    io.Boolean("Track", c.Track);
    io.Boolean("Date", c.Date);
    io.Boolean("NRCheck", c.NRCheck);
    io.String("NRType", c.NRType);
    io.Boolean("TapeCheck", c.TapeCheck);
    io.String("TapeType", c.TapeType);
    io.Integer("CaseType", c.CaseType);
    io.String("TitleFontName", c.TitleFontName);
    io.Integer("TitleFontSize", c.TitleFontSize);
    io.Boolean("TitleBold", c.TitleBold);
    io.Boolean("TitleItalic", c.TitleItalic);
    io.Integer("TitleMark", c.TitleMark);
    io.String("MusicFontName", c.MusicFontName);
    io.Integer("MusicFontSize", c.MusicFontSize);
    io.Boolean("MusicBold", c.MusicBold);
    io.Boolean("MusicItalic", c.MusicItalic);
    io.Integer("OffsetY", c.OffsetY);
    io.Integer("LastPosition", c.LastPosition);
}

template <class Ini, class S>
void VisitMd(Ini& io, S& m) {
    io.Boolean("Track", m.Track);
    io.Boolean("Date", m.Date);
    io.String("TitleFontName", m.TitleFontName);
    io.Integer("TitleFontSize", m.TitleFontSize);
    io.Boolean("TitleBold", m.TitleBold);
    io.Boolean("TitleItalic", m.TitleItalic);
    io.Integer("TitleMark", m.TitleMark);
    io.String("ArtistFontName", m.ArtistFontName);
    io.Integer("ArtistFontSize", m.ArtistFontSize);
    io.Boolean("ArtistBold", m.ArtistBold);
    io.Boolean("ArtistItalic", m.ArtistItalic);
    io.String("MusicFontName", m.MusicFontName);
    io.Integer("MusicFontSize", m.MusicFontSize);
    io.Boolean("MusicBold", m.MusicBold);
    io.Boolean("MusicItalic", m.MusicItalic);
    io.Integer("OffsetY", m.OffsetY);
    io.Integer("LastPosition", m.LastPosition);
}

// Reads each visited key into its member; the member's value is the default.
struct Reader {
    // Held by reference, so the IniFile must outlive the reader.
    const IniFile& ini;
    const char* section;
    // The member goes in as the fallback and is then overwritten with the result. A visit
    // therefore gives the right defaults only if the structure still holds them beforehand.
    void Integer(const char* key, int32_t& v) { v = ini.ReadInteger(section, key, v); }
    void Boolean(const char* key, bool& v) { v = ini.ReadBool(section, key, v); }
    void String(const char* key, std::string& v) { v = ini.ReadString(section, key, v); }
    void Folder(const char* key, std::string& v) { String(key, v); }
};

// Takes its values by const reference, so the Visit templates also accept the const settings the
// save methods pass. It changes only the IniFile in memory; nothing reaches the disk until Save is
// called.
struct Writer {
    IniFile& ini;
    const char* section;
    void Integer(const char* key, const int32_t& v) { ini.WriteInteger(section, key, v); }
    void Boolean(const char* key, const bool& v) { ini.WriteBool(section, key, v); }
    void String(const char* key, const std::string& v) { ini.WriteString(section, key, v); }
    void Folder(const char* key, const std::string& v) { String(key, v); }
};

// Collects each visited key as text.
struct Lister {
    std::vector<SettingEntry>& out;
    const char* section;
    void Integer(const char* key, const int32_t& v) { out.push_back({section, key, std::to_string(v)}); }
    void Boolean(const char* key, const bool& v) { out.push_back({section, key, v ? "1" : "0"}); }
    void String(const char* key, const std::string& v) { out.push_back({section, key, v}); }
    // The trailing true sets SettingEntry::path, which stays false for the other kinds of value.
    void Folder(const char* key, const std::string& v) { out.push_back({section, key, v, true}); }
};

} // namespace

std::vector<SettingEntry> SettingEntries(const Settings& s) {
    std::vector<SettingEntry> out;
    // All five listers append to the same vector, so the order of the calls below, not of these
    // declarations, decides the order of the entries.
    Lister top{out, kTop}, left{out, kLeft}, width{out, kWidth}, dir{out, kDir}, mode{out, kMode};
    top.Integer("Main", s.mainPosition.top);
    left.Integer("Main", s.mainPosition.left);
    top.Integer("Mini", s.miniPosition.top);
    left.Integer("Mini", s.miniPosition.left);
    // The temporary key string lives until the call ends, and Lister copies it into the entry, so
    // passing c_str() is enough.
    for (int i = 0; i < 4; ++i)
        width.Integer(ColumnKey(i).c_str(), s.columnWidths[std::size_t(i)]);
    dir.Folder("MyZosho", s.CollectionFolder);
    dir.Folder("MyDcdb", s.DcdbFolder);
    dir.Folder("MyRecord", s.RecordFolder);
    dir.Folder("MyAttach", s.AttachFolder);
    mode.Integer("Time", s.TimeMode);
    Lister option{out, kOption};
    VisitConnection(option, s.option);
    VisitOptionTail(option, s.option);
    option.Boolean("Default", s.option.Default);
    option.Integer("BackPattern", s.option.BackPattern);
    VisitFonts(option, s.option);
    Lister mb{out, kMusicBrainz};
    VisitMusicBrainz(mb, s.musicBrainz);
    Lister rip{out, kRip};
    VisitRip(rip, s.rip);
    Lister cst{out, kCst};
    VisitCassette(cst, s.cstPrint);
    Lister md{out, kMd};
    VisitMd(md, s.mdPrint);
    Lister sort{out, kSort};
    sort.Integer("Zosho", s.SortZosho);
    sort.Integer("Find", s.SortFind);
    return out;
}

// Joined without a separator because the folder already ends in "/".
std::string SettingsFile::DefaultPath() { return DiscMindConfigFolder() + kSettingsFileName; }

IniFile SettingsFile::Open() const {
    // The result of loading is not checked here. Load asks the returned object through
    // Unreadable(), and the save methods pass on what Save() reports.
    IniFile ini(m_path);
    ini.Load();
    return ini;
}

Settings SettingsFile::Load(const std::string& dataFolder, bool* unreadable) const {
    const IniFile ini = Open();
    // Set to true or false whenever a pointer is given, so the caller need not initialise it.
    if (unreadable)
        *unreadable = ini.Unreadable();
    // Must come before any read, because the folder reads and the Reader visits use the current
    // members as their fallbacks.
    Settings s = DefaultSettings(dataFolder);

    // Positions are stored by coordinate: the section selects top or left, the key selects the
    // window. They are not clamped here; ClampWindowPosition does that once the screen size is
    // known.
    s.mainPosition.top = ini.ReadInteger(kTop, "Main", 0);
    s.mainPosition.left = ini.ReadInteger(kLeft, "Main", 0);
    s.miniPosition.top = ini.ReadInteger(kTop, "Mini", 0);
    s.miniPosition.left = ini.ReadInteger(kLeft, "Mini", 0);

    // A negative width is no width at all: the list would hide the column
    // and write 0 back for good, so it counts as garbage.
    for (int i = 0; i < 4; ++i) {
        // With a default of 34 for column 1, a stored -5 becomes 34, while a stored 0 is kept.
        const int def = kDefaultColumnWidths[std::size_t(i)];
        const int w = ini.ReadInteger(kWidth, ColumnKey(i), def);
        s.columnWidths[std::size_t(i)] = w < 0 ? def : w;
    }

    s.CollectionFolder = ReadFolder(ini, "MyZosho", s.CollectionFolder);
    s.DcdbFolder = ReadFolder(ini, "MyDcdb", s.DcdbFolder);
    s.RecordFolder = ReadFolder(ini, "MyRecord", s.RecordFolder);
    s.AttachFolder = ReadFolder(ini, "MyAttach", s.AttachFolder);

    s.TimeMode = ini.ReadInteger(kMode, "Time", 1);

    Reader option{ini, kOption};
    VisitConnection(option, s.option);
    VisitOptionTail(option, s.option);
    s.option.Default = ini.ReadBool(kOption, "Default", s.option.Default);
    s.option.BackPattern = ini.ReadInteger(kOption, "BackPattern", s.option.BackPattern);
    VisitFonts(option, s.option);
    Reader mb{ini, kMusicBrainz};
    VisitMusicBrainz(mb, s.musicBrainz);
    // An empty address means the default service, not none.
    const MusicBrainzSettings defaults;
    // A fresh structure supplies the address, since the visit has already overwritten the default
    // held in `s`.
    if (s.musicBrainz.Server.empty())
        s.musicBrainz.Server = defaults.Server;
    if (s.musicBrainz.CoverServer.empty())
        s.musicBrainz.CoverServer = defaults.CoverServer;
    Reader rip{ini, kRip};
    VisitRip(rip, s.rip);
    // Out of range is the default; an empty database address means "not asked".
    const RipSettings ripDefaults;
    if (s.rip.NamePattern.empty())
        s.rip.NamePattern = ripDefaults.NamePattern;
    // Levels 0 and 8 are kept; a stored 9 becomes 5.
    if (s.rip.FlacLevel < 0 || s.rip.FlacLevel > 8)
        s.rip.FlacLevel = ripDefaults.FlacLevel;
    // The limit is 10 * 588 = 5880 in both directions: -5880 is kept, 5881 becomes 0.
    if (s.rip.ReadOffset < -kMaxReadOffset || s.rip.ReadOffset > kMaxReadOffset)
        s.rip.ReadOffset = ripDefaults.ReadOffset;

    Reader cst{ini, kCst};
    VisitCassette(cst, s.cstPrint);
    Reader md{ini, kMd};
    VisitMd(md, s.mdPrint);

    s.SortZosho = ini.ReadInteger(kSort, "Zosho", 3);
    s.SortFind = ini.ReadInteger(kSort, "Find", 3);
    return s;
}

bool SettingsFile::SaveOnShutdown(const Settings& s) const {
    IniFile ini = Open();
    // Only the keys named here are written. Options, folders and label settings that differ in `s`
    // do not reach the file through this call.
    ini.WriteInteger(kMode, "Time", s.TimeMode);
    ini.WriteInteger(kTop, "Main", s.mainPosition.top);
    ini.WriteInteger(kLeft, "Main", s.mainPosition.left);
    ini.WriteInteger(kTop, "Mini", s.miniPosition.top);
    ini.WriteInteger(kLeft, "Mini", s.miniPosition.left);
    for (int i = 0; i < 4; ++i)
        ini.WriteInteger(kWidth, ColumnKey(i), s.columnWidths[std::size_t(i)]);
    ini.WriteInteger(kSort, "Zosho", s.SortZosho);
    ini.WriteInteger(kSort, "Find", s.SortFind);
    return ini.Save();
}

bool SettingsFile::SaveOptions(const Settings& s, int colorDepth) const {
    IniFile ini = Open();
    Writer w{ini, kOption};
    // While Next is off, the connection values already in the file stay, and the next Load still
    // reads them.
    if (s.option.Next)
        VisitConnection(w, s.option);
    VisitOptionTail(w, s.option);
    ini.EraseSection(kColor);
    // At a depth of 8 or less the stored BackPattern is left alone, even if the one in `s`
    // differs.
    if (colorDepth > 8)
        ini.WriteInteger(kOption, "BackPattern", s.option.BackPattern);
    VisitFonts(w, s.option);
    ini.WriteBool(kOption, "Default", s.option.Default);
    Writer mb{ini, kMusicBrainz};
    VisitMusicBrainz(mb, s.musicBrainz);
    Writer rip{ini, kRip};
    VisitRip(rip, s.rip);
    return ini.Save();
}

bool SettingsFile::SaveDefault(bool on) const {
    IniFile ini = Open();
    ini.WriteBool(kOption, "Default", on);
    return ini.Save();
}

bool SettingsFile::SaveFolder(Folder which, const std::string& folder) const {
    IniFile ini = Open();
    // Written exactly as given. ReadFolder adds a missing slash at the next load, and an empty
    // value then turns into the default folder.
    ini.WriteString(kDir, FolderKey(which), folder);
    return ini.Save();
}

bool SettingsFile::SaveCassetteLabel(const CstPrintSettings& c) const {
    IniFile ini = Open();
    // The writer is bound to one section, so keys such as Track and TitleFontName do not collide
    // with the same names in the MD section.
    Writer w{ini, kCst};
    VisitCassette(w, c);
    return ini.Save();
}

bool SettingsFile::SaveMdLabel(const MdPrintSettings& m) const {
    IniFile ini = Open();
    Writer w{ini, kMd};
    VisitMd(w, m);
    return ini.Save();
}

WindowPosition ClampWindowPosition(WindowPosition p, int screenWidth, int screenHeight) {
    // On a screen 1080 high, a top of 1060 is kept and 1061 becomes 0. The position is a copy, so
    // the caller's value changes only if the result is assigned back.
    if (p.top > screenHeight - 20 || p.top < 0)
        p.top = 0;
    // Each coordinate is judged on its own, so resetting the top does not move the left.
    if (p.left > screenWidth - 20)
        p.left = 0;
    return p;
}

} // namespace dm

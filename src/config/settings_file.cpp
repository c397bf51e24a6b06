// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/settings_file.h"

#include "config/xdg_paths.h"

namespace dm {
namespace {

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

std::string ColumnKey(int i) { return "Column" + std::to_string(i); }

// A folder value: an empty one falls back to the default; "/" is appended
// so that folder + name always forms a path inside it.
std::string ReadFolder(const IniFile& ini, const char* key, const std::string& def) {
    std::string v = ini.readString(kDir, key, def);
    if (v.empty())
        return def;
    return WithTrailingSlash(std::move(v));
}

const char* FolderKey(SettingsFile::Folder f) {
    switch (f) {
    case SettingsFile::Folder::Collection: return "MyZosho";
    case SettingsFile::Folder::Dcdb: return "MyDcdb";
    case SettingsFile::Folder::Record: return "MyRecord";
    case SettingsFile::Folder::Attach: return "MyAttach";
    }
    return "MyZosho";
}

// Reader and writer share one list of (key, member) pairs per section so
// the two can never disagree on a name.
template <class Ini, class S>
void VisitOptionTail(Ini& io, S& o) {
    io.integer("Search", o.Search);
    io.boolean("DcdbAuto", o.DcdbAuto);
    io.integer("ThumbTime", o.ThumbTime);
    io.integer("ThumbPos", o.ThumbPos);
    io.integer("AttachType", o.AttachType);
    io.boolean("AttachBmp", o.AttachBmp);
    io.boolean("AttachAuto", o.AttachAuto);
    io.boolean("Next", o.Next);
    io.boolean("Normal", o.Normal);
    io.boolean("Mini", o.Mini);
    io.boolean("Tray", o.Tray);
    io.boolean("Stop", o.Stop);
    io.boolean("Start", o.Start);
}

template <class Ini, class S>
void VisitConnection(Ini& io, S& o) {
    io.boolean("DialUP", o.DialUP);
    io.boolean("NoAuto", o.NoAuto);
    io.boolean("Phone", o.Phone);
    io.boolean("Direct", o.Direct);
    io.string("Provide", o.Provide);
    io.string("Mail1", o.Mail1);
    io.string("Mail2", o.Mail2);
}

template <class Ini, class S>
void VisitFonts(Ini& io, S& o) {
    io.integer("TitleFontColor", o.TitleFontColor);
    io.string("TitleFontName", o.TitleFontName);
    io.integer("TitleFontSize", o.TitleFontSize);
    io.boolean("TitleBold", o.TitleBold);
    io.boolean("TitleItalic", o.TitleItalic);
    io.integer("ListFontColor", o.ListFontColor);
    io.string("ListFontName", o.ListFontName);
    io.integer("ListFontSize", o.ListFontSize);
    io.boolean("ListBold", o.ListBold);
    io.boolean("ListItalic", o.ListItalic);
    io.integer("ZoshoFontColor", o.ZoshoFontColor);
    io.string("ZoshoFontName", o.ZoshoFontName);
    io.integer("ZoshoFontSize", o.ZoshoFontSize);
    io.boolean("ZoshoBold", o.ZoshoBold);
    io.boolean("ZoshoItalic", o.ZoshoItalic);
    io.integer("ZoshoBackColor", o.ZoshoBackColor);
}

template <class Ini, class S>
void VisitMusicBrainz(Ini& io, S& m) {
    io.boolean("Use", m.Use);
    io.boolean("First", m.First);
    io.string("Server", m.Server);
    io.boolean("CoverArt", m.CoverArt);
    io.string("CoverServer", m.CoverServer);
}

template <class Ini, class S>
void VisitCassette(Ini& io, S& c) {
    io.boolean("Track", c.Track);
    io.boolean("Date", c.Date);
    io.boolean("NRCheck", c.NRCheck);
    io.string("NRType", c.NRType);
    io.boolean("TapeCheck", c.TapeCheck);
    io.string("TapeType", c.TapeType);
    io.integer("CaseType", c.CaseType);
    io.string("TitleFontName", c.TitleFontName);
    io.integer("TitleFontSize", c.TitleFontSize);
    io.boolean("TitleBold", c.TitleBold);
    io.boolean("TitleItalic", c.TitleItalic);
    io.integer("TitleMark", c.TitleMark);
    io.string("MusicFontName", c.MusicFontName);
    io.integer("MusicFontSize", c.MusicFontSize);
    io.boolean("MusicBold", c.MusicBold);
    io.boolean("MusicItalic", c.MusicItalic);
    io.integer("OffsetY", c.OffsetY);
    io.integer("LastPosition", c.LastPosition);
}

template <class Ini, class S>
void VisitMd(Ini& io, S& m) {
    io.boolean("Track", m.Track);
    io.boolean("Date", m.Date);
    io.string("TitleFontName", m.TitleFontName);
    io.integer("TitleFontSize", m.TitleFontSize);
    io.boolean("TitleBold", m.TitleBold);
    io.boolean("TitleItalic", m.TitleItalic);
    io.integer("TitleMark", m.TitleMark);
    io.string("ArtistFontName", m.ArtistFontName);
    io.integer("ArtistFontSize", m.ArtistFontSize);
    io.boolean("ArtistBold", m.ArtistBold);
    io.boolean("ArtistItalic", m.ArtistItalic);
    io.string("MusicFontName", m.MusicFontName);
    io.integer("MusicFontSize", m.MusicFontSize);
    io.boolean("MusicBold", m.MusicBold);
    io.boolean("MusicItalic", m.MusicItalic);
    io.integer("OffsetY", m.OffsetY);
    io.integer("LastPosition", m.LastPosition);
}

// Reads each visited key into its member; the member's value is the default.
struct Reader {
    const IniFile& ini;
    const char* section;
    void integer(const char* key, int32_t& v) { v = ini.readInteger(section, key, v); }
    void boolean(const char* key, bool& v) { v = ini.readBool(section, key, v); }
    void string(const char* key, std::string& v) { v = ini.readString(section, key, v); }
};

struct Writer {
    IniFile& ini;
    const char* section;
    void integer(const char* key, const int32_t& v) { ini.writeInteger(section, key, v); }
    void boolean(const char* key, const bool& v) { ini.writeBool(section, key, v); }
    void string(const char* key, const std::string& v) { ini.writeString(section, key, v); }
};

// Collects each visited key as text.
struct Lister {
    std::vector<SettingEntry>& out;
    const char* section;
    void integer(const char* key, const int32_t& v) { out.push_back({section, key, std::to_string(v)}); }
    void boolean(const char* key, const bool& v) { out.push_back({section, key, v ? "1" : "0"}); }
    void string(const char* key, const std::string& v) { out.push_back({section, key, v}); }
    void folder(const char* key, const std::string& v) { out.push_back({section, key, v, true}); }
};

} // namespace

std::vector<SettingEntry> SettingEntries(const Settings& s) {
    std::vector<SettingEntry> out;
    Lister top{out, kTop}, left{out, kLeft}, width{out, kWidth}, dir{out, kDir}, mode{out, kMode};
    top.integer("Main", s.mainPosition.top);
    left.integer("Main", s.mainPosition.left);
    top.integer("Mini", s.miniPosition.top);
    left.integer("Mini", s.miniPosition.left);
    for (int i = 0; i < 4; ++i)
        width.integer(ColumnKey(i).c_str(), s.columnWidths[std::size_t(i)]);
    dir.folder("MyZosho", s.CollectionFolder);
    dir.folder("MyDcdb", s.DcdbFolder);
    dir.folder("MyRecord", s.RecordFolder);
    dir.folder("MyAttach", s.AttachFolder);
    mode.integer("Time", s.TimeMode);
    Lister option{out, kOption};
    VisitConnection(option, s.option);
    VisitOptionTail(option, s.option);
    option.boolean("Default", s.option.Default);
    option.integer("BackPattern", s.option.BackPattern);
    VisitFonts(option, s.option);
    Lister mb{out, kMusicBrainz};
    VisitMusicBrainz(mb, s.musicBrainz);
    Lister cst{out, kCst};
    VisitCassette(cst, s.cstPrint);
    Lister md{out, kMd};
    VisitMd(md, s.mdPrint);
    Lister sort{out, kSort};
    sort.integer("Zosho", s.SortZosho);
    sort.integer("Find", s.SortFind);
    return out;
}

std::string SettingsFile::DefaultPath() { return DiscMindConfigFolder() + kSettingsFileName; }

IniFile SettingsFile::open() const {
    IniFile ini(m_path);
    ini.load();
    return ini;
}

Settings SettingsFile::load(const std::string& dataFolder, bool* unreadable) const {
    const IniFile ini = open();
    if (unreadable)
        *unreadable = ini.unreadable();
    Settings s = DefaultSettings(dataFolder);

    s.mainPosition.top = ini.readInteger(kTop, "Main", 0);
    s.mainPosition.left = ini.readInteger(kLeft, "Main", 0);
    s.miniPosition.top = ini.readInteger(kTop, "Mini", 0);
    s.miniPosition.left = ini.readInteger(kLeft, "Mini", 0);

    // A negative width is no width at all: the list would hide the column
    // and write 0 back for good, so it counts as garbage.
    for (int i = 0; i < 4; ++i) {
        const int def = kDefaultColumnWidths[std::size_t(i)];
        const int w = ini.readInteger(kWidth, ColumnKey(i), def);
        s.columnWidths[std::size_t(i)] = w < 0 ? def : w;
    }

    s.CollectionFolder = ReadFolder(ini, "MyZosho", s.CollectionFolder);
    s.DcdbFolder = ReadFolder(ini, "MyDcdb", s.DcdbFolder);
    s.RecordFolder = ReadFolder(ini, "MyRecord", s.RecordFolder);
    s.AttachFolder = ReadFolder(ini, "MyAttach", s.AttachFolder);

    s.TimeMode = ini.readInteger(kMode, "Time", 1);

    Reader option{ini, kOption};
    VisitConnection(option, s.option);
    VisitOptionTail(option, s.option);
    s.option.Default = ini.readBool(kOption, "Default", s.option.Default);
    s.option.BackPattern = ini.readInteger(kOption, "BackPattern", s.option.BackPattern);
    VisitFonts(option, s.option);
    Reader mb{ini, kMusicBrainz};
    VisitMusicBrainz(mb, s.musicBrainz);
    // An empty address means the default service, not none.
    const MusicBrainzSettings defaults;
    if (s.musicBrainz.Server.empty())
        s.musicBrainz.Server = defaults.Server;
    if (s.musicBrainz.CoverServer.empty())
        s.musicBrainz.CoverServer = defaults.CoverServer;

    Reader cst{ini, kCst};
    VisitCassette(cst, s.cstPrint);
    Reader md{ini, kMd};
    VisitMd(md, s.mdPrint);

    s.SortZosho = ini.readInteger(kSort, "Zosho", 3);
    s.SortFind = ini.readInteger(kSort, "Find", 3);
    return s;
}

bool SettingsFile::saveOnShutdown(const Settings& s) const {
    IniFile ini = open();
    ini.writeInteger(kMode, "Time", s.TimeMode);
    ini.writeInteger(kTop, "Main", s.mainPosition.top);
    ini.writeInteger(kLeft, "Main", s.mainPosition.left);
    ini.writeInteger(kTop, "Mini", s.miniPosition.top);
    ini.writeInteger(kLeft, "Mini", s.miniPosition.left);
    for (int i = 0; i < 4; ++i)
        ini.writeInteger(kWidth, ColumnKey(i), s.columnWidths[std::size_t(i)]);
    ini.writeInteger(kSort, "Zosho", s.SortZosho);
    ini.writeInteger(kSort, "Find", s.SortFind);
    return ini.save();
}

bool SettingsFile::saveOptions(const Settings& s, int colorDepth) const {
    IniFile ini = open();
    Writer w{ini, kOption};
    if (s.option.Next)
        VisitConnection(w, s.option);
    VisitOptionTail(w, s.option);
    ini.eraseSection(kColor);
    if (colorDepth > 8)
        ini.writeInteger(kOption, "BackPattern", s.option.BackPattern);
    VisitFonts(w, s.option);
    ini.writeBool(kOption, "Default", s.option.Default);
    Writer mb{ini, kMusicBrainz};
    VisitMusicBrainz(mb, s.musicBrainz);
    return ini.save();
}

bool SettingsFile::saveDefault(bool on) const {
    IniFile ini = open();
    ini.writeBool(kOption, "Default", on);
    return ini.save();
}

bool SettingsFile::saveFolder(Folder which, const std::string& folder) const {
    IniFile ini = open();
    ini.writeString(kDir, FolderKey(which), folder);
    return ini.save();
}

bool SettingsFile::saveCassetteLabel(const CstPrintSettings& c) const {
    IniFile ini = open();
    Writer w{ini, kCst};
    VisitCassette(w, c);
    return ini.save();
}

bool SettingsFile::saveMdLabel(const MdPrintSettings& m) const {
    IniFile ini = open();
    Writer w{ini, kMd};
    VisitMd(w, m);
    return ini.save();
}

WindowPosition ClampWindowPosition(WindowPosition p, int screenWidth, int screenHeight) {
    if (p.top > screenHeight - 20 || p.top < 0)
        p.top = 0;
    if (p.left > screenWidth - 20)
        p.left = 0;
    return p;
}

} // namespace dm

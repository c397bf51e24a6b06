// SPDX-License-Identifier: GPL-3.0-or-later
// Catalogue commands: discid, find, show, delete.
#include "app/tool/tool_core.h"

#include "app/tool/tool_album.h"
#include "app/tool/tool_text.h"
#include "app/tool/tool_toc.h"

#include "core/collection_store.h"
#include "core/disc_id.h"
#include "core/track_row.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace dmtool {

namespace {

// Four handlers work on disc identifiers and on stored albums in a folder, and CoreCommands puts
// them in the table the dispatcher searches. Each reads all its options and calls Finish before it
// touches the store, so a mistyped command changes nothing. Misuse leaves as UsageError, while a
// failed operation returns through Fail with its own exit code.
int CmdDiscId(Args& args) {
    const int64_t dl = Args::ToInt(args.Option("length"), "--length");
    const auto starts = Args::ToIntList(args.Option("starts"), "--starts");
    args.Finish();
    const dm::Toc toc = TocFromStarts(dl, starts);
    const auto cur = dm::CurrentDiscID(toc);
    const auto old = dm::OldDiscID(toc);
    if (!cur || !old)
        return Fail("track count out of range");
    std::printf("%s %s\n", dm::DiscIdText(*cur).c_str(), dm::DiscIdText(*old).c_str());
    return 0;
}

int CmdFind(Args& args) {
    const std::string folder = FolderArg(args.Option("folder"));
    const auto id = dm::ParseDiscIdText(args.Option("id"));
    if (!id)
        throw UsageError{"--id takes eight hexadecimal digits"};
    // The bounds are those of int8_t, so the cast into TrackCount below keeps the value.
    const int64_t tracks = Args::ToInt(args.Option("tracks"), "--tracks", -128, 127);
    const int64_t length = Args::ToInt(args.Option("length"), "--length");
    const auto lengths = Args::ToIntList(args.Option("lengths"), "--lengths");
    args.Finish();
    // Checked before the copy into toc, which is indexed by position without a check of its own.
    if (lengths.size() > 10)
        throw UsageError{"--lengths takes at most ten lengths"};
    dm::AlbumRecord album = dm::EmptyAlbum();
    album.DiscID = *id;
    album.TrackCount = int8_t(tracks);
    album.TotalLength = int32_t(length);
    // Starts as zeros, so with three lengths given the entries from the fourth on stay 0.
    dm::TocLengths toc{};
    for (std::size_t i = 0; i < lengths.size(); ++i)
        toc[i] = int32_t(lengths[i]);
    std::error_code ec;
    // Opened only to see whether the folder can be read. This lets a script tell an unreadable
    // folder (3) from an album that is not there (1).
    std::filesystem::directory_iterator readable(folder, ec);
    if (ec)
        return Fail("cannot read folder " + folder + ": " + ec.message(), 3);
    if (!dm::FindAlbum(folder, album, toc))
        return Fail("no matching album", 1);
    std::printf("%s\n", album.FileName.Str().c_str());
    return 0;
}

// Prints one stored text field, passing it through Shown first; numbers and the file name are
// printed directly.
void Line(const char* name, const std::string& sjis) { std::printf("%s: %s\n", name, Shown(sjis).c_str()); }

// Prints the header fields first and the tracks after them, so a failure in the tracks still
// leaves the header on stdout. An album without tracks is a success and says so in its own line.
int CmdShow(Args& args) {
    const StoredAlbum stored = ReadStoredAlbum(args);
    const std::string& folder = stored.folder;
    const std::string& name = stored.name;
    const dm::AlbumRecord& a = stored.album;
    std::printf("FileName: %s\n", name.c_str());
    std::printf("DiscID: %s\n", dm::DiscIdText(a.DiscID).c_str());
    std::printf("TrackCount: %d\n", int(a.TrackCount));
    std::printf("Foreign: %d\n", int(a.Foreign));
    Line("Title", a.Title.Str());
    Line("TitleReading", a.TitleReading.Str());
    Line("Artist", a.Artist.Str());
    Line("ArtistReading", a.ArtistReading.Str());
    std::printf("TotalLength: %d\n", int(a.TotalLength));
    Line("Category", a.Category.Str());
    Line("ReleaseYear", a.ReleaseYear.Str());
    Line("Location", a.Location.Str());
    Line("Label", a.Label.Str());
    Line("Url", a.Url.Str());
    Line("Remarks", a.Remarks.Str());
    std::printf("Sending: %d\n", int(a.Sending));
    std::printf("DcdbEntry: %d\n", int(a.DcdbEntry));
    dm::TrackList tracks;
    const int n = dm::ReadTracks(folder, a, tracks);
    if (n < 0) {
        // Pushes the buffered header lines out before the error goes to stderr, so the two appear
        // in order when both streams share one destination.
        std::fflush(stdout);
        return Fail("cannot read the tracks of " + name);
    }
    if (n == 0) {
        std::printf("Tracks: none\n");
        return 0;
    }
    for (const auto& t : tracks) {
        const dm::TrackRow row = dm::MakeTrackRow(t);
        std::printf("Track %s: %s | %s | %s | StartFrame %d\n", row.number.c_str(), Shown(row.length).c_str(),
                    Shown(row.title).c_str(), Shown(row.subArtist).c_str(), int(t.StartFrame));
    }
    return 0;
}

// The collection list's delete, for scripts (and the crash check).
int CmdDelete(Args& args) {
    const std::string folder = FolderArg(args.Option("folder"));
    const auto record = args.OptionalOption("record");
    const std::string name = args.Option("name");
    args.Finish();
    // The name is checked before the delete, so text that is not a plain base name never reaches
    // the store.
    if (!dm::IsSafeBaseName(name))
        return Fail("not an album name: " + name);
    // Without --record the store gets an empty string as its second folder; a given folder first
    // gets its trailing "/".
    if (!dm::DeleteAlbum(folder, record ? FolderArg(*record) : std::string(), name))
        return Fail("cannot delete " + name + " from " + folder);
    return 0;
}

} // namespace

std::vector<Command> CoreCommands() {
    return {
        {"discid", "--length DL --starts P1,P2,...", CmdDiscId},
        // Exit 1: no match; 3: the folder cannot be read.
        {"find", "--folder DIR --id HEX --tracks N --length DL --lengths L1,L2,...", CmdFind},
        {"show", "--folder DIR --name BASE", CmdShow},
        {"delete", "--folder DIR [--record DIR] --name BASE", CmdDelete},
    };
}

} // namespace dmtool

// SPDX-License-Identifier: GPL-3.0-or-later
// musicbrainz: a disc looked up on a MusicBrainz server by its disc ID (and
// TOC), printed as the album it would be stored as.
#include "app/tool/tool_musicbrainz.h"

#include "app/tool/tool_chooser.h"
#include "app/tool/tool_text.h"
#include "app/tool/tool_toc.h"

#include "config/settings_file.h"
#include "config/xdg_paths.h"
#include "core/disc_id.h"
#include "core/text_rules.h"
#include "online/format/cddb_commands.h"
#include "online/musicbrainz/musicbrainz_album.h"
#include "online/musicbrainz/musicbrainz_client.h"

#include <QCoreApplication>

#include <cstdio>

namespace dmtool {

namespace {

// Looks a disc up on a MusicBrainz server from its length and track starts, and prints the release
// as an album. CmdMusicBrainz builds a TOC from the options, hands its MusicBrainz form and a
// ToolChooser to the client, and lets the way the lookup ended decide between an error exit and
// the printout. MailOf supplies the address for the client's configuration, from --mail split at
// the first @ or from the trimmed Mail1 and Mail2, and refuses empty or invalid halves from either
// source.
std::string MailOf(const std::optional<std::string>& given) {
    std::string user, host;
    if (given) {
        const std::size_t at = given->find('@');
        if (at == std::string::npos)
            throw UsageError{"--mail takes user@host"};
        user = given->substr(0, at);
        host = given->substr(at + 1);
    } else {
        const dm::Settings s = dm::SettingsFile(dm::SettingsFile::DefaultPath()).Load(dm::DiscMindDataFolder());
        user = std::string(dm::Trim(s.option.Mail1));
        host = std::string(dm::Trim(s.option.Mail2));
    }
    if (user.empty() || host.empty())
        throw UsageError{"no mail address: give --mail user@host or set Mail1 and Mail2 in " +
                         dm::SettingsFile::DefaultPath()};
    if (!dm::IsValidMailHalf(user) || !dm::IsValidMailHalf(host))
        throw UsageError{"invalid mail address: " + user + "@" + host};
    return user + "@" + host;
}

// The whole command line is checked before the client is made. The exit code tells the outcomes
// apart: kExitSeveral when a release must be chosen, kExitServer when the server gave no usable
// answer.
int CmdMusicBrainz(Args& args) {
    const std::string server = args.Option("server");
    const int64_t length = Args::ToInt(args.Option("length"), "--length", 1);
    const auto starts = Args::ToIntList(args.Option("starts"), "--starts");
    const auto choose = args.OptionalOption("choose");
    const auto mailOption = args.OptionalOption("mail");
    args.Finish();
    // Releases are numbered from 1, so 0 is refused; nullopt means that no choice was given.
    const std::optional<int64_t> choice =
        choose ? std::optional<int64_t>(Args::ToInt(*choose, "--choose", 1, INT32_MAX)) : std::nullopt;
    const std::string mail = MailOf(mailOption);
    // An audio CD holds at most 99 tracks. The limit also keeps the count within the int8_t it is
    // stored in below.
    if (starts.empty() || starts.size() > 99)
        return Fail("track count out of range", kExitUsage);

    const dm::Toc toc = TocFromStarts(length, starts);
    // Empty when the starts do not rise or do not end before the lead-out, so it must be tested
    // before it is dereferenced for the lookup.
    const auto mbToc = dm::MusicBrainzTocOf(toc);
    if (!mbToc)
        return Fail("the starts must rise and end before the lead-out", kExitUsage);

    int argc = 1;
    char name[] = "discmind-tool";
    char* argv[] = {name, nullptr};
    // Keeps referring to argc and argv, which therefore have to outlive it.
    QCoreApplication app(argc, argv);
    dm::HttpFetcher fetcher;
    dm::MusicBrainzConfig config;
    config.server = server;
    config.mail = mail;
    dm::MusicBrainzClient client(fetcher, config);
    ToolChooser chooser(choice);
    const dm::MbLookup found = client.Lookup(*mbToc, &chooser);
    // Printed before the result is examined, so the ID reaches stdout even when the lookup fails.
    std::printf("Disc ID: %s\n", found.discId.c_str());
    switch (found.end) {
    case dm::MbEnd::Found: break;
    case dm::MbEnd::NotFound: return Fail("disc " + found.discId + " not found on " + server);
    // Lists the releases numbered from 1, as --choose counts them, so the user can repeat the
    // command with a number.
    case dm::MbEnd::Cancelled: {
        int n = 0;
        for (const dm::QueryMatch& row : found.rows)
            std::printf("%d: %s / %s (%s %s %s) %s\n", ++n, Shown(row.title).c_str(), Shown(row.artist).c_str(),
                        Shown(row.country).c_str(), Shown(row.date).c_str(), Shown(row.format).c_str(),
                        row.discId.c_str());
        return Fail("several releases: choose one with --choose N", kExitSeveral);
    }
    // The two server failures share an exit code and differ only in the message.
    case dm::MbEnd::NoAnswer: return Fail("no answer from " + server + ": " + found.error, kExitServer);
    case dm::MbEnd::BadReply: return Fail("bad reply from " + server + ": " + found.error, kExitServer);
    }

    dm::AlbumRecord album = dm::EmptyAlbum();
    album.TrackCount = int8_t(toc.TrackCount());
    album.TotalLength = toc.discLength;
    dm::TrackList tracks;
    // Track geometry comes from the TOC given on the command line; the release is then applied to
    // the same album and tracks.
    dm::FillTrackGeometry(toc, tracks);
    dm::FillAlbumFromRelease(found.release, found.medium, album, tracks);
    std::printf("Release: %s\n", found.release.id.c_str());
    std::printf("Title: %s\n", Shown(album.Title.View()).c_str());
    std::printf("Artist: %s\n", Shown(album.Artist.View()).c_str());
    std::printf("Year: %s\n", Shown(album.ReleaseYear.View()).c_str());
    std::printf("Label: %s\n", Shown(album.Label.View()).c_str());
    std::printf("Category: %s\n", Shown(album.Category.View()).c_str());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        std::printf("Track %02d: %s\n", int(i + 1), Shown(tracks[i].Title.View()).c_str());
        // The artist line is left out for a track without an artist of its own.
        if (!tracks[i].SubArtist.empty())
            std::printf("Track %02d artist: %s\n", int(i + 1), Shown(tracks[i].SubArtist.View()).c_str());
    }
    return 0;
}

} // namespace

std::vector<Command> MusicBrainzCommands() {
    return {
        {"musicbrainz", "--server URL --length DL --starts P1,P2,... [--choose N] [--mail USER@HOST]", CmdMusicBrainz}};
}

} // namespace dmtool

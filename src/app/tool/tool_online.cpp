// SPDX-License-Identifier: GPL-3.0-or-later
// Protocol commands: xmcd (the submission record of a stored album),
// lookup (a disc looked up on a CDDB server) and send (tool_send.cpp).
#include "app/tool/tool_online.h"

#include "app/tool/tool_album.h"
#include "app/tool/tool_chooser.h"
#include "app/tool/tool_mail.h"
#include "app/tool/tool_send.h"
#include "app/tool/tool_text.h"
#include "app/tool/tool_toc.h"

#include "config/settings_file.h"
#include "config/xdg_paths.h"
#include "core/collection_store.h"
#include "core/disc_id.h"
#include "core/sjis.h"
#include "core/text_rules.h"
#include "online/cddb_connection.h"
#include "online/format/cddb_commands.h"
#include "online/format/xmcd_writer.h"
#include "online/network_link.h"

#include <QCoreApplication>

#include <cstdio>

namespace dmtool {

namespace {

// Writes a stored album as its xmcd submission record, looks a disc up on a CDDB server, and
// registers both commands together with send. CmdLookup makes an empty album carrying the disc ID,
// track count and geometry from the options, which a CddbConnection completes in place before it
// is printed. The connection must succeed before the lookup, and a failed lookup is sorted by
// LastLookupEnd into messages and exit codes. U turns Shift-JIS into UTF-8 for the server's words
// in an error message.
std::string U(std::string_view sjis) { return dm::SjisToUtf8(sjis); }

int CmdXmcd(Args& args) {
    const StoredAlbum stored = ReadStoredAlbum(args);
    const dm::AlbumRecord& a = stored.album;
    dm::TrackList tracks;
    // Only a negative result is a failure; an album with no tracks goes on.
    if (dm::ReadTracks(stored.folder, a, tracks) < 0)
        return Fail("cannot read the tracks of " + stored.name);
    const std::string wire = dm::XmcdWireText(dm::XmcdRecordLines(a, tracks));
    // Written by its size and with nothing added, so stdout carries exactly the bytes of the wire
    // text.
    std::fwrite(wire.data(), 1, wire.size(), stdout);
    return 0;
}

// Returns 0 only once an album has been printed. Problems found in the options or the mail address
// end the command before it connects.
int CmdLookup(Args& args) {
    const std::string server = args.Option("server");
    const int64_t length = Args::ToInt(args.Option("length"), "--length");
    const auto starts = Args::ToIntList(args.Option("starts"), "--starts");
    const auto choose = args.OptionalOption("choose");
    const auto mailOption = args.OptionalOption("mail");
    args.Finish();
    // Read before connecting, so a bad number costs no server call.
    const std::optional<int64_t> choice =
        choose ? std::optional<int64_t>(Args::ToInt(*choose, "--choose", 1, INT32_MAX)) : std::nullopt;
    const Mail mail = MailAddress(mailOption);
    // Mail1 and Mail2 can be blank in the settings. Trim serves only this test; the halves go to
    // the server as they are.
    if (dm::Trim(mail.user).empty() || dm::Trim(mail.host).empty())
        return Fail("no mail address: give --mail user@host or set Mail1 and Mail2 in " +
                        dm::SettingsFile::DefaultPath(),
                    kExitUsage);
    // The message names the settings file because an address from --mail has already passed the
    // same test in MailAddress.
    if (!dm::IsValidMailHalf(mail.user) || !dm::IsValidMailHalf(mail.host))
        return Fail("invalid mail address in " + dm::SettingsFile::DefaultPath(), kExitUsage);

    const dm::Toc toc = TocFromStarts(length, starts);
    const auto id = dm::CurrentDiscID(toc);
    // Must stay ahead of the lines below, which dereference id and narrow the track count to
    // int8_t, where 99 fits.
    if (!id || toc.TrackCount() < 1 || toc.TrackCount() > 99)
        return Fail("track count out of range", kExitUsage);
    dm::AlbumRecord album = dm::EmptyAlbum();
    album.DiscID = *id;
    album.TrackCount = int8_t(toc.TrackCount());
    album.TotalLength = toc.discLength;
    dm::TrackList tracks;
    // The lookup receives these tracks with their geometry already filled in from the options.
    dm::FillTrackGeometry(toc, tracks);

    int argc = 1;
    char name[] = "discmind-tool";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    dm::DirectNetworkLink link;
    ToolChooser chooser(choice);
    dm::CddbConnection web(link, &chooser);
    if (!web.CddbConnect(server, mail.user, mail.host))
        return Fail("no answer from " + server + " (cannot connect)", kExitServer);
    if (!web.CddbLookup(album, tracks, 1)) {
        switch (web.LastLookupEnd()) {
        case dm::LookupEnd::Cancelled: {
            int n = 0;
            // The chooser still holds the rows it was shown, and they are numbered from 1 as
            // --choose counts them.
            for (const auto& row : chooser.shown)
                std::printf("%d: %s / %s (%s) %s\n", ++n, Shown(row.title).c_str(), Shown(row.artist).c_str(),
                            Shown(row.category).c_str(), Shown(row.discId).c_str());
            return Fail("several matches: choose one with --choose N", kExitSeveral);
        }
        case dm::LookupEnd::NotFound: return Fail("disc " + dm::DiscIdText(*id) + " not found on " + server);
        case dm::LookupEnd::NoAnswer:
            return Fail("no answer from " + server + " (the reply did not come or was cut off)", kExitServer);
        // Both leave the switch for the protocol error reported below it.
        case dm::LookupEnd::Found:
        case dm::LookupEnd::BadReply: break;
        }
        if (web.LastReplyTooLong())
            return Fail(server + " broke the protocol: " + web.LastReplyLine(), kExitServer);
        // The server's words, on the one line of the message.
        std::string said = U(web.LastReplyLine());
        // Line breaks and other control characters become blanks, so "a\r\nb" prints as "a  b".
        // The cast matters where char is signed: bytes from 0x80 up, which make up every non-ASCII
        // character in UTF-8, would otherwise compare as below 0x20 and be blanked.
        for (char& c : said)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                c = ' ';
        return Fail(server + " broke the protocol: \"" + said + "\"", kExitServer);
    }
    // Server text, escaped as "show" escapes stored text.
    std::printf("Title: %s\n", Shown(album.Title.View()).c_str());
    std::printf("Artist: %s\n", Shown(album.Artist.View()).c_str());
    std::printf("Category: %s\n", Shown(album.Category.View()).c_str());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const std::string sub = Shown(tracks[i].SubArtist.View());
        // The separator appears only with a track artist: "Track 03: Song / Singer", otherwise
        // "Track 03: Song".
        std::printf("Track %02d: %s%s%s\n", int(i + 1), Shown(tracks[i].Title.View()).c_str(), sub.empty() ? "" : " / ",
                    sub.c_str());
    }
    return 0;
}

} // namespace

std::vector<Command> OnlineCommands() {
    return {
        {"xmcd", "--folder DIR --name BASE", CmdXmcd},
        {"lookup", "--server HOST[:PORT] --length DL --starts P1,P2,... [--choose N] [--mail USER@HOST]", CmdLookup},
        {"send", "--folder DIR --name BASE --server HOST[:PORT] [--mail USER@HOST]", CmdSend},
    };
}

} // namespace dmtool

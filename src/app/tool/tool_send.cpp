// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tool/tool_send.h"

#include "app/tool/tool_album.h"
#include "app/tool/tool_mail.h"
#include "app/tool/tool_text.h"

#include "core/collection_store.h"
#include "core/sjis.h"
#include "core/text_rules.h"
#include "online/cddb_connection.h"
#include "online/format/cddb_commands.h"
#include "online/format/xmcd_text.h"
#include "online/lookup/western_rule.h"
#include "online/network_link.h"

#include <QCoreApplication>

#include <cstdio>

namespace dmtool {

namespace {

// One stored album is submitted to a server and then marked as sent in its folder. CmdSend loads
// the album, settles the mail address, reads the tracks and asks NotReadyReason, all before it
// connects, so a refused album causes no network traffic. NotReadyReason changes nothing and
// returns the first obstacle it meets, which makes the order of its checks the order in which
// users see them. Failures on the server's side are reported with its last reply line, passed
// through Shown.
std::string_view Trim(std::string_view s) { return dm::Trim(s); }

bool Blank(std::string_view sjis) { return Trim(sjis).empty(); }

} // namespace

std::optional<std::string> NotReadyReason(const dm::AlbumRecord& album, const dm::TrackList& tracks) {
    // The sending state is checked before the fields, so an album already sent is turned away
    // however complete it is.
    if (album.Sending == dm::ssBlocked)
        return "the album is blocked (converted from the old collection): enter it again to send it";
    if (album.Sending == dm::ssSent)
        return "the album has been sent already";
    if (Blank(album.Category.View()))
        return "the album has no category";
    // Title, artist and track names are tested after folding to ASCII, so text that folds to
    // nothing counts as missing.
    if (Blank(dm::FoldToAscii(album.Title.View())))
        return "the album has no title";
    if (Blank(dm::FoldToAscii(album.Artist.View())))
        return "the album has no artist";
    const int count = dm::TrackCountOf(album);
    // Testing for count <= 0 first keeps a negative count out of the cast to size_t. The size test
    // keeps the loop below in range: 12 tracks claimed with 10 read is refused.
    if (count <= 0 || tracks.size() < std::size_t(count))
        return "the album has no tracks";
    for (int i = 0; i < count; ++i)
        if (Blank(dm::FoldToAscii(tracks[std::size_t(i)].Title.View())))
            return "track " + std::to_string(i + 1) + " has no title";
    if (album.Foreign != 0) {
        if (dm::BreaksWesternRule(album, tracks))
            return "a Western album may hold neither two-byte characters nor half-width katakana";
    } else {
        const std::string_view tr = Trim(album.TitleReading.View());
        const std::string_view ar = Trim(album.ArtistReading.View());
        if (tr.empty() || ar.empty())
            return "a Japanese album needs the readings of its title and artist";
        if (!dm::IsReadingText(tr) || !dm::IsReadingText(ar))
            return "the readings must be half-width katakana";
        if (dm::HasNonAscii(Trim(album.Url.View())))
            return "the web address may hold ASCII only";
    }
    // The line is built whole because the "DTITLE=" key and the " / " separator use up room as
    // well. If FitLine returns anything different, the text did not fit.
    const std::string dtitle =
        "DTITLE=" + dm::NormalizeArtist(album.Artist.View()) + " / " + dm::FoldToAscii(album.Title.View());
    if (dm::FitLine(dtitle) != dtitle)
        return "the title would be cut on the server: shorten the title or the artist";
    return std::nullopt;
}

int CmdSend(Args& args) {
    const std::string server = args.Option("server");
    const auto mailOption = args.OptionalOption("mail");
    // The server and mail options have to be taken before this call.
    StoredAlbum stored = ReadStoredAlbum(args); // ends the options
    const Mail mail = MailAddress(mailOption);
    if (!dm::IsValidMailHalf(mail.user) || !dm::IsValidMailHalf(mail.host))
        return Fail("no mail address: give --mail user@host or set Mail1 and Mail2 in the settings", kExitUsage);
    // A reference, so that the new sending state set at the end lands in the stored record.
    dm::AlbumRecord& album = stored.album;
    dm::TrackList tracks;
    if (dm::ReadTracks(stored.folder, album, tracks) < 0)
        return Fail("cannot read the tracks of " + stored.name);
    if (const auto why = NotReadyReason(album, tracks))
        return Fail(stored.name + " is not ready to send: " + *why);

    int argc = 1;
    char name[] = "discmind-tool";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    dm::DirectNetworkLink link;
    dm::CddbConnection web(link, nullptr);
    if (!web.CddbConnect(server, mail.user, mail.host)) {
        // An empty reply line is taken to mean the server said nothing, which separates a failed
        // connection from a refusal.
        const std::string said = Shown(web.LastReplyLine());
        return Fail(said.empty() ? "no answer from " + server + " (cannot connect)" : server + " refused: " + said,
                    kExitServer);
    }
    if (!web.CddbSubmit(album, tracks, /*quitAfter=*/true)) {
        const std::string said = Shown(web.LastReplyLine());
        return Fail(said.empty() ? server + " did not answer the submission" : server + " refused: " + said,
                    kExitServer);
    }
    // Set only after the submission succeeded, so a failed one leaves the album unsent and it can
    // be tried again.
    album.Sending = dm::ssSent;
    // By now the server has accepted the album, so the message says "sent" although the command
    // fails.
    if (!dm::WriteAlbum(stored.folder, album, {}, false, false))
        return Fail("sent, but cannot mark " + stored.name + " as sent in " + stored.folder);
    std::printf("%s sent to %s\n", stored.name.c_str(), server.c_str());
    return 0;
}

} // namespace dmtool

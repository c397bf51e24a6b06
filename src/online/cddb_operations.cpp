// The four operations of the client, each a fixed order of commands and
// bounded waits (see cddb_connection.h).
#include "online/cddb_connection.h"

#include "online/format/cddb_commands.h"
#include "online/format/host_port.h"
#include "online/format/query_reply.h"
#include "online/format/wire_encoding.h"
#include "online/format/xmcd_parser.h"
#include "online/format/xmcd_writer.h"

#include <QString>

namespace dm {

namespace {

// One operation at a time: a call made while another one waits (from an
// event it let through) fails at once instead of opening a second talk.
class BusyGuard {
public:
    explicit BusyGuard(bool& busy) : m_busy(busy), m_entered(!busy) { m_busy = true; }
    ~BusyGuard() {
        if (m_entered)
            m_busy = false;
    }
    bool entered() const { return m_entered; }

private:
    bool& m_busy;
    bool m_entered;
};

} // namespace

bool CddbConnection::CddbConnect(std::string_view host, std::string_view mail1, std::string_view mail2) {
    BusyGuard guard(m_busy);
    if (!guard.entered())
        return false;
    const auto target = ParseHostPort(host);
    const auto hello = HelloCommand(mail1, mail2);
    TCPC.abort();
    m_reply.clear();
    m_peerClosed = false;
    ConnState = 0;
    ArrivedBytes = 0;
    if (!target || !hello)
        return false;

    TCPC.connectToHost(QString::fromStdString(target->host), target->port);
    WaitEnd end = Wait(CddbTickLimits::kConnect, [this] { return ConnState != 0; });
    if (end == WaitEnd::Offline) {
        Abort(true);
        return false;
    }
    if (ConnState != 1) {
        Abort(false);
        return false;
    }

    // The greeting's content is not examined; without one the hello still
    // goes out when the wait is over.
    end = WaitLine(CddbTickLimits::kGreeting);
    if (end == WaitEnd::Offline) {
        Abort(true);
        return false;
    }
    if (end == WaitEnd::Error || end == WaitEnd::Closed) {
        Abort(false);
        return false;
    }

    if (!Send(*hello)) {
        Abort(false);
        return false;
    }
    end = WaitLine(CddbTickLimits::kHello);
    if (end == WaitEnd::Offline) {
        Abort(true);
        return false;
    }
    // The reply code is not examined: a refused hello makes the next
    // command fail instead.
    if (end == WaitEnd::Error || m_reply.empty()) {
        Close();
        Finish();
        return false;
    }
    Finish();
    return true;
}

bool CddbConnection::CddbLookup(AlbumRecord& album, TrackList& tracks, int readMode) {
    BusyGuard guard(m_busy);
    if (!guard.entered())
        return false;
    FoundDiscID = 0;
    FoundCategory.clear();
    ChooserDone = false;
    bool ok = false;

    const auto query = QueryCommand(album, tracks);
    if (query && Send(*query)) {
        const WaitEnd end = Wait(CddbTickLimits::kQuery, [this] {
            return m_reply.hasFirstLine() && (m_reply.code() != 211 || m_reply.hasTerminator());
        });
        if (end == WaitEnd::Offline) {
            Abort(true);
            return false;
        }
        // A reply that is not a list is complete however it ended.
        const bool complete =
            end == WaitEnd::Done ||
            ((end == WaitEnd::Timeout || end == WaitEnd::Closed) && !m_reply.empty() &&
             m_reply.code() != 211 && !m_reply.overflowed());
        QueryResult found;
        if (complete) {
            found = ParseQueryReply(m_reply.text(), readMode, m_chooser);
            ChooserDone = found.chooserShown;
            FoundDiscID = found.FoundDiscID;
            FoundCategory = found.FoundCategory;
        }
        if (found.found() && readMode == 0) {
            ok = true;
        } else if (found.found() && Send(ReadCommand(FoundCategory, FoundDiscID))) {
            // Complete at the "." line; a reply other than 210 is one line.
            const WaitEnd readEnd = Wait(CddbTickLimits::kRead, [this] {
                return m_reply.hasTerminator() || (m_reply.hasFirstLine() && m_reply.code() != 210);
            });
            if (readEnd == WaitEnd::Offline) {
                Abort(true);
                return false;
            }
            // A record is whole only at its "." line: a server that closes
            // or falls silent mid-record gives no album.
            if (!m_reply.empty() && !m_reply.overflowed() && m_reply.hasTerminator()) {
                AlbumRecord readAlbum = album;
                TrackList readTracks = tracks;
                if (ParseXmcdRecord(m_reply.text(), readAlbum, readTracks)) {
                    CompleteAlbumFromCategory(readAlbum, FoundCategory);
                    album = readAlbum;
                    tracks = std::move(readTracks);
                    ok = true;
                }
            }
        }
    }
    Close();
    Finish();
    return ok;
}

bool CddbConnection::CddbSubmit(const AlbumRecord& album, const TrackList& tracks, bool quitAfter) {
    BusyGuard guard(m_busy);
    if (!guard.entered())
        return false;
    bool ok = false;
    const auto write = WriteCommand(album);
    if (!write || !Send(*write)) {
        Close();
        Finish();
        return false;
    }
    WaitEnd end = WaitLine(CddbTickLimits::kWrite);
    if (end == WaitEnd::Offline) {
        Abort(false); // the callers hang up after a submission
        return false;
    }
    if (m_reply.code() != 320 || m_reply.overflowed()) {
        Close();
        Finish();
        return false;
    }

    const std::vector<std::string> lines = XmcdRecordLines(album, tracks);
    bool sent = true;
    for (std::size_t i = 0; i + 1 < lines.size() && sent; ++i)
        sent = Send(SjisToEuc(lines[i], kWireBufferLen) + "\n", false);
    if (sent)
        sent = Send(".\n");
    if (sent) {
        end = WaitLine(CddbTickLimits::kRecord);
        if (end == WaitEnd::Offline) {
            Abort(false);
            return false;
        }
        ok = m_reply.code() == 200 && !m_reply.overflowed();
        // Without an answer the state of the conversation is unknown: a late
        // answer must not be taken for the reply to the next album.
        if (end != WaitEnd::Done)
            Close();
    } else {
        Close();
    }

    if (quitAfter)
        CddbQuitLocked();
    Finish();
    return ok;
}

void CddbConnection::CddbQuit() {
    BusyGuard guard(m_busy);
    if (!guard.entered())
        return;
    CddbQuitLocked();
    Finish();
}

void CddbConnection::CddbQuitLocked() {
    if (isOpen())
        Send(kQuitCommand);
    TCPCDataArrive(); // whatever has already arrived is taken and dropped
    Close();
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/cddb_connection.h"

#include "core/disc_id.h"
#include "online/format/cddb_commands.h"
#include "online/format/host_port.h"
#include "online/format/query_reply.h"
#include "online/format/wire_encoding.h"
#include "online/format/xmcd_parser.h"
#include "online/format/xmcd_writer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>

namespace dm {

CddbConnection::CddbConnection(NetworkLink& link, MatchChooser* chooser, int tickIntervalMs, QObject* parent)
    : QObject(parent), m_link(link), m_chooser(chooser) {
    TmrTCP.setInterval(tickIntervalMs > 0 ? tickIntervalMs : 1000);
    TmrTCP.setTimerType(Qt::PreciseTimer);
    // The receive buffer of the connection; a reply is collected chunk by
    // chunk of at most this size.
    TCPC.setReadBufferSize(qint64(kWireBufferLen));
    connect(&TmrTCP, &QTimer::timeout, this, &CddbConnection::TmrTCPTimer);
    connect(&TCPC, &QTcpSocket::connected, this, &CddbConnection::TCPCConnect);
    connect(&TCPC, &QTcpSocket::disconnected, this, &CddbConnection::TCPCClose);
    connect(&TCPC, &QTcpSocket::errorOccurred, this, &CddbConnection::TCPCErrorEvent);
    connect(&TCPC, &QTcpSocket::readyRead, this, &CddbConnection::TCPCDataArrive);
}

CddbConnection::~CddbConnection() {
    TCPC.disconnect(this);
    TmrTCP.disconnect(this);
    TCPC.abort();
}

bool CddbConnection::IsOpen() const { return TCPC.state() == QAbstractSocket::ConnectedState; }

void CddbConnection::TCPCConnect() {
    // Commands and record lines are small writes; without this the record's
    // last line can wait for the acknowledgement of the one before.
    TCPC.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    ConnState = 1;
}

void CddbConnection::TCPCClose() {
    TCPCDataArrive(); // the last bytes before the close still count
    ConnState = 0;
    m_peerClosed = true;
}

void CddbConnection::TCPCErrorEvent(QAbstractSocket::SocketError error) {
    if (error == QAbstractSocket::RemoteHostClosedError) {
        // The server ending the conversation is a close, not an error.
        TCPCClose();
        return;
    }
    TCPCDataArrive();
    ConnState = -1;
}

void CddbConnection::TCPCDataArrive() {
    if (!TCPC.isOpen())
        return; // aborted: nothing left to take
    const QByteArray chunk = TCPC.readAll();
    if (chunk.isEmpty())
        return;
    ArrivedBytes = int32_t(chunk.size());
    m_reply.Append(std::string_view(chunk.constData(), std::size_t(chunk.size())));
}

void CddbConnection::TmrTCPTimer() {
    ++TickCount;
    ++m_totalTicks;
}

CddbConnection::WaitEnd CddbConnection::Wait(int maxTicks, const std::function<bool()>& done) {
    TickCount = 0;
    TmrTCP.start();
    WaitEnd end;
    for (;;) {
        if (Cancelled()) {
            // The program is closing: no reply is waited for any more.
            TCPC.abort();
            end = WaitEnd::Error;
            break;
        }
        if (done()) {
            end = WaitEnd::Done;
            break;
        }
        if (m_reply.Overflowed()) {
            end = WaitEnd::Error;
            break;
        }
        if (ConnState == -1) {
            end = WaitEnd::Error;
            break;
        }
        if (m_peerClosed) {
            end = WaitEnd::Closed;
            break;
        }
        if (TickCount >= maxTicks) {
            end = WaitEnd::Timeout;
            break;
        }
        if (!m_link.IsOnline()) {
            end = WaitEnd::Offline;
            break;
        }
        // Runs every pending event of the program (windows, other timers,
        // the socket) and sleeps until the next one; TmrTCP wakes it.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    TmrTCP.stop();
    return end;
}

CddbConnection::WaitEnd CddbConnection::WaitLine(int maxTicks) {
    return Wait(maxTicks, [this] { return m_reply.HasFirstLine(); });
}

bool CddbConnection::Send(std::string_view bytes, bool startReply) {
    if (startReply) {
        m_reply.Clear();
        ArrivedBytes = 0;
    }
    if (TCPC.state() != QAbstractSocket::ConnectedState)
        return false;
    if (TCPC.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        return false;
    TCPC.flush();
    return true;
}

void CddbConnection::Close() {
    m_reply.Clear();
    if (TCPC.state() != QAbstractSocket::UnconnectedState)
        TCPC.disconnectFromHost(); // sends what is queued, then closes
    ConnState = 0;
}

void CddbConnection::Abort(bool hangUp) {
    m_reply.Clear();
    TCPC.abort();
    ConnState = 0;
    TmrTCP.stop();
    if (hangUp)
        m_link.HangUp();
}

void CddbConnection::Finish() { TmrTCP.stop(); }

// The four operations of the client, each a fixed order of commands and
// bounded waits (see cddb_connection.h).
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
    bool Entered() const { return m_entered; }

private:
    bool& m_busy;
    bool m_entered;
};

} // namespace

bool CddbConnection::CddbConnect(std::string_view host, std::string_view mail1, std::string_view mail2) {
    BusyGuard guard(m_busy);
    if (!guard.Entered())
        return false;
    const auto target = ParseHostPort(host);
    const auto hello = HelloCommand(mail1, mail2);
    TCPC.abort();
    m_reply.Clear();
    m_reply.SetUtf8(false);
    m_protoLevel = 1;
    m_protoAsked = false;
    m_peerClosed = false;
    m_lastReplyLine.clear();
    m_refusal.clear();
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
    KeepRefusal();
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
    KeepRefusal();
    if (end == WaitEnd::Offline) {
        Abort(true);
        return false;
    }
    // The reply code is not examined: a refused hello makes the next
    // command fail instead (and the refusal is what the user is told).
    if (end == WaitEnd::Error || m_reply.empty()) {
        Close();
        Finish();
        return false;
    }
    Finish();
    return true;
}

void CddbConnection::KeepRefusal() {
    // A server that turns the user away (432 "no connections allowed",
    // 431 "handshake not successful") says why on this line.
    if (m_reply.HasFirstLine() && m_reply.Code() >= 400)
        m_refusal = std::string(m_reply.FirstLine());
}

CddbConnection::WaitEnd CddbConnection::AskForUtf8() {
    m_protoAsked = true;
    m_protoLevel = 1;
    m_reply.SetUtf8(false);
    if (!Send(kProtoCommand))
        return WaitEnd::Error;
    const WaitEnd end = WaitLine(CddbTickLimits::kHello);
    if (end == WaitEnd::Done) {
        // A server that refuses (501) or knows no "proto" (500) stays at
        // level 1, whose records are EUC-JP.
        m_protoLevel = ProtoLevelFromReply(m_reply.FirstLine()) >= 6 ? 6 : 1;
        m_reply.SetUtf8(m_protoLevel == 6);
    }
    return end;
}

void CddbConnection::NoteTooLong() {
    m_replyTooLong = true;
    m_lastReplyLine = "a reply longer than " + std::to_string(kMaxReplyBytes) + " bytes";
}

CddbConnection::QueryStep CddbConnection::Query(const std::string& command) {
    QueryStep step;
    if (!Send(command))
        return step;
    step.end = Wait(CddbTickLimits::kQuery, [this] {
        return m_reply.HasFirstLine() && (!IsQueryList(m_reply.Code()) || m_reply.HasTerminator());
    });
    step.code = m_reply.Code();
    step.complete = step.end == WaitEnd::Done ||
        ((step.end == WaitEnd::Timeout || step.end == WaitEnd::Closed) && m_reply.HasFirstLine() &&
         !IsQueryList(step.code) && !m_reply.Overflowed());
    if (m_reply.Overflowed())
        NoteTooLong();
    else if (m_reply.HasFirstLine())
        m_lastReplyLine = std::string(m_reply.FirstLine());
    return step;
}

bool CddbConnection::ReadRecord(AlbumRecord& album, TrackList& tracks, bool& offline) {
    if (!Send(ReadCommand(FoundCategory, FoundDiscID)))
        return false;
    // Complete at the "." line; a reply other than 210 is one line.
    const WaitEnd readEnd = Wait(CddbTickLimits::kRead, [this] {
        return m_reply.HasTerminator() || (m_reply.HasFirstLine() && m_reply.Code() != 210);
    });
    if (readEnd == WaitEnd::Offline) {
        offline = true;
        return false;
    }
    if (m_reply.Overflowed()) {
        // What went wrong, not the line of the query before it.
        NoteTooLong();
        m_lookupEnd = LookupEnd::BadReply;
        return false;
    }
    if (m_reply.empty()) {
        m_lookupEnd = LookupEnd::NoAnswer;
        return false;
    }
    m_lastReplyLine = std::string(m_reply.FirstLine());
    // A record is whole only at its "." line: a server that closes or falls
    // silent mid-record gives no album.
    if (m_reply.Code() == 210 && !m_reply.HasTerminator()) {
        m_lookupEnd = LookupEnd::NoAnswer;
        return false;
    }
    AlbumRecord readAlbum = album;
    TrackList readTracks = tracks;
    XmcdExtras extras;
    if (!ParseXmcdRecord(m_reply.Text(), readAlbum, readTracks, &extras)) {
        m_lookupEnd = LookupEnd::BadReply;
        return false;
    }
    CompleteAlbumFromCategory(readAlbum, readTracks, FoundCategory, extras.genre);
    album = readAlbum;
    tracks = std::move(readTracks);
    m_lookupEnd = LookupEnd::Found;
    return true;
}

bool CddbConnection::CddbLookup(AlbumRecord& album, TrackList& tracks, int readMode) {
    BusyGuard guard(m_busy);
    if (!guard.Entered())
        return false;
    FoundDiscID = 0;
    FoundCategory.clear();
    ChooserDone = false;
    m_lookupEnd = LookupEnd::NoAnswer;
    m_lastReplyLine.clear();
    m_replyTooLong = false;
    bool ok = false;

    const WaitEnd protoEnd = AskForUtf8();
    if (protoEnd == WaitEnd::Offline) {
        Abort(true);
        return false;
    }
    const auto query = QueryCommand(album, tracks);
    if (protoEnd == WaitEnd::Done && query) {
        QueryStep step = Query(*query);
        // Servers of today key records by the standard identifier alone; a
        // disc they know answers 202 under DiscID.
        const auto standard = StandardDiscID(album, tracks);
        if (step.end != WaitEnd::Offline && step.complete && step.code == 202 && standard &&
            *standard != uint32_t(album.DiscID)) {
            if (const auto again = QueryCommand(album, tracks, *standard))
                step = Query(*again);
        }
        if (step.end == WaitEnd::Offline) {
            Abort(true);
            return false;
        }
        QueryResult found;
        if (step.complete) {
            found = ParseQueryReply(m_reply.Text(), readMode, m_chooser);
            ChooserDone = found.chooserShown;
            FoundDiscID = found.FoundDiscID;
            FoundCategory = found.FoundCategory;
            if (!found.Found())
                m_lookupEnd = found.chooserShown                 ? LookupEnd::Cancelled
                    : step.code == 202 || IsQueryList(step.code) ? LookupEnd::NotFound
                                                                 : LookupEnd::BadReply;
        } else if (m_reply.Overflowed()) {
            m_lookupEnd = LookupEnd::BadReply;
        }
        if (found.Found() && readMode == 0) {
            m_lookupEnd = LookupEnd::Found;
            ok = true;
        } else if (found.Found()) {
            bool offline = false;
            ok = ReadRecord(album, tracks, offline);
            if (offline) {
                Abort(true);
                return false;
            }
        }
    }
    Close();
    Finish();
    return ok;
}

bool CddbConnection::CddbSubmit(const AlbumRecord& album, const TrackList& tracks, bool quitAfter) {
    BusyGuard guard(m_busy);
    if (!guard.Entered())
        return false;
    m_lastReplyLine.clear();
    bool ok = false;
    // A server of level 6 takes level-1 bytes for Latin-1 and would serve an
    // EUC-JP record to every other client as mojibake: ask once per
    // connection, and send UTF-8 where the level is granted.
    if (!m_protoAsked) {
        const WaitEnd protoEnd = AskForUtf8();
        if (protoEnd == WaitEnd::Offline) {
            Abort(false); // the callers hang up after a submission
            return false;
        }
        if (protoEnd != WaitEnd::Done) {
            Close();
            Finish();
            return false;
        }
    }
    const auto write = WriteCommand(album, tracks);
    if (!write || !Send(*write)) {
        Close();
        Finish();
        return false;
    }
    WaitEnd end = WaitLine(CddbTickLimits::kWrite);
    if (end == WaitEnd::Offline) {
        Abort(false);
        return false;
    }
    if (m_reply.HasFirstLine())
        m_lastReplyLine = std::string(m_reply.FirstLine());
    if (m_reply.Code() != 320 || m_reply.Overflowed()) {
        Close();
        Finish();
        return false;
    }

    const std::vector<std::string> lines = XmcdRecordLines(album, tracks);
    bool sent = true;
    for (std::size_t i = 0; i + 1 < lines.size() && sent; ++i)
        sent = Send(XmcdWireLine(lines[i], m_protoLevel) + "\n", false);
    if (sent)
        sent = Send(".\n");
    if (sent) {
        end = WaitLine(CddbTickLimits::kRecord);
        if (end == WaitEnd::Offline) {
            Abort(false);
            return false;
        }
        m_lastReplyLine = m_reply.HasFirstLine() ? std::string(m_reply.FirstLine()) : std::string();
        ok = m_reply.Code() == 200 && !m_reply.Overflowed();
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
    if (!guard.Entered())
        return;
    CddbQuitLocked();
    Finish();
}

void CddbConnection::CddbQuitLocked() {
    if (IsOpen())
        Send(kQuitCommand);
    TCPCDataArrive(); // whatever has already arrived is taken and dropped
    Close();
}

} // namespace dm

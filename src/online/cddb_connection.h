// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The connection to one CDDB server: greeting and hello, query and read,
// write, quit. Every wait counts ticks of TmrTCP and keeps the event loop
// running until its reply has arrived, the connection failed, the tick
// limit passed or the line went offline. Failures are false results only.
#include "core/records.h"
#include "online/format/reply_buffer.h"
#include "online/net_cancel.h"
#include "online/network_link.h"

#include <QObject>
#include <QTcpSocket>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dm {

class MatchChooser;

// Tick limits of the waits (one tick = one TmrTCP interval).
struct CddbTickLimits {
    static constexpr int kConnect = 20;
    static constexpr int kGreeting = 20;
    static constexpr int kHello = 20;
    static constexpr int kQuery = 60;
    static constexpr int kRead = 60;
    static constexpr int kWrite = 60;
    static constexpr int kRecord = 30;
};

// How the last CddbLookup ended, for callers that tell the cases apart.
enum class LookupEnd {
    Found,
    NotFound, // the server knows no such disc (202, an empty list)
    Cancelled, // several matches and none chosen
    NoAnswer, // no reply, or the connection ended before it was complete
    BadReply, // a reply the protocol does not allow there
};

// Needs a QCoreApplication. The caller creates the module for one user
// action and frees it afterwards, never from inside an operation (the
// waits run the event loop, so a handler that deletes it would pull the
// module away under its own wait).
class CddbConnection : public QObject {
    Q_OBJECT
public:
    // `tickIntervalMs` is one second in the program; tests pass a few ms.
    // `chooser` may be null: several matches then count as cancelled.
    CddbConnection(NetworkLink& link, MatchChooser* chooser, int tickIntervalMs = 1000, QObject* parent = nullptr);
    ~CddbConnection() override;

    // Once `cancel` is set, every wait ends at once and the operation fails
    // (the connection dropped, nothing hung up). May be null.
    void SetCancel(const NetCancel* cancel) { m_cancel = cancel; }
    bool Cancelled() const { return IsCancelled(m_cancel); }

    // Opens the connection to "host" or "host:port" (888 without a port),
    // takes the greeting and greets with the two halves of the mail address.
    bool CddbConnect(std::string_view host, std::string_view mail1, std::string_view mail2);
    // Asks for level 6 (UTF-8) first, then queries the album's DiscID and,
    // when that finds nothing, once more under the standard identifier of
    // the same table of contents; read mode 1 also reads and applies the
    // record. Always closes the connection.
    bool CddbLookup(AlbumRecord& album, TrackList& tracks, int readMode);
    LookupEnd LastLookupEnd() const { return m_lookupEnd; }
    // The first line of the reply that ended the last lookup or submission
    // (a refusal such as "501 Entry rejected: ..."), else the line with
    // which the server refused the greeting or the hello; empty when none.
    // For a reply that ran past its bound, a note saying so.
    const std::string& LastReplyLine() const { return m_lastReplyLine.empty() ? m_refusal : m_lastReplyLine; }
    // The last lookup ended on a reply longer than the bound.
    bool LastReplyTooLong() const { return m_replyTooLong; }
    // The protocol level of the conversation (1 or 6).
    int ProtoLevel() const { return m_protoLevel; }
    // Asks for level 6 once per connection, then writes the record under
    // its standard category and identifier, in UTF-8 at level 6 and EUC-JP
    // otherwise.
    bool CddbSubmit(const AlbumRecord& album, const TrackList& tracks, bool quitAfter);
    void CddbQuit();

    // Connection variables.
    int32_t ConnState = 0; // 1 connected, 0 closed, -1 error
    int32_t ArrivedBytes = 0; // size of the latest arrival
    int32_t TickCount = 0; // ticks since the current wait began
    uint32_t FoundDiscID = 0;
    std::string FoundCategory;
    bool ChooserDone = false;

    // Ticks over the module's life, for checking the bounds of the waits.
    int64_t TotalTicks() const { return m_totalTicks; }
    bool IsOpen() const;

public slots:
    void TCPCConnect();
    void TCPCClose();
    void TCPCErrorEvent(QAbstractSocket::SocketError error);
    void TCPCDataArrive();
    void TmrTCPTimer();

private:
    enum class WaitEnd { Done, Timeout, Closed, Error, Offline };

    struct QueryStep {
        WaitEnd end = WaitEnd::Error;
        int code = 0;
        bool complete = false;
    };

    WaitEnd Wait(int maxTicks, const std::function<bool()>& done);
    WaitEnd AskForUtf8();
    void KeepRefusal();
    // Sends one query and collects its reply; a list is complete at its
    // "." line, any other reply however it ended.
    QueryStep Query(const std::string& command);
    void NoteTooLong();
    bool ReadRecord(AlbumRecord& album, TrackList& tracks, bool& offline);
    // Discards bytes that answer nothing we sent, then sends.
    bool Send(std::string_view bytes, bool startReply = true);
    // A single-line reply: complete at its first line end.
    WaitEnd WaitLine(int maxTicks);
    void Close();
    void CddbQuitLocked();
    void Abort(bool hangUp);
    void Finish();

    NetworkLink& m_link;
    const NetCancel* m_cancel = nullptr;
    MatchChooser* m_chooser;
    QTimer TmrTCP;
    QTcpSocket TCPC;
    ReplyBuffer m_reply;
    bool m_peerClosed = false;
    bool m_busy = false;
    int64_t m_totalTicks = 0;
    int m_protoLevel = 1;
    bool m_protoAsked = false; // "proto 6" sent on this connection
    LookupEnd m_lookupEnd = LookupEnd::NoAnswer;
    std::string m_lastReplyLine;
    bool m_replyTooLong = false;
    std::string m_refusal; // a 4xx or 5xx greeting or hello reply
};

} // namespace dm

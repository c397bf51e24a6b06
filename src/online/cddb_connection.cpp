// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/cddb_connection.h"

#include <QCoreApplication>
#include <QEventLoop>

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

bool CddbConnection::isOpen() const { return TCPC.state() == QAbstractSocket::ConnectedState; }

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
    m_reply.append(std::string_view(chunk.constData(), std::size_t(chunk.size())));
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
        if (cancelled()) {
            // The program is closing: no reply is waited for any more.
            TCPC.abort();
            end = WaitEnd::Error;
            break;
        }
        if (done()) {
            end = WaitEnd::Done;
            break;
        }
        if (m_reply.overflowed()) {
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
    return Wait(maxTicks, [this] { return m_reply.hasFirstLine(); });
}

bool CddbConnection::Send(std::string_view bytes, bool startReply) {
    if (startReply) {
        m_reply.clear();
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
    m_reply.clear();
    if (TCPC.state() != QAbstractSocket::UnconnectedState)
        TCPC.disconnectFromHost(); // sends what is queued, then closes
    ConnState = 0;
}

void CddbConnection::Abort(bool hangUp) {
    m_reply.clear();
    TCPC.abort();
    ConnState = 0;
    TmrTCP.stop();
    if (hangUp)
        m_link.HangUp();
}

void CddbConnection::Finish() { TmrTCP.stop(); }

} // namespace dm

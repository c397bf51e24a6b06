// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/scripted_cddb_server.h"

#include <QHostAddress>
#include <QTimer>

#include <memory>

namespace dmtest {

// Plays a CDDB server from a script: bytes that arrive are cut into lines, each line is logged and
// shown to onLine, and onCommand then picks the scripted reply, which send writes at once or in
// timed chunks. Everything runs on Qt signals, so nothing happens until the event loop turns. Port
// 0 lets the system choose a free port, which hostText then reports. Line buffer, record mode and
// current socket are shared by all connections, so a script serves one client at a time.
ScriptedCddbServer::ScriptedCddbServer(QObject* parent) : QObject(parent) {
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedCddbServer::onNewConnection);
    m_server.listen(QHostAddress::LocalHost, 0);
}

std::string ScriptedCddbServer::hostText() const { return "127.0.0.1:" + std::to_string(port()); }

bool ScriptedCddbServer::clientOpen() const { return m_socket && m_socket->state() == QAbstractSocket::ConnectedState; }

std::vector<std::string> ScriptedCddbServer::linesStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0)
            out.push_back(l);
    return out;
}

void ScriptedCddbServer::onNewConnection() {
    while (QTcpSocket* s = m_server.nextPendingConnection()) {
        ++connections;
        m_socket = s;
        // A half line or an unfinished record from the previous client must not leak into the new
        // connection.
        m_inbox.clear();
        m_inRecord = false;
        s->setParent(this);
        connect(s, &QTcpSocket::readyRead, this, [this, s] { onReadyRead(s); });
        connect(s, &QTcpSocket::disconnected, this, [this] { ++disconnects; });
        if (script.greeting)
            send(s, *script.greeting);
    }
}

void ScriptedCddbServer::send(QTcpSocket* socket, const ServerReply& reply) {
    // An empty reply also ends up here, so the chunked path starts with more bytes than fit in one
    // chunk.
    if (reply.chunk == 0 || reply.chunk >= reply.bytes.size()) {
        socket->write(reply.bytes.data(), qint64(reply.bytes.size()));
        socket->flush();
        if (reply.close)
            socket->disconnectFromHost();
        return;
    }
    // Chunks go out one per timer event so the client sees them apart.
    auto rest = std::make_shared<std::string>(reply.bytes);
    auto step = std::make_shared<std::function<void()>>();
    *step = [socket, rest, step, reply]() {
        // The client may have hung up during the pause, in which case the rest is dropped.
        if (socket->state() != QAbstractSocket::ConnectedState) {
            *step = nullptr;
            return;
        }
        // Ten bytes with a chunk of 4 go out as 4, 4 and 2, the first without delay.
        const std::size_t n = std::min(reply.chunk, rest->size());
        socket->write(rest->data(), qint64(n));
        socket->flush();
        rest->erase(0, n);
        if (rest->empty()) {
            if (reply.close)
                socket->disconnectFromHost();
            *step = nullptr; // ends the self-reference
            return;
        }
        // With the socket as context, Qt drops the pending step when the socket is destroyed.
        QTimer::singleShot(reply.chunkDelayMs, socket, *step);
    };
    (*step)();
}

void ScriptedCddbServer::onReadyRead(QTcpSocket* socket) {
    const QByteArray data = socket->readAll();
    m_inbox.append(data.constData(), std::size_t(data.size()));
    std::size_t nl;
    // One read may bring several lines or only part of one. The part without its line feed waits
    // in m_inbox for the next read.
    while ((nl = m_inbox.find('\n')) != std::string::npos) {
        std::string line = m_inbox.substr(0, nl);
        m_inbox.erase(0, nl + 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        // Called before the reply is looked up, so a test can still change the script for this
        // very command.
        if (onLine)
            onLine(line);
        onCommand(socket, line);
    }
}

void ScriptedCddbServer::onCommand(QTcpSocket* socket, const std::string& line) {
    auto answer = [&](const std::optional<ServerReply>& r) {
        if (r)
            send(socket, *r);
    };
    // Inside a record every line is data, even one that reads like a command; only a lone "." ends
    // it.
    if (m_inRecord) {
        if (line == ".") {
            m_inRecord = false;
            answer(script.record);
        } else {
            record.push_back(line);
        }
        return;
    }
    if (line.rfind("cddb hello", 0) == 0) {
        answer(script.hello);
    } else if (line.rfind("proto", 0) == 0) {
        answer(script.proto);
    } else if (line.rfind("cddb query", 0) == 0) {
        answer(script.query);
    } else if (line.rfind("cddb read", 0) == 0) {
        answer(script.read);
    } else if (line.rfind("cddb write", 0) == 0) {
        answer(script.write);
        // Only a 320 reply opens record mode. After a refusal such as 401 the next line is a
        // command again.
        m_inRecord = script.write && script.write->bytes.rfind("320", 0) == 0;
    } else if (line == "quit") {
        answer(script.quit);
    } else {
        send(socket, {"500 Unrecognized command.\r\n"});
    }
}

// The text should end with a line feed so that the closing "." stands on its own line: "A\nB\n"
// gives A, B and "." after the 210 line, each with CR LF.
std::string ReadReply(const std::string& category, const std::string& discId, const std::string& recordLf) {
    std::string out = "210 " + category + " " + discId + " CD database entry follows\r\n";
    for (const char c : recordLf) {
        if (c == '\n')
            out += "\r\n";
        else
            out.push_back(c);
    }
    out += ".\r\n";
    return out;
}

} // namespace dmtest

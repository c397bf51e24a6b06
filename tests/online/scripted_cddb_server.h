// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An in-process CDDB server for protocol tests. It listens on loopback in
// the test's own thread, so it answers whenever the client under test lets
// the event loop run. Each reply can be split into chunks, delayed, left
// out (a stalled server) or followed by dropping the connection.
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dmtest {

struct ServerReply {
    std::string bytes; // sent as they are (EUC-JP, CR LF)
    bool close = false; // drop the connection after the bytes
    std::size_t chunk = 0; // 0: one write; n: n bytes per write
    int chunkDelayMs = 0; // pause between chunks
};

// What the server answers to each command; nullopt sends nothing.
struct CddbScript {
    std::optional<ServerReply> greeting{{"201 test CDDBP server v1.5.2PL0 ready\r\n"}};
    std::optional<ServerReply> hello{{"200 Hello and welcome, pleased to meet you.\r\n"}};
    // A server of level 1 only, as the old ones are.
    std::optional<ServerReply> proto{{"501 Illegal CDDB protocol level.\r\n"}};
    std::optional<ServerReply> query{{"202 No match for disc ID.\r\n"}};
    std::optional<ServerReply> read{{"401 No such CD entry in database.\r\n"}};
    std::optional<ServerReply> write{{"401 Permission denied.\r\n"}};
    std::optional<ServerReply> record{{"200 CDDB entry accepted.\r\n"}};
    std::optional<ServerReply> quit{{"230 Goodbye.\r\n", true}};
};

class ScriptedCddbServer : public QObject {
    Q_OBJECT
public:
    explicit ScriptedCddbServer(QObject* parent = nullptr);

    quint16 port() const { return m_server.serverPort(); }
    // "127.0.0.1:PORT"
    std::string hostText() const;
    // Stops listening (the port then refuses connections).
    void stopListening() { m_server.close(); }

    CddbScript script;
    // Called with each command line received (without its line end), before
    // the answer goes out.
    std::function<void(const std::string&)> onLine;

    // Every line received, without line ends, as raw bytes.
    std::vector<std::string> lines;
    // The record lines received between a 320 answer and its "." line.
    std::vector<std::string> record;
    int connections = 0;
    int disconnects = 0;
    bool clientOpen() const;
    // Lines that begin with `prefix`.
    std::vector<std::string> linesStartingWith(const std::string& prefix) const;

    // Sends bytes in chunks of `chunk` with `delayMs` between them.
    void send(QTcpSocket* socket, const ServerReply& reply);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void onCommand(QTcpSocket* socket, const std::string& line);

    QTcpServer m_server;
    QTcpSocket* m_socket = nullptr;
    std::string m_inbox;
    bool m_inRecord = false;
};

// A small xmcd read reply: "210 CAT ID" + the record text (LF endings are
// turned into CR LF) + ".".
std::string ReadReply(const std::string& category, const std::string& discId, const std::string& recordLf);

} // namespace dmtest

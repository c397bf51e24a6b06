// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/musicbrainz/local_http_server.h"

#include "online/musicbrainz/self_signed_cert.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpSocket>

#include <memory>

namespace dmtest {

namespace {

// Answers HTTP requests on loopback from scripted replies, driven wholly by socket signals. Accept
// gives each connection a buffer of its own, and each arrival of data is appended there and passed
// to Serve. Serve cuts finished request heads off the front, records them in the public request
// list, picks a route by path prefix and writes that route's next reply. The clock, the routes and
// the request list are shared by all connections, and nothing locks them, so they belong to the
// thread that runs the event loop.
QByteArray Reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

QByteArray NotFoundBody() {
    return R"({"error":"Not Found","help":"For usage, please see: https://musicbrainz.org/development/mmd"})";
}

LocalHttpServer::LocalHttpServer(bool tls, QObject* parent) : QObject(parent), m_tls(tls) {
    m_clock.start();
    if (tls) {
        // This is a copy of the default configuration, so the certificate and key set below apply
        // to this server alone.
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(QSslCertificate(QByteArray(kSelfSignedCert)));
        config.setPrivateKey(QSslKey(QByteArray(kSelfSignedKey), QSsl::Rsa));
        // Client certificates are not asked for; this has no bearing on how the client checks the
        // server.
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        auto* ssl = new QSslServer;
        ssl->setSslConfiguration(config);
        m_server.reset(ssl);
        // Handed out once the handshake is done.
        connect(ssl, &QSslServer::pendingConnectionAvailable, this, [this] { Accept(); });
    } else {
        m_server = std::make_unique<QTcpServer>();
        connect(m_server.get(), &QTcpServer::newConnection, this, [this] { Accept(); });
    }
    // Port 0 lets the system pick a free port, so servers can run side by side. Url reads the real
    // number back.
    m_server->listen(QHostAddress::LocalHost, 0);
}

void LocalHttpServer::Accept() {
    // One signal may stand for several waiting connections, so the queue is drained.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        // The lambda's copy of the pointer keeps the buffer alive between signals, since a request
        // may arrive in pieces.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            Serve(socket, *buffer);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

std::string LocalHttpServer::Url() const {
    return std::string(m_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_server->serverPort());
}

void LocalHttpServer::Serve(QTcpSocket* socket, QByteArray& buffer) {
    for (;;) {
        // A request counts as complete at the blank line; without one, the bytes stay in the
        // buffer for the next signal. The loop also serves several requests that arrived together.
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = buffer.left(end);
        // Removed before anything is answered, the four terminator bytes included, or the loop
        // would find the same request again.
        buffer.remove(0, end + 4);
        const QList<QByteArray> lines = head.split('\n');
        HttpRequest request;
        // value() gives an empty item when a part is absent, so a malformed request line cannot
        // index out of range.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0).toStdString();
        request.target = first.value(1).toStdString();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers[lines[i].left(colon).trimmed().toLower().toStdString()] =
                    lines[i].mid(colon + 1).trimmed().toStdString();
        }
        request.atMs = m_clock.elapsed();
        requests.push_back(request);

        const std::string path = request.target.substr(0, request.target.find('?'));
        Route* route = nullptr;
        std::size_t best = 0;
        // With routes for "/" and "/release/", the path "/release/1" matches both, and the longer
        // prefix replaces the shorter.
        for (auto& [prefix, r] : m_routes)
            if (path.starts_with(prefix) && prefix.size() >= best) {
                route = &r;
                best = prefix.size();
            }
        HttpReply reply;
        if (!route || route->replies.empty()) {
            reply.status = 404;
            reply.body = NotFoundBody();
        } else {
            // With two replies, next runs 0, 1, 2 and the index runs 0, 1, 1, so the last reply
            // repeats.
            reply = route->replies[std::min(route->next, route->replies.size() - 1)];
            ++route->next;
        }
        // The request is already recorded by now, and the connection stays open without a byte
        // sent.
        if (reply.stall)
            continue;
        QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " " + Reason(reply.status) + "\r\n";
        out += "Content-Type: " + reply.contentType + "\r\n";
        // The connection is not closed after a reply, so the client needs this length to know
        // where the body ends.
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        for (const auto& [name, value] : reply.headers)
            out += name + ": " + value + "\r\n";
        out += "\r\n" + reply.body;
        socket->write(out);
    }
}

} // namespace dmtest

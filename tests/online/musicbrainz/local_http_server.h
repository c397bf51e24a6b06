// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An in-process HTTP/1.1 server on loopback that stands in for MusicBrainz
// and the Cover Art Archive in tests. It answers in the test's own thread
// whenever the client lets the event loop run: each request path is
// answered from a queue of scripted replies for its path prefix (the last
// one repeats), and every request is recorded with its headers and time.
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QSslServer>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dmtest {

struct HttpReply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    bool stall = false; // read the request and never answer
};

struct HttpRequest {
    std::string method;
    std::string target; // path and query as sent
    std::map<std::string, std::string> headers; // names lower-cased
    qint64 atMs = 0; // since the server started
};

class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    // `tls`: HTTPS with the tests' self-signed certificate, which no
    // verifying client accepts.
    explicit LocalHttpServer(bool tls = false, QObject* parent = nullptr);

    // "http://127.0.0.1:PORT" ("https://…" with TLS)
    std::string Url() const;
    // Replies for requests whose path starts with `prefix` (longest wins).
    void On(const std::string& prefix, std::vector<HttpReply> replies) { m_routes[prefix] = {std::move(replies), 0}; }

    std::vector<HttpRequest> requests;

private:
    struct Route {
        std::vector<HttpReply> replies;
        std::size_t next = 0;
    };
    void Accept();
    void Serve(class QTcpSocket* socket, QByteArray& buffer);

    std::unique_ptr<QTcpServer> m_server; // a QSslServer with TLS
    bool m_tls;
    QElapsedTimer m_clock;
    std::map<std::string, Route> m_routes;
};

// Small ws/2 answers built for the tests (JSON text).
QByteArray NotFoundBody();

} // namespace dmtest

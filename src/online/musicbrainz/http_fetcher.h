// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GET requests to MusicBrainz and the Cover Art Archive on Qt Network's
// asynchronous replies: the answer arrives through a callback, never
// through a loop of our own. Every request is bounded in time and size,
// requests to one host are spaced at least `minIntervalMs` apart, a 503
// (the service's "slow down") is asked again after at least that long a
// few times, and HTTPS peers are verified (an error is a failure, never
// ignored). Redirects are followed only to equally safe addresses.
#include <QByteArray>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <map>
#include <string>

class QNetworkReply;

namespace dm {

struct HttpLimits {
    int timeoutMs = 20000; // per attempt, from sending to the last byte
    qint64 maxBytes = 4 << 20; // an answer larger than this is refused
    int retriesOn503 = 3;
    int minIntervalMs = 1000; // between two requests to one host; also the least 503 pause
    int maxRetryPauseMs = 10000; // a Retry-After beyond this is cut to it
};

struct HttpResult {
    enum class Error { None, Timeout, TooLarge, Network, Tls, Aborted };
    Error error = Error::None;
    int status = 0; // HTTP status when an answer came
    QByteArray body;
    std::string errorText; // UTF-8, one line, for messages and the tool
    int attempts = 0;
};

class HttpFetcher : public QObject {
    Q_OBJECT
public:
    explicit HttpFetcher(HttpLimits limits = {}, QObject* parent = nullptr);
    ~HttpFetcher() override;

    // The User-Agent of every request ("DiscMind/0.1.0 ( user@host )").
    void SetUserAgent(const QByteArray& agent) { m_userAgent = agent; }
    const HttpLimits& Limits() const { return m_limits; }

    // Starts one GET (one at a time: a second call while one runs is
    // refused with Error::Aborted). `done` is called exactly once, later,
    // from the event loop.
    void Get(const QUrl& url, const QByteArray& accept, std::function<void(const HttpResult&)> done);
    bool Busy() const { return bool(m_done); }
    // Ends the running request at once; its callback gets Error::Aborted.
    void Abort();

private:
    void StartAttempt();
    void Finished();
    void Fail(HttpResult::Error error, std::string text);
    void Deliver();
    int PauseBeforeNext(const QString& host) const;

    HttpLimits m_limits;
    QNetworkAccessManager m_manager;
    QByteArray m_userAgent;
    QUrl m_url;
    QByteArray m_accept;
    std::function<void(const HttpResult&)> m_done;
    HttpResult m_result;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    QTimer m_pause;
    std::map<QString, QElapsedTimer> m_lastRequest; // per host
    int m_retryPauseMs = 0;
};

} // namespace dm

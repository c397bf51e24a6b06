// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/musicbrainz/http_fetcher.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QSslSocket>

#include <algorithm>

namespace dm {

// Runs one GET at a time as a chain of timer and reply events. Get stores the request and starts
// the pause timer, whose timeout sends an attempt; the finished reply is then delivered, failed,
// or sent back to the pause timer after a 503. A non-empty m_done marks a request as running, and
// Deliver empties it, so each request is answered once. Failures of a running request meet in
// Fail, which stops both timers and drops the reply before delivering.
HttpFetcher::HttpFetcher(HttpLimits limits, QObject* parent) : QObject(parent), m_limits(limits) {
    m_deadline.setSingleShot(true);
    m_pause.setSingleShot(true);
    // A coarse timer may fire 5 % early: the spacing is a lower bound.
    m_pause.setTimerType(Qt::PreciseTimer);
    connect(&m_deadline, &QTimer::timeout, this, [this] { Fail(HttpResult::Error::Timeout, "no answer in time"); });
    connect(&m_pause, &QTimer::timeout, this, &HttpFetcher::StartAttempt);
    // A cached answer would hide a changed release; the service asks for
    // fresh requests anyway.
    m_manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

HttpFetcher::~HttpFetcher() {
    // Emptied first, because abort() can still run the finished handler: with no callback left,
    // nothing calls out of an object being destroyed.
    m_done = nullptr;
    if (m_reply)
        m_reply->abort();
}

void HttpFetcher::Get(const QUrl& url, const QByteArray& accept, std::function<void(const HttpResult&)> done) {
    if (m_done) {
        HttpResult refused;
        refused.error = HttpResult::Error::Aborted;
        refused.errorText = "another request is running";
        // Even a refusal is answered from the event loop, so a caller never sees its callback run
        // inside Get. The running request is left alone.
        QTimer::singleShot(0, this, [done = std::move(done), refused] { done(refused); });
        return;
    }
    m_url = url;
    m_accept = accept;
    m_done = std::move(done);
    m_result = HttpResult{};
    m_retryPauseMs = 0;
    // The addresses are settings: nothing but the web is fetched (no file:
    // or data: URL reads a local file in the service's place).
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) {
        QTimer::singleShot(0, this, [this] { Fail(HttpResult::Error::Network, "not an http(s) address"); });
        return;
    }
    if (url.scheme() == QLatin1String("https") && !QSslSocket::supportsSsl()) {
        m_pause.stop();
        QTimer::singleShot(0, this, [this] { Fail(HttpResult::Error::Tls, "no TLS backend for HTTPS"); });
        return;
    }
    m_pause.start(PauseBeforeNext(url.host()));
}

int HttpFetcher::PauseBeforeNext(const QString& host) const {
    int pause = m_retryPauseMs;
    // With a spacing of 1000 ms and the last request 300 ms ago, 700 ms remain; a retry pause of
    // 5000 ms would win over that. After 2000 ms the difference is negative and becomes 0 below.
    if (const auto it = m_lastRequest.find(host); it != m_lastRequest.end() && it->second.isValid())
        pause = std::max<qint64>(pause, m_limits.minIntervalMs - it->second.elapsed());
    return std::max(pause, 0);
}

void HttpFetcher::StartAttempt() {
    if (!m_done)
        return;
    ++m_result.attempts;
    m_result.body.clear();
    m_result.status = 0;
    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    request.setRawHeader("Accept", m_accept);
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // The spacing runs from the start of one attempt to the start of the next, retries included.
    m_lastRequest[m_url.host()].start();
    QNetworkReply* reply = m_manager.get(request);
    m_reply = reply;
    // Restarted for each attempt; the pauses between attempts are not counted.
    m_deadline.start(m_limits.timeoutMs);
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        // Qt reports a total of -1 when the length is unknown, so the bytes received are checked
        // as well.
        if (reply == m_reply && (received > m_limits.maxBytes || total > m_limits.maxBytes))
            Fail(HttpResult::Error::TooLarge,
                 "the answer is larger than " + std::to_string(m_limits.maxBytes >> 10) + " KiB");
    });
    connect(reply, &QNetworkReply::sslErrors, this, [this, reply](const QList<QSslError>& errors) {
        // Never ignored: the reply then fails with the handshake.
        if (reply == m_reply && !errors.isEmpty())
            m_result.errorText = "certificate not accepted: " + errors.first().errorString().toStdString();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (reply == m_reply)
            Finished();
        // Deleted later because this code runs inside the reply's own signal.
        reply->deleteLater();
    });
}

void HttpFetcher::Finished() {
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    m_deadline.stop();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    m_result.status = status.isValid() ? status.toInt() : 0;
    if (m_result.status == 0) {
        // While a request runs, only the sslErrors handler fills errorText, so a text found here
        // means a rejected certificate.
        const bool tls = reply->error() == QNetworkReply::SslHandshakeFailedError || !m_result.errorText.empty();
        std::string text = m_result.errorText.empty() ? reply->errorString().toStdString() : m_result.errorText;
        Fail(tls ? HttpResult::Error::Tls : HttpResult::Error::Network, std::move(text));
        return;
    }
    const QByteArray body = reply->readAll();
    if (body.size() > m_limits.maxBytes) {
        Fail(HttpResult::Error::TooLarge, "the answer is too large");
        return;
    }
    // With 3 retries, the 503s of attempts 1 to 3 are asked again; a fourth is delivered like any
    // other answer.
    if (m_result.status == 503 && m_result.attempts <= m_limits.retriesOn503) {
        // Asked to slow down: wait at least the spacing, or what the server
        // asks for within reason, and ask again.
        int pause = m_limits.minIntervalMs;
        bool ok = false;
        const int after = reply->rawHeader("Retry-After").trimmed().toInt(&ok);
        // A Retry-After of 5 gives 5000 ms, and 60 is cut to 10000 with the default limits. A
        // value that is not a number keeps the plain spacing. The inner max keeps the upper bound
        // from falling below the lower one, which std::clamp requires.
        if (ok && after > 0)
            pause = std::clamp(after * 1000, m_limits.minIntervalMs, std::max(m_limits.maxRetryPauseMs, pause));
        m_retryPauseMs = pause;
        m_pause.start(PauseBeforeNext(m_url.host()));
        return;
    }
    // Any status gets here with error None, a 404 too, so the caller has to look at `status`
    // itself.
    m_result.body = body;
    Deliver();
}

void HttpFetcher::Fail(HttpResult::Error error, std::string text) {
    if (!m_done)
        return;
    m_deadline.stop();
    m_pause.stop();
    if (QNetworkReply* reply = m_reply) {
        // Cleared before abort(), which emits finished at once: the handler then no longer
        // recognises the reply and merely schedules its deletion.
        m_reply = nullptr;
        reply->abort();
    }
    m_result.error = error;
    m_result.errorText = std::move(text);
    m_result.body.clear();
    Deliver();
}

void HttpFetcher::Deliver() {
    // Moved out before the call, so Busy() is already false inside the callback and it can start
    // the next Get.
    auto done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(m_result);
}

void HttpFetcher::Abort() { Fail(HttpResult::Error::Aborted, "cancelled"); }

} // namespace dm

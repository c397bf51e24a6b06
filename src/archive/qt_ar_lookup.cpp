// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/qt_ar_lookup.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace dm {

// Turns Qt's asynchronous download into one blocking call. The constructor makes sure a root that
// is not empty ends in a slash; Fetch joins it with the path, checks the address, starts the
// request and runs a local event loop until the reply finishes. The outcome is then sorted into
// Found or Missing, and the rest keeps the default Unreachable with a reason.
QtArLookup::QtArLookup(std::string root, int timeoutMs) : m_root(std::move(root)), m_timeoutMs(timeoutMs) {
    if (!m_root.empty() && m_root.back() != '/')
        m_root += '/';
}

ArAnswer QtArLookup::Fetch(const std::string& path) {
    ArAnswer a;
    const QUrl url(QString::fromStdString(m_root + path));
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) {
        a.reason = "the database address is not an http(s) address";
        return a;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("DiscMind"));
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    bool tooLarge = false;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        if (received > kMaxAnswerBytes) {
            // The abort finishes the reply and so ends the loop; the flag keeps the real cause,
            // which is tested before the status.
            tooLarge = true;
            reply->abort();
        }
    });
    // The transfer timeout starts over when bytes arrive, so a slow trickle could last much
    // longer. This timer bounds the whole request, at 16 seconds for the default 15000 ms.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, reply, &QNetworkReply::abort);
    guard.start(m_timeoutMs + 1000);
    // A reply that has already finished sends no further signal, and the loop would never quit.
    if (!reply->isFinished())
        loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (tooLarge) {
        a.reason = "the answer is too large";
    } else if (reply->error() == QNetworkReply::NoError && status == 200) {
        a.kind = ArAnswer::Kind::Found;
        a.bytes = reply->read(kMaxAnswerBytes).toStdString();
    } else if (status == 404) {
        a.kind = ArAnswer::Kind::Missing;
    } else if (status != 0) {
        a.reason = "the database answered " + std::to_string(status);
    } else {
        // Without a status no HTTP answer came, so Qt's own text is the reason.
        a.reason = reply->errorString().toStdString();
    }
    delete reply;
    return a;
}

} // namespace dm

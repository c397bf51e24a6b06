// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs discmind-tool while this process's event loop keeps serving, for
// tests whose stand-in server lives in the test process itself.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <string>

namespace dmtest {

struct ServedToolResult {
    int code = -1;
    std::string out;
    std::string err;
};

inline ServedToolResult RunToolServing(const QString& tool, const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(tool, args);
    if (!p.waitForStarted(5000))
        return {};
    while (p.state() != QProcess::NotRunning)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

} // namespace dmtest

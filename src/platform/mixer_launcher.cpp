// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mixer_launcher.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace dm {

const std::vector<std::string>& UsualMixerCommands() {
    static const std::vector<std::string> commands = {
        kDefaultMixerCommand,  "pavucontrol-qt", "gnome-control-center sound",
        "mate-volume-control", "xfce4-mixer",    "qasmixer",
    };
    return commands;
}

bool StartMixer(const std::string& command) {
    QStringList words =
        QProcess::splitCommand(QString::fromStdString(command.empty() ? kDefaultMixerCommand : command));
    if (words.isEmpty())
        return false;
    // Looked up first: starting a program that is not there would only
    // report its absence on the terminal.
    const QString program = QStandardPaths::findExecutable(words.takeFirst());
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, words);
}

std::string StartFirstMixer(const std::vector<std::string>& commands) {
    for (const std::string& c : commands)
        if (StartMixer(c))
            return c;
    return {};
}

} // namespace dm

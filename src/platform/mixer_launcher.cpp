#include "platform/mixer_launcher.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace dm {

bool StartMixer(const std::string& command) {
    QStringList words = QProcess::splitCommand(QString::fromStdString(command.empty() ? kDefaultMixerCommand : command));
    if (words.isEmpty()) return false;
    const QString program = words.takeFirst();
    return QProcess::startDetached(program, words);
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/mpris/mpris_root.h"

#include <QTimer>

namespace dm {

MprisRoot::MprisRoot(QObject* parent, const MprisHooks& hooks) : QDBusAbstractAdaptor(parent), m_hooks(hooks) {}

QString MprisRoot::Identity() const { return QStringLiteral("ディスクマインドプレーヤー"); }

void MprisRoot::Raise() {
    if (m_hooks.raise)
        m_hooks.raise();
}

void MprisRoot::Quit() {
    // After the reply: the shutdown may ask questions and runs the loop.
    if (m_hooks.quit)
        QTimer::singleShot(0, parent(), [this] { m_hooks.quit(); });
}

} // namespace dm

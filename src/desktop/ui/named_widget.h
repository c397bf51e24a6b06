// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A widget made with the control name it is known by (its objectName),
// as windows build their controls and tests find them.
#include <QString>

namespace dm {

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Widget tests reach a window's controls by their objectName, as a user
// reaches them by what they show, never through the window's members.
#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

namespace dmtest {

// The descendant of `parent` of type T named `name`. A missing one throws,
// so the test fails with the name instead of crashing on a null pointer.
template <class T>
T* Child(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no child named ") + name + " in " + parent.objectName().toStdString());
    return found;
}

} // namespace dmtest

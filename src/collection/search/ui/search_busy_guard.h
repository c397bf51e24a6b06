// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holds SearchBusy for a search or a sort: the player window disabled, the
// wait cursor shown; all of it undone on every way out.
#include "collection/search/ui/search_env.h"

#include <QApplication>

namespace dm {

class SearchBusyGuard {
public:
    explicit SearchBusyGuard(SearchEnv& env) : m_env(env) {
        m_env.state.SearchBusy = true;
        if (m_env.setPlayerEnabled)
            m_env.setPlayerEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~SearchBusyGuard() {
        QApplication::restoreOverrideCursor();
        if (m_env.setPlayerEnabled)
            m_env.setPlayerEnabled(true);
        m_env.state.SearchBusy = false;
    }
    SearchBusyGuard(const SearchBusyGuard&) = delete;
    SearchBusyGuard& operator=(const SearchBusyGuard&) = delete;

private:
    SearchEnv& m_env;
};

} // namespace dm

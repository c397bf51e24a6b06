// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/player_disc_lookup.h"

#include "online/server_lookup.h"
#include "player/engine/player_state.h"

namespace dm {

// Leaves a reordered play mode if a callback was given, then runs the lookup with the timer held
// and passes on its result.
bool PlayerDiscLookup::LookUpCurrentDisc() {
    if ((m_state.playMode == PlayMode::Random || m_state.playMode == PlayMode::Program) && m_leaveMode)
        m_leaveMode();
    // Saved so that a hold set by the caller outlasts this one.
    const bool wasBusy = m_state.TimerBusy;
    m_state.TimerBusy = true;
    const bool found = m_lookup.Lookup(m_state);
    m_state.TimerBusy = wasBusy;
    return found;
}

} // namespace dm

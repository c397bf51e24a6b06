// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's server question run through the player's ServerLookup:
// Random and Program mode are left first so that the track list is in disc
// order, and the player timer is held while the lookup talks to servers.
#include "collection/editor/disc_lookup.h"

#include <functional>

namespace dm {

class ServerLookup;
struct PlayerState;

class PlayerDiscLookup : public DiscLookup {
public:
    // `leaveMode` returns the player to Normal mode (the engine's
    // ModeIndicatorClick of the current mode).
    PlayerDiscLookup(PlayerState& state, ServerLookup& lookup, std::function<void()> leaveMode)
        : m_state(state), m_lookup(lookup), m_leaveMode(std::move(leaveMode)) {}
    bool LookUpCurrentDisc() override;

private:
    PlayerState& m_state;
    ServerLookup& m_lookup;
    std::function<void()> m_leaveMode;
};

} // namespace dm

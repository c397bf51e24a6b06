// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TrackNotifications: with "Notify" on in the options, each track the
// player starts playing is told in a desktop notification (its title, the
// artist and album, the album's picture), replacing the previous one.
#include "player/mpris/mpris_snapshot.h"

#include <string>

namespace dm {

class DesktopNotifier;
struct OptionSettings;

class TrackNotifications {
public:
    TrackNotifications(const OptionSettings& options, DesktopNotifier& notifier);

    // What the player shows now.
    void Update(const MprisSnapshot& now);

    // The texts of a notification for `now`: summary, body.
    static std::pair<std::string, std::string> Texts(const MprisSnapshot& now);

private:
    const OptionSettings& m_options;
    DesktopNotifier& m_notifier;
    // The track last told; empty after a stop, so playing again tells it anew.
    std::string m_told;
};

} // namespace dm

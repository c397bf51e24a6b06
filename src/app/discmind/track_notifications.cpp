// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/track_notifications.h"

#include "config/settings.h"
#include "desktop/desktop_notifier.h"

namespace dm {

TrackNotifications::TrackNotifications(const OptionSettings& options, DesktopNotifier& notifier)
    : m_options(options), m_notifier(notifier) {}

// Artist "A" and album "B" give the body "A", a line break, "B". Without an artist the body is
// just "B", with no leading break.
std::pair<std::string, std::string> TrackNotifications::Texts(const MprisSnapshot& now) {
    std::string body = now.artist;
    if (!now.album.empty())
        body += (body.empty() ? "" : "\n") + now.album;
    return {now.title, body};
}

void TrackNotifications::Update(const MprisSnapshot& now) {
    if (now.playbackStatus == "Stopped" || now.track == 0) {
        m_told.clear();
        return;
    }
    // A pause leaves m_told alone, so resuming the same track is not told again.
    if (now.playbackStatus != "Playing")
        return;
    // A new track, or new titles for it (after a lookup or an edit).
    const std::string key = std::to_string(now.discId) + "/" + std::to_string(now.track) + "/" + now.title + "/" +
        now.artist + "/" + now.album + "/" + now.artPath;
    if (key == m_told)
        return;
    // Remembered even while Notify is off, so switching it on in mid-track stays quiet until the
    // track or its texts change.
    m_told = key;
    if (!m_options.Notify)
        return;
    const auto [summary, body] = Texts(now);
    m_notifier.Show(summary, body, now.artPath);
}

} // namespace dm

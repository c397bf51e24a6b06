// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/disc_layout.h"

#include <algorithm>
#include <cstddef>

namespace dm {

namespace {
// Lead-out of the first session, lead-in of the next and the pre-gap of its
// first track: the frames between the audio and the data of an enhanced CD
// on a drive's scale.
constexpr int64_t kSessionGapFrames = 6750 + 4500 + 150;
} // namespace

int DiscLayout::TrackAt(int64_t frame) const {
    int found = -1;
    for (int i = 0; i < TrackCount(); ++i)
        if (tracks[std::size_t(i)].frame <= frame)
            found = i;
    return found;
}

int64_t DiscLayout::StartOf(int index) const {
    const Track& t = tracks[std::size_t(index)];
    return t.pregap > 0 && t.pregap < t.frame ? t.pregap : t.frame;
}

int DiscLayout::FirstAudio() const {
    for (int i = 0; i < TrackCount(); ++i)
        if (tracks[std::size_t(i)].audio)
            return i;
    return -1;
}

int64_t DiscLayout::AudioEnd() const {
    const int first = FirstAudio();
    if (first < 0)
        return tracks.empty() ? leadOut : tracks.front().frame;
    return RunEnd(first);
}

int64_t DiscLayout::RunEnd(int index) const {
    if (index < 0 || index >= TrackCount())
        return 0;
    const Track& track = tracks[std::size_t(index)];
    if (!track.audio)
        return track.frame;
    int64_t end = leadOut;
    for (int j = index + 1; j < TrackCount(); ++j)
        if (!tracks[std::size_t(j)].audio) {
            end = StartOf(j);
            break;
        }
    if (sessionEnd > track.frame)
        end = std::min(end, sessionEnd);
    return std::max(end, track.frame);
}

void DiscLayout::ApplyLastSession(int64_t lastSessionStart) {
    const int first = FirstAudio();
    if (first < 0 || lastSessionStart <= tracks[std::size_t(first)].frame)
        return;
    int lastAudio = -1;
    for (int i = first; i < TrackCount() && tracks[std::size_t(i)].frame < lastSessionStart; ++i)
        if (tracks[std::size_t(i)].audio)
            lastAudio = i;
    const int64_t end = lastSessionStart - kSessionGapFrames;
    // A session address that leaves the last audio track no room is not believed.
    if (lastAudio >= 0 && end > tracks[std::size_t(lastAudio)].frame)
        sessionEnd = end;
}

void DiscLayout::ApplyTrackSessions(const std::vector<int>& sessions) {
    const int first = FirstAudio();
    if (first < 0 || sessions.size() != tracks.size())
        return;
    const int session = sessions[std::size_t(first)];
    for (int j = first + 1; j < TrackCount(); ++j)
        if (sessions[std::size_t(j)] > session) {
            sessionEnd = StartOf(j);
            return;
        }
}

} // namespace dm

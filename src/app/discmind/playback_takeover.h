// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Stop" off: the disc plays on after the program has closed. The program
// hands the rest of its play range to a small detached helper
// ("discmind-tool play-on"), which plays it to its end and exits; the next
// start finds the helper through its state file, ends it and plays on from
// where it was, as with a drive another program left playing.
#include "device/playback_handoff.h"

#include <optional>
#include <string>

namespace dm {

class PlaybackTakeover {
public:
    // XdgRuntimeDir() + "DiscMind-playing-<uid>".
    static std::string DefaultStatePath();

    // `toolPath` empty: no helper can be started.
    PlaybackTakeover(std::string statePath, std::string toolPath)
        : m_statePath(std::move(statePath)), m_toolPath(std::move(toolPath)) {}

    // Starts the helper on [from, to) of `drive`; false when it cannot start.
    bool HandOff(const std::string& drive, int32_t from, int32_t to) const;
    // Ends a helper a former run left playing and returns where it was;
    // nullopt when there is none (or it has finished). The state file is
    // gone afterwards.
    std::optional<PlaybackHandoff> TakeOver() const;

private:
    std::string m_statePath;
    std::string m_toolPath;
};

} // namespace dm

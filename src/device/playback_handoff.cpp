// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/playback_handoff.h"

#include "core/file_io.h"

#include <sstream>

namespace dm {

namespace {
constexpr const char* kMagic = "DiscMind playback 1";
// Five short lines; a drive path is at most a few hundred bytes.
constexpr std::size_t kMaxHandoffBytes = 8192;
} // namespace

bool WriteHandoff(const std::string& path, const PlaybackHandoff& state) {
    if (state.drive.find('\n') != std::string::npos)
        return false;
    std::ostringstream out;
    out << kMagic << '\n' << state.pid << '\n' << state.drive << '\n' << state.position << '\n' << state.end << '\n';
    const std::string text = out.str();
    return fileio::ReplaceFile(path, text.data(), text.size(), 0600);
}

std::optional<PlaybackHandoff> ReadHandoff(const std::string& path) {
    // Read at start-up, before any window: a FIFO or a link planted in its
    // place must neither hang the start nor lead elsewhere.
    const auto bytes = fileio::ReadWholeFile(path, kMaxHandoffBytes, nullptr, fileio::Links::Refuse);
    if (!bytes)
        return std::nullopt;
    std::istringstream in(*bytes);
    std::string magic, pid, drive, position, end;
    if (!std::getline(in, magic) || magic != kMagic)
        return std::nullopt;
    if (!std::getline(in, pid) || !std::getline(in, drive) || !std::getline(in, position) || !std::getline(in, end))
        return std::nullopt;
    PlaybackHandoff s;
    s.drive = drive;
    try {
        std::size_t used = 0;
        s.pid = std::stoll(pid, &used);
        if (used != pid.size() || s.pid <= 0)
            return std::nullopt;
        s.position = std::stoi(position, &used);
        if (used != position.size())
            return std::nullopt;
        s.end = std::stoi(end, &used);
        if (used != end.size())
            return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (s.position < 0 || s.end < s.position)
        return std::nullopt;
    return s;
}

} // namespace dm

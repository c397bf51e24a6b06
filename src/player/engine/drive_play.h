// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DrivePlay: the ranges the engine gives the drive to play, and the end of
// the one last given (a marker drag plays on to it).
#include <cstdint>

namespace dm {

class CdDevice;

class DrivePlay {
public:
    explicit DrivePlay(CdDevice& device) : m_device(device) {}

    void Issue(int32_t from, int32_t to);
    // Continues from where the device is.
    void PlayOnTo(int32_t to);
    int32_t PendingEnd() const { return m_pendingEnd; }

private:
    CdDevice& m_device;
    int32_t m_pendingEnd = 0;
};

} // namespace dm

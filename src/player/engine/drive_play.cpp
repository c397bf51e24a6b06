// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/engine/drive_play.h"

#include "device/cd_device.h"

namespace dm {

// Gives the drive its ranges and remembers the last end; PlayOnTo sets no start, so play continues
// in place.
void DrivePlay::Issue(int32_t from, int32_t to) {
    m_pendingEnd = to;
    m_device.SetStart(from);
    m_device.SetEnd(to);
    m_device.Play();
}

void DrivePlay::PlayOnTo(int32_t to) {
    m_pendingEnd = to;
    m_device.SetEnd(to);
    m_device.Play();
}

} // namespace dm

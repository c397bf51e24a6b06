// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/engine/point_file.h"

#include "core/collection_lock.h"
#include "core/file_io.h"

#include <array>

namespace dm {

namespace {

// Stores the In/Out marks as a fixed 16-byte record and reads them back, assembling integers byte
// by byte so the layout does not depend on the host's byte order.
void PutI32(uint8_t* p, int32_t v) {
    // Shifting the unsigned copy keeps negative positions intact: -1 becomes four 0xFF bytes and
    // GetI32 returns -1.
    const auto u = uint32_t(v);
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(u >> (8 * i));
}

int32_t GetI32(const uint8_t* p) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= uint32_t(p[i]) << (8 * i);
    return int32_t(u);
}

} // namespace

bool WritePointFile(const std::string& path, const InOutMarks& marks) {
    std::array<uint8_t, 16> b{};
    b[0] = uint8_t(marks.InTrack);
    PutI32(&b[4], marks.InPosition);
    b[8] = uint8_t(marks.OutTrack);
    PutI32(&b[12], marks.OutPosition);
    // Beside the album's files: a listing must not take its temporary for
    // a dead writer's.
    const CollectionLock lock(fileio::FolderOf(path));
    return lock.Held() && fileio::ReplaceFile(path, b.data(), b.size());
}

std::optional<InOutMarks> ReadPointFile(const std::string& path) {
    std::array<uint8_t, 16> b{};
    // A shorter file is rejected whole, so the caller never gets half-filled marks.
    if (fileio::ReadPrefix(path, b.data(), b.size()) != long(b.size()))
        return std::nullopt;
    return InOutMarks{b[0], GetI32(&b[4]), b[8], GetI32(&b[12])};
}

} // namespace dm

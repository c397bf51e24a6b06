// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cd_text_reader.h"

#include "device/cd_text_packs.h"
#include "device/cue_cd_text.h"

#include <cdio/disc.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace dm {

namespace {

// Collects raw CD-Text, from a drive through libcdio or from a CUE sheet and the pack file it
// names, and leaves the decoding to others. File reads go through ReadSmallFile, which bounds
// them, so a huge sheet costs at most 1 MiB of memory. What is missing comes back as empty fields,
// not as an error.
constexpr std::size_t kMaxSheetBytes = 1 << 20;

// At most `limit` bytes of a regular file; empty when it is not one.
std::string ReadSmallFile(const std::filesystem::path& path, std::size_t limit) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return {};
    std::ifstream in(path, std::ios::binary);
    std::string bytes(limit, '\0');
    in.read(bytes.data(), std::streamsize(limit));
    // A file shorter than the limit sets the stream's fail bit, but gcount() still tells how many
    // bytes arrived.
    bytes.resize(std::size_t(in.gcount()));
    return bytes;
}

} // namespace

CdTextSource ReadDriveCdText(CdIo_t* cdio) {
    CdTextSource source;
    uint8_t* raw = cdio_get_cdtext_raw(cdio);
    if (!raw)
        return source;
    // The reply's first two bytes give the length of what follows them.
    std::size_t size = std::size_t(raw[0] << 8 | raw[1]) + 2;
    if (size > kCdTextMaxBytes)
        size = kCdTextMaxBytes;
    source.packs.assign(raw, raw + size);
    // libcdio allocates the reply with malloc and leaves it to the caller.
    std::free(raw);
    return source;
}

bool CueCdTextFileIsSafe(const std::string& cuePath) {
    const std::string sheet = ReadSmallFile(cuePath, kMaxSheetBytes);
    if (!CueNamesCdTextFile(sheet))
        return true;
    const auto name = CueCdTextFileName(sheet);
    std::error_code ec;
    // A CDTEXTFILE line from which no usable name can be taken counts as a refusal too.
    return name && std::filesystem::is_regular_file(std::filesystem::path(cuePath).parent_path() / *name, ec);
}

CdTextSource ReadCueCdText(const std::string& cuePath) {
    CdTextSource source;
    source.cueSheet = ReadSmallFile(cuePath, kMaxSheetBytes);
    if (const auto name = CueCdTextFileName(source.cueSheet)) {
        const auto path = std::filesystem::path(cuePath).parent_path() / *name;
        const std::string packs = ReadSmallFile(path, kCdTextMaxBytes);
        source.packs.assign(packs.begin(), packs.end());
    }
    return source;
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
// A CD database dump: the archive read as the DCDB import reads it, each
// record file it holds made into an album. The first byte picks whether
// the input is an archive or a single record file.
#include "collection/import/dump_source.h"
#include "collection/import/xmcd_record_import.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Record(const std::string& name, std::string_view bytes) {
    std::string error;
    if (auto a = dm::ImportXmcdRecord(bytes, dm::CategoryCodeOf(name), &error)) {
        if (a->tracks.size() != std::size_t(a->album.TrackCount))
            std::abort();
    } else if (error.empty()) {
        std::abort(); // a rejected record always says why
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1) {
        Record(data[0] & 2 ? "jpops/0a0b0c0d" : "rock/0a0b0c0d", bytes);
        return 0;
    }
    std::string error;
    dm::DumpSource::ReadArchiveBytes(
        bytes,
        [](const dm::DumpEntry& e) {
            if (!dm::DumpSource::IsRecordName(e.name) || (e.tooLarge && !e.bytes.empty()) ||
                e.bytes.size() > dm::kMaxDumpRecordBytes)
                std::abort();
            Record(e.name, e.bytes);
        },
        &error);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record files of a CD database dump in the public format: a folder
// tree category/xxxxxxxx, or an archive of one (.tar, .tar.bz2, .tar.xz,
// .tar.zst, any compression libarchive reads) taken as a stream, so a dump
// of millions of records is never unpacked to disk.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct archive;

namespace dm {

// Record files are a few kilobytes; anything far larger is not one.
inline constexpr std::size_t kMaxDumpRecordBytes = 1 << 20;

struct DumpEntry {
    std::string name; // "rock/0a0b0c0d", as the archive or the tree names it
    std::string_view bytes; // the file's bytes (valid during the call)
    bool tooLarge = false; // over kMaxDumpRecordBytes: bytes is empty
};

// Called for each record file in the order the source holds them: files
// whose name is eight hexadecimal digits; the rest (README, COPYING,
// folders) is not part of the dump's records.
using DumpVisitor = std::function<void(const DumpEntry&)>;

// How far through the source the reading is, in bytes of the source file
// (compressed bytes for an archive); 0 of 0 when unknown.
struct DumpPosition {
    uint64_t done = 0;
    uint64_t total = 0;
};

class DumpSource {
public:
    explicit DumpSource(std::string path) : m_path(std::move(path)) {}

    // Reads every record file. False, with Error() set, when the source
    // cannot be read on (not there, not an archive, damaged past some
    // point); the records before that point were visited.
    bool Read(const DumpVisitor& visit);
    const std::string& Error() const { return m_error; }
    DumpPosition Position() const { return m_position; }

    // The same for an archive in memory (the fuzz target's way in).
    static bool ReadArchiveBytes(std::string_view bytes, const DumpVisitor& visit, std::string* error);

    // True when `name`'s last part is a record file's name.
    static bool IsRecordName(std::string_view name);

private:
    bool ReadTree(const DumpVisitor& visit);
    bool ReadArchive(const DumpVisitor& visit);
    static bool ReadEntries(::archive* a, const DumpVisitor& visit, uint64_t* done, std::string* error);

    std::string m_path;
    std::string m_error;
    DumpPosition m_position;
};

} // namespace dm

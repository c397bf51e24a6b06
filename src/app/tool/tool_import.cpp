// SPDX-License-Identifier: GPL-3.0-or-later
// import: xmcd record files stored as albums (restoring a backup; also
// the writer of the crash-consistency check), or with --dcdb whole CD
// database dumps made into a DCDB store.
#include "app/tool/tool_import.h"

#include "app/tool/tool_import_dcdb.h"
#include "collection/import/xmcd_record_import.h"
#include "core/collection_store.h"
#include "core/file_io.h"
#include "core/known_readings.h"
#include "reading/reading_analyser.h"
#include "reading/reading_proposal.h"

#include <cstdio>

namespace dmtool {

namespace {

// Record files are a few kilobytes; anything far larger is not one.
constexpr std::size_t kMaxRecordBytes = 1 << 20;

int CmdImport(Args& args) {
    if (args.Flag("dcdb"))
        return ImportDcdb(args);
    const std::string folder = FolderArg(args.Option("folder"));
    const auto category = args.OptionalOption("category");
    std::vector<std::string> files;
    try {
        for (;;)
            files.push_back(args.Positional("FILE"));
    } catch (const UsageError&) {
    }
    args.Finish();
    if (files.empty())
        throw UsageError{"give at least one record file"};
    // A code of no category would be stored as the album's category text.
    if (category && !dm::IsRecordCategoryCode(*category))
        throw UsageError{"unknown category code " + *category};
    if (!dm::fileio::IsDirectory(folder))
        return Fail("no folder " + folder);
    int failed = 0;
    const dm::ReadingAnalyser readings; // a Japanese record without readings gets proposed ones
    // An artist the collection knows keeps the reading the user gave it.
    const auto knownReadings = dm::KnownArtistReadings::Of(folder);
    for (const std::string& file : files) {
        dm::fileio::ReadStatus status;
        const auto bytes = dm::fileio::ReadWholeFile(file, kMaxRecordBytes, &status);
        if (!bytes) {
            Fail(file +
                 (status == dm::fileio::ReadStatus::TooLarge         ? ": too large for a record"
                      : status == dm::fileio::ReadStatus::NotRegular ? ": not a regular file"
                                                                     : ": cannot be read"));
            ++failed;
            continue;
        }
        std::string error;
        auto imported = dm::ImportXmcdRecord(*bytes, category.value_or(dm::CategoryCodeOf(file)), &error);
        if (!imported) {
            Fail(file + ": " + error);
            ++failed;
            continue;
        }
        // The same disc already in the collection is replaced under its own
        // name, as the editor's correction does.
        dm::AlbumRecord& album = imported->album;
        dm::AlbumRecord existing = album;
        const bool known = dm::FindAlbum(folder, existing, imported->lengths);
        if (known)
            album.FileName = existing.FileName;
        dm::ProposeMissingReadings(readings, album, {}, &knownReadings);
        if (!dm::WriteAlbum(folder, album, imported->tracks, /*newName=*/!known, /*writeTracks=*/true)) {
            Fail(file + ": cannot store the album in " + folder);
            ++failed;
            continue;
        }
        std::printf("%s\n", album.FileName.Str().c_str());
        std::fflush(stdout);
    }
    return failed == 0 ? 0 : 1;
}

} // namespace

std::vector<Command> ImportCommands() {
    return {{"import", "--folder DIR [--category CODE] FILE... | --dcdb --folder DIR [--quiet] SOURCE...", CmdImport}};
}

} // namespace dmtool

// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/import/dcdb_import.h"

#include "collection/import/xmcd_record_import.h"
#include "core/album_index.h"
#include "reading/reading_proposal.h"

namespace dm {

namespace {

// Stops the reading of a source once the store cannot take more.
struct StoreStopped {};

} // namespace

// Feeds the records of dump sources into a store, one ImportSource call per source and then
// Finish. ImportEntry parses each record, fills in readings and stores it, keeping the counts that
// all sources share. Bad records are only counted and reported, but a failed store ends the
// current source and blocks later ones.
DcdbImport::DcdbImport(std::string folder, const ReadingAnalyser* readings)
    : m_folder(std::move(folder)), m_readings(readings), m_writer(m_folder) {
    // m_writer was already built from the folder as passed in; the slash is added only afterwards.
    // An empty folder stays empty instead of becoming "/".
    if (!m_folder.empty() && m_folder.back() != '/')
        m_folder += '/';
}

DcdbImport::~DcdbImport() = default;

void DcdbImport::ImportEntry(const DumpEntry& entry) {
    // Counted before any check, so bad records are included.
    ++m_counts.records;
    auto bad = [&](const std::string& why) {
        ++m_counts.bad;
        if (m_onBad)
            m_onBad(entry.name, why);
    };
    if (entry.tooLarge)
        return bad("too large for a record");
    std::string error;
    auto imported = ImportXmcdRecord(entry.bytes, CategoryCodeOf(entry.name), &error);
    if (!imported)
        return bad(error);
    // Has to come before Store, so that the proposed readings are stored with the album.
    if (m_readings)
        ProposeMissingReadings(*m_readings, imported->album);
    switch (m_writer.Store(imported->album, imported->tracks)) {
    case DcdbStoreWriter::Result::Added: ++m_counts.added; break;
    case DcdbStoreWriter::Result::Replaced: ++m_counts.replaced; break;
    case DcdbStoreWriter::Result::Unchanged: ++m_counts.unchanged; break;
    case DcdbStoreWriter::Result::Failed:
        m_error = "cannot store " + entry.name + " in " + m_folder;
        m_storeFailed = true;
        // The callback returns no value, so an exception is what breaks off source.Read.
        throw StoreStopped{};
    }
}

bool DcdbImport::ImportSource(const std::string& path) {
    // The first store failure is final, and its message stays in m_error.
    if (m_storeFailed)
        return false;
    DumpSource source(path);
    auto last = std::chrono::steady_clock::now();
    bool read = false;
    try {
        read = source.Read([&](const DumpEntry& e) {
            ImportEntry(e);
            const auto now = std::chrono::steady_clock::now();
            // Checked only between records, so calls are at least m_every apart: one slow record
            // of 1200 ms at 500 ms gives one call, not two.
            if (m_onProgress && now - last >= m_every) {
                last = now;
                m_onProgress(m_counts, source.Position());
            }
        });
    } catch (const StoreStopped&) {
        // ImportEntry has already set m_error.
        return false;
    }
    if (!read)
        m_error = source.Error();
    return read;
}

bool DcdbImport::Finish() {
    // Flushed first, so a store that fails here gets no index.
    if (!m_writer.Flush()) {
        m_error = "cannot flush " + m_folder;
        return false;
    }
    OpenAlbumIndex(m_folder);
    return true;
}

} // namespace dm

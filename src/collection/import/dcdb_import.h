// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A DCDB store built from CD database dumps: each record of each source
// read with the import's record rules, stored under the DiscID of its own
// table of contents (DcdbStoreWriter), and at the end the store's header
// index built, so that the first list or search of the store does not read
// a million files. A bad record is counted and named and the import goes
// on; a store that cannot be written stops it.
#include "collection/import/dcdb_store_writer.h"
#include "collection/import/dump_source.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace dm {

class ReadingAnalyser;

struct DcdbImportCounts {
    uint64_t records = 0; // record files met
    uint64_t added = 0;
    uint64_t replaced = 0;
    uint64_t unchanged = 0;
    uint64_t bad = 0;
};

class DcdbImport {
public:
    // `folder` must exist. `readings` proposes the readings a Japanese
    // record lacks; nullptr for none.
    DcdbImport(std::string folder, const ReadingAnalyser* readings);
    ~DcdbImport();

    using BadRecord = std::function<void(const std::string& name, const std::string& why)>;
    void OnBadRecord(BadRecord f) { m_onBad = std::move(f); }
    // Called about every `every` while a source is read.
    using Progress = std::function<void(const DcdbImportCounts&, const DumpPosition&)>;
    void OnProgress(Progress f, std::chrono::milliseconds every) {
        m_onProgress = std::move(f);
        m_every = every;
    }

    // Imports one source; false with Error() when it could not be read to
    // its end or the store could not be written.
    bool ImportSource(const std::string& path);
    // Makes the store durable and builds its header index.
    bool Finish();

    const DcdbImportCounts& Counts() const { return m_counts; }
    const std::string& Error() const { return m_error; }
    bool StoreFailed() const { return m_storeFailed; }

private:
    void ImportEntry(const DumpEntry& entry);

    std::string m_folder;
    const ReadingAnalyser* m_readings;
    DcdbStoreWriter m_writer;
    DcdbImportCounts m_counts;
    BadRecord m_onBad;
    Progress m_onProgress;
    std::chrono::milliseconds m_every{500};
    std::string m_error;
    bool m_storeFailed = false;
};

} // namespace dm

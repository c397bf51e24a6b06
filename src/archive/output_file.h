// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OutputFile: a file of a rip written in place of its final name through a
// temporary beside it, created exclusively (never through a link, never
// over an existing file) under a short name of its own so that a final
// name of 255 bytes still fits. Commit flushes it and renames it into
// place; until then the final name is untouched, and a file never
// committed (a cancelled or failed rip) is removed.
#include <cstddef>
#include <string>

namespace dm {

class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates the temporary in `folder` (which ends in "/"); false with
    // `error` set when it cannot.
    bool Create(const std::string& folder, std::string& error);
    int Fd() const { return m_fd; }
    bool Write(const void* data, std::size_t n);
    // Flushes, closes and renames over `target` (in the same folder).
    bool Commit(const std::string& target, std::string& error);
    // Closes and removes the temporary.
    void Discard();

private:
    int m_fd = -1;
    std::string m_path;
};

// Writes `text` to `target` through an OutputFile.
bool WriteOutputFile(const std::string& target, const std::string& text, std::string& error);

// Makes every missing folder of `folder` (ending in "/"); false with
// `error` set when one cannot be made or a part is not a folder.
bool MakeFolders(const std::string& folder, std::string& error);

} // namespace dm

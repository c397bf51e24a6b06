// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh folder under the system's temporary folder, removed at the end.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace dmtest {

// Gives a test its own directory for the object's lifetime, deleting it with all its contents on
// destruction; the static helpers write and read whole files as raw bytes.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        m_path = std::filesystem::temp_directory_path() / ("dm-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() {
        // With an error_code a failed removal is ignored; an exception leaving a destructor would
        // end the test program.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would hold the same path, and whichever died first would delete the other's folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder with a trailing "/".
    std::string str() const { return m_path.string() + "/"; }
    std::string file(const std::string& name) const { return str() + name; }

    static void Write(const std::string& path, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes can be read back
        // at once.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // A file that cannot be opened reads as an empty string.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_path;
};

} // namespace dmtest

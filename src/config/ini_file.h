// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Windows-layout INI file held as its lines: "[" section "]" lines and
// key "=" value lines. Values are raw bytes (Shift-JIS for our settings);
// lines we do not understand, comments and unknown keys are kept exactly,
// so writing one key never disturbs the rest of the file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::string path) : m_path(std::move(path)) {}

    const std::string& Path() const { return m_path; }

    // Reads the file (a regular file of at most kMaxBytes). A missing or
    // unreadable file gives an empty document and false; the document is
    // usable either way.
    bool Load();
    // The last load met a file that exists but could not be read (not a
    // regular file, too large, no permission). Such a file is never
    // rewritten: save() refuses, or every setting in it would be lost.
    bool Unreadable() const { return m_unreadable; }
    // Writes the document to path() through a temporary file renamed over
    // the old one; creates the parent folder. The file keeps its permission
    // bits; a new one is created 0600 (settings hold a mail address).
    // False when that failed or was refused.
    bool Save() const;

    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    void SetText(std::string_view bytes);
    std::string Text() const;

    // Line end used for the lines we write: CR LF unless the file read
    // used bare LF throughout.
    void SetLineEnd(std::string_view eol) { m_eol = std::string(eol); }

    // Section and key names compare ASCII case-insensitively and trimmed;
    // the first occurrence wins. A value is trimmed of blanks and of one
    // pair of enclosing quotes.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    bool HasSection(std::string_view section) const;
    std::vector<std::string> Keys(std::string_view section) const;

    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    // Decimal with optional sign, or hexadecimal after "0x" or "$" (eight
    // digits at most, taken as a 32-bit pattern). Anything else, an empty
    // value or a number outside 32 bits gives `def`.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;
    // True for any non-zero integer.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;

    // Replaces the key's line in place or adds it at the end of its section
    // (the section is appended when missing).
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    // Removes one key; a missing key is no error.
    void EraseKey(std::string_view section, std::string_view key);
    // Removes the section header and every line up to the next section.
    void EraseSection(std::string_view section);

    // The parsing rule of ReadInteger, for callers that hold raw text.
    static std::optional<int32_t> ParseInteger(std::string_view text);

private:
    struct Line {
        std::string raw;
        enum Kind { Other, Section, Key } kind = Other;
        std::string name; // section or key name, trimmed
        std::string value; // key value, trimmed and unquoted
    };
    static Line ParseLine(std::string raw);
    // Index of the section header line, or -1.
    int FindSection(std::string_view section) const;
    // End (exclusive) of the section that starts at header index `s`.
    int SectionEnd(int s) const;
    int FindKey(std::string_view section, std::string_view key) const;

    std::string m_path;
    std::vector<Line> m_lines;
    std::string m_eol = "\r\n";
    bool m_unreadable = false;
};

} // namespace dm

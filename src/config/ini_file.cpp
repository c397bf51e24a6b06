// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ini_file.h"

#include "core/file_io.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace dm {
namespace {

// A fixed list instead of std::isspace, which depends on the locale and is undefined for negative
// char values such as Shift-JIS lead bytes.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The result points into the caller's bytes and must not outlive them. Text made up of blanks
// alone gives an empty view.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Folds A to Z only and leaves other bytes as they are, independent of the locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    a = TrimBlanks(a);
    b = TrimBlanks(b);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

// Sorts a line into header, key or Other and keeps `raw` untouched for writing back. For example,
// ` Name = "a b" ` gives the name `Name` and the value `a b`.
IniFile::Line IniFile::ParseLine(std::string raw) {
    Line line;
    line.raw = std::move(raw);
    // Views line.raw rather than the parameter, which has been moved from; name and value are
    // therefore copied out as strings.
    const std::string_view t = TrimBlanks(line.raw);
    if (t.empty() || t.front() == ';')
        return line;
    if (t.front() == '[') {
        const auto close = t.find(']');
        // Without a closing bracket the line stays Other. Text after the bracket is not part of
        // the name: `[Main] x` names `Main`.
        if (close != std::string_view::npos) {
            line.kind = Line::Section;
            line.name = std::string(TrimBlanks(t.substr(1, close - 1)));
        }
        return line;
    }
    // The line is trimmed already, so an equals sign at position 0 means there is no key name.
    const auto eq = t.find('=');
    if (eq == std::string_view::npos || eq == 0)
        return line;
    line.kind = Line::Key;
    line.name = std::string(TrimBlanks(t.substr(0, eq)));
    std::string_view v = TrimBlanks(t.substr(eq + 1));
    // The size test keeps a lone quote from counting as both ends of a pair.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    line.value = std::string(v);
    return line;
}

// Replaces all lines and picks the line end for writing. A final line without a line feed is kept,
// while a closing line feed adds no empty line: "a\nb" and "a\nb\n" both give two lines.
void IniFile::SetText(std::string_view bytes) {
    m_lines.clear();
    bool sawCrLf = false, sawBareLf = false;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        auto nl = bytes.find('\n', pos);
        std::string_view raw = bytes.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        if (nl != std::string_view::npos) {
            if (!raw.empty() && raw.back() == '\r') {
                raw.remove_suffix(1);
                sawCrLf = true;
            } else {
                sawBareLf = true;
            }
        } else if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
        }
        m_lines.push_back(ParseLine(std::string(raw)));
        if (nl == std::string_view::npos)
            break;
        pos = nl + 1;
    }
    // Mixed line ends, or none at all, give CR LF.
    m_eol = (sawBareLf && !sawCrLf) ? "\n" : "\r\n";
}

// Every line gets m_eol, so a missing last line end is added and mixed ones become uniform.
std::string IniFile::Text() const {
    std::string out;
    for (const auto& l : m_lines) {
        out += l.raw;
        out += m_eol;
    }
    return out;
}

bool IniFile::Load() {
    // Cleared before reading, so a failed load leaves no lines of an earlier one behind.
    m_lines.clear();
    fileio::ReadStatus status;
    const auto bytes = fileio::ReadWholeFile(m_path, kMaxBytes, &status);
    // A missing file does not count as unreadable, so Save() may create it.
    m_unreadable = !bytes && status != fileio::ReadStatus::Missing;
    if (!bytes)
        return false;
    SetText(*bytes);
    return true;
}

bool IniFile::Save() const {
    if (m_unreadable)
        return false;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(m_path);
    // A settings file kept as a link elsewhere stays a link: the file it
    // names is replaced, not the link.
    if (fs::is_symlink(target, ec)) {
        // canonical() fails when the link's destination does not exist; the target then stays the
        // link's own path.
        const fs::path real = fs::canonical(target, ec);
        if (!ec)
            target = real;
        ec.clear();
    }
    // A bare file name has no parent path, and there is no folder to create.
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), ec);
    fileio::RemoveStaleTemps(target.string());
    const std::string bytes = Text();
    return fileio::ReplaceFileKeepingMode(target.string(), bytes.data(), bytes.size(), 0600);
}

int IniFile::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].kind == Line::Section && SameName(m_lines[i].name, section))
            return int(i);
    return -1;
}

// Stops at the next header, or at m_lines.size() for the last section.
int IniFile::SectionEnd(int s) const {
    std::size_t i = std::size_t(s) + 1;
    while (i < m_lines.size() && m_lines[i].kind != Line::Section)
        ++i;
    return int(i);
}

// Looks only in the first section of that name. Keys above the first header belong to no section
// and are not found.
int IniFile::FindKey(std::string_view section, std::string_view key) const {
    const int s = FindSection(section);
    if (s < 0)
        return -1;
    const int end = SectionEnd(s);
    for (int i = s + 1; i < end; ++i)
        if (m_lines[std::size_t(i)].kind == Line::Key && SameName(m_lines[std::size_t(i)].name, key))
            return i;
    return -1;
}

// A key with nothing after the equals sign gives an empty string, not nullopt.
std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    const int i = FindKey(section, key);
    if (i < 0)
        return std::nullopt;
    return m_lines[std::size_t(i)].value;
}

bool IniFile::HasSection(std::string_view section) const { return FindSection(section) >= 0; }

// Names come in file order with their own spelling, duplicates included.
std::vector<std::string> IniFile::Keys(std::string_view section) const {
    std::vector<std::string> out;
    const int s = FindSection(section);
    if (s < 0)
        return out;
    const int end = SectionEnd(s);
    for (int i = s + 1; i < end; ++i)
        if (m_lines[std::size_t(i)].kind == Line::Key)
            out.push_back(m_lines[std::size_t(i)].name);
    return out;
}

// `def` stands in for a missing key only; an empty value is returned as empty.
std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    auto v = Value(section, key);
    return v ? *v : std::string(def);
}

std::optional<int32_t> IniFile::ParseInteger(std::string_view text) {
    std::string_view t = TrimBlanks(text);
    if (t.empty())
        return std::nullopt;
    bool negative = false;
    // The sign may also precede a hexadecimal number: "-$10" gives -16. Blanks after the sign are
    // not skipped, so "- 5" is refused.
    if (t.front() == '-' || t.front() == '+') {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    bool hex = false;
    if (!t.empty() && t.front() == '$') {
        hex = true;
        t.remove_prefix(1);
    } else if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        hex = true;
        t.remove_prefix(2);
    }
    if (t.empty())
        return std::nullopt;
    if (hex) {
        // Eight digits fill the 32 bits exactly, so the shifts lose nothing; leading zeros count
        // as digits. "$FFFFFFFF" gives -1.
        if (t.size() > 8)
            return std::nullopt;
        uint32_t v = 0;
        for (char c : t) {
            const int d = HexDigit(c);
            if (d < 0)
                return std::nullopt;
            v = v << 4 | uint32_t(d);
        }
        // Negated as unsigned, where wrapping is defined.
        if (negative)
            v = uint32_t(0) - v;
        return int32_t(v);
    }
    int64_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
        // One above INT32_MAX is let through for now, because -2147483648 needs it; the range test
        // below refuses 2147483648 without a minus. Stopping here also keeps long digit strings
        // from overflowing v.
        if (v > int64_t(INT32_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        v = -v;
    if (v > INT32_MAX || v < INT32_MIN)
        return std::nullopt;
    return int32_t(v);
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, int32_t def) const {
    auto v = Value(section, key);
    if (!v)
        return def;
    return ParseInteger(*v).value_or(def);
}

// Words are not integers, so "true" gives `def`, while "2" gives true.
bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // A line break inside a value would start a line of its own.
    std::string v(value);
    for (char& c : v)
        if (c == '\r' || c == '\n')
            c = ' ';
    // Goes through ParseLine so that the stored name and value match what a reload would give: a
    // value written with enclosing quotes reads back without them.
    Line line = ParseLine(std::string(TrimBlanks(key)) + "=" + v);
    const int k = FindKey(section, key);
    if (k >= 0) {
        // The whole line is replaced, including the old spacing and the spelling of the key.
        m_lines[std::size_t(k)] = std::move(line);
        return;
    }
    int s = FindSection(section);
    if (s < 0) {
        m_lines.push_back(ParseLine("[" + std::string(TrimBlanks(section)) + "]"));
        m_lines.push_back(std::move(line));
        return;
    }
    // After the section's last key line, so blank lines and comments that
    // separate it from the next section stay where they were.
    int at = s + 1;
    const int end = SectionEnd(s);
    // With the header at 0, a key at 1, a blank line at 2 and the next header at 3, `at` becomes
    // 2. A section without keys gets the line right below its header.
    for (int i = s + 1; i < end; ++i)
        if (m_lines[std::size_t(i)].kind == Line::Key)
            at = i + 1;
    m_lines.insert(m_lines.begin() + at, std::move(line));
}

// Written in decimal, so a system colour is stored as a negative number that ParseInteger reads
// back unchanged.
void IniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

// Removes the first match only; a later duplicate in the same section is then the one found.
void IniFile::EraseKey(std::string_view section, std::string_view key) {
    const int k = FindKey(section, key);
    if (k >= 0)
        m_lines.erase(m_lines.begin() + k);
}

void IniFile::EraseSection(std::string_view section) {
    // Searched again after each removal, since erasing shifts the indexes; repeated sections of
    // the same name all go.
    for (int s = FindSection(section); s >= 0; s = FindSection(section))
        m_lines.erase(m_lines.begin() + s, m_lines.begin() + SectionEnd(s));
}

} // namespace dm

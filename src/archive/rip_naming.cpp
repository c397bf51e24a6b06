// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/rip_naming.h"

#include <cstdio>
#include <vector>

namespace dm {
namespace {

// Turns a name pattern and a track's fields into a relative path. ExpandNamePattern splits the
// pattern at "/", ExpandPart fills in the fields of each part, and SafeNamePart then cleans the
// filled part and fits it to the length limit. Splitting comes before filling, so only slashes in
// the pattern make folders: an artist "AC/DC" becomes "AC_DC". Lengths are in bytes, and cuts
// respect UTF-8 characters.
bool Unsafe(unsigned char c) {
    if (c < 0x20 || c == 0x7F)
        return true;
    switch (c) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|': return true;
    default: return false;
    }
}

std::string Trimmed(std::string s) {
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    s.erase(0, b);
    // Trailing dots and spaces vanish on some file systems.
    while (!s.empty() && (s.back() == ' ' || s.back() == '.'))
        s.pop_back();
    return s;
}

// `known` tells an empty field from a key that does not exist; ExpandPart drops the braces only
// for the former.
std::string Field(std::string_view key, const NameFields& f, bool& known) {
    known = true;
    if (key == "artist")
        return f.artist;
    if (key == "trackartist")
        return f.trackArtist.empty() ? f.artist : f.trackArtist;
    if (key == "album")
        return f.album;
    if (key == "title")
        return f.title;
    if (key == "year")
        return f.year;
    if (key == "genre")
        return f.genre;
    if (key == "nn") {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%02d", f.track);
        return buf;
    }
    known = false;
    return {};
}

// One part of the pattern (no "/" in it) with its fields filled in.
std::string ExpandPart(std::string_view part, const NameFields& f) {
    std::string out;
    for (std::size_t i = 0; i < part.size();) {
        if (part[i] == '{') {
            const std::size_t close = part.find('}', i);
            if (close != std::string_view::npos) {
                bool known = false;
                const std::string value = Field(part.substr(i + 1, close - i - 1), f, known);
                if (known) {
                    // The value is not scanned again, so braces within a title stay as text.
                    out += value;
                    i = close + 1;
                    continue;
                }
            }
        }
        // Also reached for an unknown key or an unclosed brace, which stay as typed: "{foo}" comes
        // out as "{foo}".
        out += part[i];
        ++i;
    }
    return SafeNamePart(out);
}

} // namespace

// The result may be shorter than the limit: a two-byte character cut at one byte is dropped whole.
std::string CutUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return std::string(text);
    std::size_t cut = maxBytes;
    // Back off continuation bytes to the start of the character that spans the cut.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(text.substr(0, cut));
}

std::string FitFileName(std::string_view name) {
    if (name.size() <= kMaxNameBytes)
        return std::string(name);
    const std::size_t dot = name.rfind('.');
    std::string_view ext;
    // Only a short ending counts as an extension, the dot and at most eight bytes; a longer one is
    // cut like the rest of the name.
    if (dot != std::string_view::npos && dot > 0 && name.size() - dot <= 9)
        ext = name.substr(dot);
    // The stem alone gives way, and is trimmed after the cut so that no space or dot is left
    // before the extension.
    return Trimmed(CutUtf8(name.substr(0, name.size() - ext.size()), kMaxNameBytes - ext.size())) + std::string(ext);
}

std::string SafeNamePart(std::string_view text) {
    std::string out;
    for (unsigned char c : text)
        out += Unsafe(c) ? '_' : char(c);
    out = Trimmed(std::move(out));
    // Names made only of dots and spaces end here, so ".." cannot become a path part.
    if (out.empty())
        return "_";
    if (out[0] == '.')
        out[0] = '_';
    return FitFileName(out);
}

std::string ExpandNamePattern(std::string_view pattern, const NameFields& fields) {
    std::string out;
    std::size_t at = 0;
    // A trailing "/" leaves one last empty part, which is skipped.
    while (at <= pattern.size()) {
        std::size_t slash = pattern.find('/', at);
        if (slash == std::string_view::npos)
            slash = pattern.size();
        const std::string_view part = pattern.substr(at, slash - at);
        // Empty parts ("//", a leading "/") keep the path relative and whole.
        if (!part.empty()) {
            if (!out.empty())
                out += '/';
            out += ExpandPart(part, fields);
        }
        at = slash + 1;
    }
    return out.empty() ? "_" : out;
}

} // namespace dm

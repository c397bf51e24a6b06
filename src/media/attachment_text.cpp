// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/attachment_text.h"

#include "core/file_io.h"
#include "core/sjis.h"

namespace dm {

namespace {

// Length of the UTF-8 sequence starting at bytes[i], 0 when ill-formed.
std::size_t SequenceLength(std::string_view b, std::size_t i) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could compare as negative.
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(b[k]); };
    const unsigned c = at(i);
    if (c < 0x80)
        return 1;
    std::size_t n;
    // Some lead bytes narrow this range to shut out overlong forms, as in E0 80 80, and values
    // above U+10FFFF, as in F4 90 80 80.
    unsigned lo = 0x80, hi = 0xBF; // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0)
            lo = 0xA0;
        if (c == 0xED)
            hi = 0x9F; // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            lo = 0x90;
        if (c == 0xF4)
            hi = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is ill-formed; checking here keeps the reads below
    // in bounds.
    if (i + n > b.size())
        return 0;
    if (at(i + 1) < lo || at(i + 1) > hi)
        return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF)
            return 0;
    return n;
}

// True only when the whole text is well-formed and has at least one multi-byte sequence. The
// Shift-JIS bytes 82 A0 fail at once, as 82 cannot start a sequence.
bool LooksLikeUtf8(std::string_view b) {
    bool multiByte = false;
    for (std::size_t i = 0; i < b.size();) {
        const std::size_t n = SequenceLength(b, i);
        if (n == 0)
            return false;
        multiByte = multiByte || n > 1;
        i += n;
    }
    return multiByte;
}

} // namespace

std::vector<std::string> DecodeAttachmentText(std::string_view bytes) {
    std::string text;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        // After a mark the text is UTF-8 whatever follows: broken sequences
        // show as U+FFFD.
        bytes.remove_prefix(3);
        for (std::size_t i = 0; i < bytes.size();) {
            const std::size_t n = SequenceLength(bytes, i);
            if (n == 0) {
                text += "\xEF\xBF\xBD";
                // Skips one byte only, so good text after a broken sequence survives: E3 81 41
                // becomes two U+FFFD and "A".
                ++i;
            } else {
                text.append(bytes.substr(i, n));
                i += n;
            }
        }
    } else if (LooksLikeUtf8(bytes)) {
        text = std::string(bytes);
    } else {
        // Pure ASCII reads the same either way.
        text = SjisToUtf8(bytes);
    }
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(from, i - from));
        // CR LF ends one line, not two, while a lone CR or LF also ends one: "a", CR LF, CR LF,
        // "b" gives "a", an empty line and "b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        from = i + 1;
    }
    // Keeps a last line without a line end; a final line end adds no empty line, and empty text
    // gives no lines.
    if (from < text.size())
        lines.push_back(text.substr(from));
    return lines;
}

std::optional<std::vector<std::string>> ReadAttachmentText(const std::string& path) {
    const auto bytes = fileio::ReadWholeFile(path, kMaxAttachmentText);
    if (!bytes)
        return std::nullopt;
    return DecodeAttachmentText(*bytes);
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A server reply as it arrives: the raw bytes are counted against a bound
// and decoded as one stream, so a character split between two chunks is
// still one character. The decoded text is what EucToSjis gives for the
// bytes collected so far (less an incomplete character at the end), or at
// protocol level 6 what Utf8ReplyToSjis gives for them. Lines are found
// in the raw bytes, which both encodings keep as they are.
#include "online/format/wire_encoding.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace dm {

// The 8192-byte receive buffer grows up to this bound; a longer reply fails.
inline constexpr std::size_t kMaxReplyBytes = 1024 * 1024;

class ReplyBuffer {
public:
    explicit ReplyBuffer(std::size_t maxBytes = kMaxReplyBytes) : m_max(maxBytes) {}

    // False once the reply has grown past the bound; the bytes are not kept.
    bool Append(std::string_view raw);
    // Empties the buffer; the encoding stays.
    void Clear();
    // UTF-8 replies (protocol level 6) instead of EUC-JP ones.
    void SetUtf8(bool utf8);
    bool Utf8() const { return m_utf8; }

    bool empty() const { return m_raw == 0; }
    std::size_t RawSize() const { return m_raw; }
    bool Overflowed() const { return m_overflow; }

    // Decoded text (CR LF line ends).
    const std::string& Text() const;
    // The first line has arrived complete.
    bool HasFirstLine() const { return m_firstLineSeen; }
    // The first line, without its line end (the whole text when incomplete).
    std::string_view FirstLine() const;
    // The terminating "." line has arrived (CR LF "." CR LF).
    bool HasTerminator() const { return m_terminated; }
    int Code() const;

private:
    std::size_t m_max;
    std::size_t m_raw = 0;
    bool m_overflow = false;
    bool m_terminated = false;
    bool m_firstLineSeen = false;
    bool m_utf8 = false;
    std::size_t m_lineStart = 0; // raw offset of the line being received
    std::string m_bytes; // raw bytes (kept for level 6)
    std::string m_text; // EUC-JP: decoded as the bytes arrive
    mutable std::string m_utf8Text;
    mutable bool m_utf8Stale = true;
    EucDecoder m_decoder;
};

} // namespace dm

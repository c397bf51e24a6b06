// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/reply_buffer.h"

#include "online/format/utf8_reply.h"
#include "online/format/reply_code.h"

namespace dm {

bool ReplyBuffer::Append(std::string_view raw) {
    if (m_overflow)
        return false;
    // m_raw never exceeds m_max, so the subtraction cannot wrap. With a bound of 10 and 8 bytes
    // held, a chunk of 3 is refused whole, and later calls fail until Clear.
    if (raw.size() > m_max - m_raw) {
        m_overflow = true;
        return false;
    }
    m_raw += raw.size();
    const std::size_t from = m_bytes.size();
    m_bytes.append(raw);
    // UTF-8 waits for Text(), since Utf8ReplyToSjis chooses its reading from the whole reply.
    if (m_utf8)
        m_utf8Stale = true;
    else
        m_decoder.Feed(raw, m_text);
    // Each complete line: the first one, and a "." line after it (CR
    // ignored, so LF-only servers end their lists as well).
    for (std::size_t i = from; i < m_bytes.size(); ++i) {
        if (m_bytes[i] != '\n')
            continue;
        // m_lineStart may lie in an earlier chunk, so a "." line split across two calls is still
        // seen whole.
        std::string_view line = std::string_view(m_bytes).substr(m_lineStart, i - m_lineStart);
        m_lineStart = i + 1;
        if (!m_firstLineSeen) {
            m_firstLineSeen = true;
            continue;
        }
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line == ".")
            m_terminated = true;
    }
    return true;
}

void ReplyBuffer::Clear() {
    m_raw = 0;
    m_overflow = false;
    m_terminated = false;
    m_firstLineSeen = false;
    m_lineStart = 0;
    m_bytes.clear();
    m_text.clear();
    m_utf8Text.clear();
    m_utf8Stale = true;
    m_decoder.Reset();
}

void ReplyBuffer::SetUtf8(bool utf8) {
    if (utf8 == m_utf8)
        return;
    m_utf8 = utf8;
    m_text.clear();
    // A lead byte still pending would otherwise pair with the first byte when m_bytes is decoded
    // again from the start.
    m_decoder.Reset();
    if (!m_utf8)
        m_decoder.Feed(m_bytes, m_text);
    m_utf8Stale = true;
}

const std::string& ReplyBuffer::Text() const {
    if (!m_utf8)
        return m_text;
    if (m_utf8Stale) {
        m_utf8Text = Utf8ReplyToSjis(m_bytes);
        m_utf8Stale = false;
    }
    return m_utf8Text;
}

std::string_view ReplyBuffer::FirstLine() const {
    // The view points into the stored text, so a later Append, Clear or SetUtf8 can invalidate it.
    const std::string_view t = Text();
    return t.substr(0, t.find("\r\n"));
}

int ReplyBuffer::Code() const { return ReplyCode(m_bytes); }

} // namespace dm

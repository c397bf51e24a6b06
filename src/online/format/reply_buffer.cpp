#include "online/format/reply_buffer.h"

#include "online/format/xmcd_parser.h"

namespace dm {

bool ReplyBuffer::append(std::string_view raw) {
    if (m_overflow)
        return false;
    if (raw.size() > m_max - m_raw) {
        m_overflow = true;
        return false;
    }
    m_raw += raw.size();
    const std::size_t before = m_text.size();
    m_decoder.feed(raw, m_text);
    if (m_firstLineEnd == std::string::npos) {
        const std::size_t from = before > 0 ? before - 1 : 0;
        m_firstLineEnd = m_text.find("\r\n", from);
    }
    if (!m_terminated) {
        static constexpr std::string_view kEnd = "\r\n.\r\n";
        const std::size_t from = before >= kEnd.size() ? before - (kEnd.size() - 1) : 0;
        m_terminated = m_text.find(kEnd, from) != std::string::npos;
    }
    return true;
}

void ReplyBuffer::clear() {
    m_raw = 0;
    m_overflow = false;
    m_terminated = false;
    m_firstLineEnd = std::string::npos;
    m_text.clear();
    m_decoder.reset();
}

std::string_view ReplyBuffer::firstLine() const {
    const std::string_view t = m_text;
    return t.substr(0, m_firstLineEnd);
}

int ReplyBuffer::code() const { return ReplyCode(m_text); }

} // namespace dm

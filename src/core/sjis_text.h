// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shift-JIS (CP932) bytes as a type of their own, for text on its way to
// the display: no function has to guess whether a std::string holds
// Shift-JIS or UTF-8. Widgets turn it into a QString, always as CP932.
#include "core/sjis.h"

#include <string>
#include <string_view>
#include <utility>

namespace dm {

class SjisText {
public:
    SjisText() = default;
    explicit SjisText(std::string bytes) : m_bytes(std::move(bytes)) {}
    explicit SjisText(std::string_view bytes) : m_bytes(bytes) {}
    explicit SjisText(const char* bytes) : m_bytes(bytes) {}

    // Program text (a UTF-8 literal) in its stored form.
    static SjisText FromUtf8(std::string_view utf8) { return SjisText(Utf8ToSjis(utf8)); }

    const std::string& Bytes() const { return m_bytes; }
    bool empty() const { return m_bytes.empty(); }
    // Undecodable bytes become U+FFFD.
    std::string Utf8() const { return SjisToUtf8(m_bytes); }

    bool operator==(const SjisText&) const = default;

private:
    std::string m_bytes;
};

} // namespace dm

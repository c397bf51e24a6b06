// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a text attachment. These files come from the user, not from
// the program: most are Shift-JIS (code page 932), newer ones UTF-8 with or
// without a byte-order mark, and both must show correctly.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

// A lyrics text is a few kilobytes; anything past this is not one.
inline constexpr std::size_t kMaxAttachmentText = 1 << 20;

// UTF-8 lines of the text. A UTF-8 byte-order mark, or bytes that are
// entirely well-formed UTF-8 with at least one multi-byte sequence, read as
// UTF-8; anything else as CP932 (undecodable bytes become U+FFFD). Lines end
// at CR LF, LF or CR; a final line end adds no empty line.
std::vector<std::string> DecodeAttachmentText(std::string_view bytes);

// The file's lines; nothing when it cannot be read (missing, not a regular
// file, larger than kMaxAttachmentText).
std::optional<std::vector<std::string>> ReadAttachmentText(const std::string& path);

} // namespace dm

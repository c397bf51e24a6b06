// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replies at protocol level 6, where a server sends UTF-8. Servers that
// keep the bytes they were sent took an EUC-JP record submitted by an old
// client for Latin-1 and send it re-encoded ("é" for each EUC-JP byte):
// such a reply is only Latin-1 characters whose bytes are EUC-JP, and is
// read as the EUC-JP record it was.
#include <string>
#include <string_view>

namespace dm {

// Every byte of 0x80 and above belongs to a whole EUC-JP character, and
// there is at least one such character.
bool IsMultiByteEucJp(std::string_view s);

// The Latin-1 bytes of a UTF-8 text when every character of it is a
// Latin-1 one and those bytes are EUC-JP holding at least one two-byte
// character; empty otherwise.
std::string RelabelledEucJp(std::string_view utf8);

// A level-6 reply as Shift-JIS text with CR LF line ends, the form
// EucToSjis gives: a relabelled EUC-JP reply through EucToSjis, any other
// as UTF-8 converted to CP932, where a character CP932 cannot hold and a
// broken sequence become "〓".
std::string Utf8ReplyToSjis(std::string_view utf8);

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
// The wire codecs, the level-6 decoding, FitLine and the record writer on
// any bytes.
#include "online/format/utf8_reply.h"
#include "online/format/wire_encoding.h"
#include "online/format/xmcd_text.h"
#include "online/format/xmcd_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);

    // Outgoing: line ends are neither made nor lost, the limit holds.
    const std::string euc = dm::SjisToEuc(in, 1u << 20);
    if (std::count(euc.begin(), euc.end(), '\n') != std::count(in.begin(), in.end(), '\n'))
        std::abort();
    if (euc.size() != dm::EucLength(in))
        std::abort();
    if (dm::SjisToEuc(in, 64).size() > 64)
        std::abort();

    const std::string fitted = dm::FitLine(in);
    if (in.substr(0, fitted.size()) != fitted || dm::EucLength(fitted) > dm::kXmcdLineLimit)
        std::abort();
    (void)dm::NormalizeArtist(in);

    // Incoming: decoding in two pieces is decoding the whole.
    const std::string whole = dm::EucToSjis(in);
    const std::size_t cut = size ? data[0] % (size + 1) : 0;
    dm::EucDecoder d;
    std::string pieces;
    d.Feed(in.substr(0, cut), pieces);
    d.Feed(in.substr(cut), pieces);
    if (pieces != whole)
        std::abort();

    // A level-6 reply: as many line ends as the bytes hold, each CR LF, and
    // never a "?" the server did not send, or that is not the fold of a
    // question-mark character Shift-JIS lacks ("¿", "⁇", "⁈", "⁉", "﹖", "︖").
    const std::string level6 = dm::Utf8ReplyToSjis(in);
    if (dm::RelabelledEucJp(in).empty()) {
        const auto lfs = std::count(in.begin(), in.end(), '\n');
        if (std::count(level6.begin(), level6.end(), '\n') != lfs ||
            std::count(level6.begin(), level6.end(), '\r') != lfs)
            std::abort();
        // Counted as the decoder sees the text: CR dropped first.
        std::string noCr(in);
        noCr.erase(std::remove(noCr.begin(), noCr.end(), '\r'), noCr.end());
        struct Folded {
            std::string_view utf8;
            std::size_t marks;
        };
        static constexpr Folded kQuestionMarks[] = {
            {"\xC2\xBF", 1},     {"\xE2\x81\x87", 2}, {"\xE2\x81\x88", 1},
            {"\xE2\x81\x89", 1}, {"\xEF\xB9\x96", 1}, {"\xEF\xB8\x96", 1},
        };
        std::size_t folded = 0;
        for (const Folded& q : kQuestionMarks)
            for (std::size_t at = noCr.find(q.utf8); at != std::string::npos;
                 at = noCr.find(q.utf8, at + q.utf8.size()))
                folded += q.marks;
        if (std::size_t(std::count(level6.begin(), level6.end(), '?')) >
            std::size_t(std::count(in.begin(), in.end(), '?')) + folded)
            std::abort();
    }

    // The writer: any album bytes give a record with one end line and no
    // line breaks inside a line.
    if (size >= dm::AlbumRecord::kSize) {
        dm::AlbumRecord a = dm::AlbumFromBytes({data, dm::AlbumRecord::kSize});
        dm::TrackList tracks;
        for (std::size_t off = dm::AlbumRecord::kSize; off + dm::TrackRecord::kSize <= size;
             off += dm::TrackRecord::kSize)
            tracks.push_back(dm::TrackFromBytes({data + off, dm::TrackRecord::kSize}));
        const auto lines = dm::XmcdRecordLines(a, tracks);
        if (std::count(lines.begin(), lines.end(), ".") != 1 || lines.back() != ".")
            std::abort();
        // A field's line break or tab stays in its line, and goes out
        // escaped: no control byte of a field reaches the wire.
        for (const auto& l : lines) {
            for (const char c : l)
                if ((static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') || c == 0x7F)
                    std::abort();
            for (const int level : {1, 6})
                for (const char c : dm::XmcdWireLine(l, level))
                    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                        std::abort();
        }
    }
    return 0;
}

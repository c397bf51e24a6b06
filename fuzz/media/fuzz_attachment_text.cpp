// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a track's text attachment. The decoder must give well-formed
// UTF-8 lines without line ends, whatever the encoding guess was.
#include "media/attachment_text.h"

#include <QString>
#include <QStringDecoder>

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::size_t total = 0;
    for (const std::string& line : dm::DecodeAttachmentText(bytes)) {
        if (line.find_first_of("\r\n") != std::string::npos)
            std::abort();
        // A byte-order mark inside the text is a character like any other.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        const QString text = utf8(QByteArrayView(line.data(), qsizetype(line.size())));
        if (utf8.hasError() || text.size() > qsizetype(line.size()))
            std::abort();
        total += line.size();
    }
    // Each input byte becomes at most one three-byte character.
    if (total > 3 * size)
        std::abort();
    return 0;
}

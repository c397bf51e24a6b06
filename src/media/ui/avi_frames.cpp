// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/ui/avi_frames.h"

#include "core/file_io.h"

#include <QFile>

#include <cstdint>
#include <cstring>
#include <optional>

namespace dm {
namespace {

// Turns the bytes of an AVI file into decoded pictures and a frame time, within limits on file
// size, side length, frame count and total pixels. ReadAviFrames first walks the chunk tree for
// the format and the range of the movi list, then goes through that range and decodes each video
// chunk onto one canvas, which it copies out as a frame. Reader checks the bounds of header reads;
// the decoders get a pointer and a length that the walk has already checked. A frame that fails to
// decode discards the whole animation, while a broken chunk length only ends the walk there.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
constexpr int kMaxSide = 2048;
constexpr std::size_t kMaxFrames = 2000;
// All frames together: a few kilobytes of RLE8 can describe thousands of
// large frames, each held as a whole picture.
constexpr int64_t kMaxTotalPixels = 16 * 1024 * 1024;

struct Reader {
    const char* data;
    std::size_t size;

    std::optional<uint32_t> U32(std::size_t at) const {
        // The first test keeps size - at from wrapping round; at + 4 > size could itself overflow.
        if (at > size || size - at < 4)
            return std::nullopt;
        const auto* p = reinterpret_cast<const unsigned char*>(data + at);
        // Put together byte by byte, so neither the alignment of the data nor the byte order of
        // the machine matters.
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    std::optional<uint16_t> U16(std::size_t at) const {
        if (at > size || size - at < 2)
            return std::nullopt;
        const auto* p = reinterpret_cast<const unsigned char*>(data + at);
        return uint16_t(p[0] | p[1] << 8);
    }
    bool Is(std::size_t at, const char* fourcc) const {
        return at <= size && size - at >= 4 && std::memcmp(data + at, fourcc, 4) == 0;
    }
};

struct Format {
    int width = 0, height = 0, bits = 0;
    uint32_t compression = 0; // 0 BI_RGB, 1 BI_RLE8
    bool bottomUp = true;
    // Filled only for 8-bit formats, and then with exactly 256 entries.
    QList<QRgb> palette;
};

// Reads a BITMAPINFOHEADER and, for 8 bits, the colour table after it. Nothing is returned for a
// format the decoders do not handle, so they can rely on the sizes and bit depths admitted here.
std::optional<Format> ReadFormat(const Reader& r, std::size_t at, std::size_t len) {
    if (len < 40)
        return std::nullopt;
    Format f;
    const auto headerSize = r.U32(at);
    const auto w = r.U32(at + 4), h = r.U32(at + 8);
    const auto bits = r.U16(at + 14);
    const auto comp = r.U32(at + 16);
    const auto used = r.U32(at + 32);
    if (!headerSize || !w || !h || !bits || !comp || !used)
        return std::nullopt;
    const int64_t height = int32_t(*h); // negative: stored top-down
    const int64_t width = int32_t(*w);
    // The range is checked on the signed values, before the height is negated and both are
    // narrowed to int.
    if (width <= 0 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide)
        return std::nullopt;
    f.width = int(width);
    f.bottomUp = height > 0;
    f.height = int(height > 0 ? height : -height);
    f.bits = *bits;
    f.compression = *comp;
    if (f.width <= 0 || f.width > kMaxSide || f.height <= 0 || f.height > kMaxSide)
        return std::nullopt;
    const bool rgb = f.compression == 0 && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool rle8 = f.compression == 1 && f.bits == 8;
    if (!rgb && !rle8)
        return std::nullopt;
    if (f.bits == 8) {
        // Zero stands for the full table of 256; larger counts are capped, since an index is one
        // byte.
        const uint32_t colours = *used ? std::min<uint32_t>(*used, 256) : 256;
        const std::size_t pal = at + *headerSize;
        for (uint32_t i = 0; i < colours; ++i) {
            const auto c = r.U32(pal + i * 4);
            // A table cut short by the end of the chunk is kept as far as it goes.
            if (!c || pal + i * 4 + 4 > at + len)
                break;
            // Entries are stored blue, green, red, so in the little-endian value red sits in bits
            // 16 to 23.
            f.palette.append(qRgb(int(*c >> 16 & 0xff), int(*c >> 8 & 0xff), int(*c & 0xff)));
        }
        // Padded with black so that any byte is a valid index; the decoders look colours up
        // without a check.
        while (f.palette.size() < 256)
            f.palette.append(qRgb(0, 0, 0));
    }
    return f;
}

// Rows as stored: bottom-up unless the height was negative.
uchar* Row(QImage& img, const Format& f, int y) { return img.scanLine(f.bottomUp ? f.height - 1 - y : y); }

bool DecodeRgb(const Format& f, const char* p, std::size_t len, QImage& out) {
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes, and (15 + 3)
    // & ~3 gives 16.
    const std::size_t stride = (std::size_t(f.width) * std::size_t(f.bits) / 8 + 3) & ~std::size_t(3);
    // One check covers all rows, so the loops below read without further tests.
    if (len < stride * std::size_t(f.height))
        return false;
    for (int y = 0; y < f.height; ++y) {
        const auto* src = reinterpret_cast<const uchar*>(p + stride * std::size_t(y));
        auto* dst = reinterpret_cast<QRgb*>(Row(out, f, y));
        for (int x = 0; x < f.width; ++x) {
            switch (f.bits) {
            case 8: dst[x] = f.palette[src[x]]; break;
            case 16: {
                const int v = src[2 * x] | src[2 * x + 1] << 8; // 5-5-5
                // Scales 0..31 to 0..255: 31 becomes 255, and 16 becomes 16 * 255 / 31 = 131.
                dst[x] = qRgb((v >> 10 & 31) * 255 / 31, (v >> 5 & 31) * 255 / 31, (v & 31) * 255 / 31);
                break;
            }
            case 24: dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]); break;
            // Only 32 bits is left here, as ReadFormat admits no other depth; the fourth byte is
            // ignored.
            default: dst[x] = qRgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]); break;
            }
        }
    }
    return true;
}

// RLE8 frames paint over the previous one (deltas and skips keep pixels).
// Every run and every move must stay inside the frame: a frame that
// leaves it is damaged, and the whole file is refused.
bool DecodeRle8(const Format& f, const char* p, std::size_t len, QImage& out) {
    const auto* s = reinterpret_cast<const uchar*>(p);
    std::size_t i = 0;
    int x = 0, y = 0;
    // `n` pixels from x on the current row.
    auto fits = [&](int n) { return y < f.height && n <= f.width - x; };
    // Moves x on but checks nothing, so fits must have accepted the whole run first.
    auto put = [&](uchar index) { reinterpret_cast<QRgb*>(Row(out, f, y))[x++] = f.palette[index]; };
    // Codes come in pairs of bytes. Data that stops without an end code still counts as a complete
    // frame.
    while (i + 1 < len) {
        const uchar count = s[i], value = s[i + 1];
        i += 2;
        // A run: the pair 5, 7 paints five pixels in palette colour 7.
        if (count > 0) {
            if (!fits(count))
                return false;
            for (int k = 0; k < count; ++k)
                put(value);
        } else if (value == 0) {
            x = 0;
            // y may equal the height, because the last row can have its own end-of-line code; fits
            // refuses any painting there.
            if (++y > f.height)
                return false;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (i + 1 >= len)
                return false;
            const int dx = s[i], dy = s[i + 1];
            i += 2;
            // A move may end exactly at the right or bottom edge, but not past it.
            if (dx > f.width - x || dy > f.height - y)
                return false;
            x += dx;
            y += dy;
        } else {
            // A literal run: value bytes follow, one index for each pixel.
            if (i + value > len || !fits(value))
                return false;
            for (int k = 0; k < value; ++k)
                put(s[i + std::size_t(k)]);
            // Literal runs are padded to an even length, so three indices take up four bytes.
            i += value + (value & 1);
        }
    }
    return true;
}

} // namespace

AviAnimation ReadAviFrames(const QByteArray& bytes) {
    AviAnimation anim;
    const Reader r{bytes.constData(), std::size_t(bytes.size())};
    if (!r.Is(0, "RIFF") || !r.Is(8, "AVI "))
        return {};
    std::optional<Format> format;
    std::size_t moviAt = 0, moviEnd = 0;
    // Walk the top-level chunks and the lists inside them.
    std::vector<std::pair<std::size_t, std::size_t>> spans{{12, r.size}};
    // An explicit stack replaces recursion, so deeply nested lists cannot exhaust the call stack.
    // Lists found on the way are walked after the rest of their parent, the last one first.
    while (!spans.empty()) {
        auto [at, end] = spans.back();
        spans.pop_back();
        end = std::min(end, r.size);
        while (at + 8 <= end) {
            const auto len = r.U32(at + 4);
            // The loop condition guarantees at + 8 <= end, so the subtraction cannot wrap. A chunk
            // that claims more than is left ends this span only; the others on the stack are still
            // walked.
            if (!len || *len > end - at - 8)
                break;
            const std::size_t body = at + 8;
            if (r.Is(at, "LIST") && *len >= 4) {
                if (r.Is(body, "movi")) {
                    // The movi list is only noted here, because decoding has to wait until the
                    // format is known. The 4 skips the list's type code.
                    moviAt = body + 4;
                    moviEnd = body + *len;
                } else {
                    spans.emplace_back(body + 4, body + *len);
                }
            } else if (r.Is(at, "avih")) {
                // Microseconds, accepted from one millisecond to two seconds: 40000 gives 40.
                // Other values leave the default in place.
                if (const auto us = r.U32(body); us && *us >= 1000 && *us <= 2'000'000)
                    anim.frameMs = int(*us / 1000);
            } else if (r.Is(at, "strf") && !format) {
                format = ReadFormat(r, body, *len);
            }
            // Chunks start at even offsets: a body of 5 bytes is followed by one padding byte.
            at = body + *len + (*len & 1);
        }
    }
    // Zero can mean "not found", since a real movi body lies after the 12-byte file header.
    if (!format || moviAt == 0)
        return {};
    QImage canvas(format->width, format->height, QImage::Format_RGB32);
    if (canvas.isNull())
        return {};
    // An RLE8 frame need not paint every pixel, so the first one needs a defined background.
    canvas.fill(Qt::black);
    const int64_t framePixels = int64_t(format->width) * format->height;
    int64_t pixels = 0;
    std::size_t at = moviAt;
    // Frames past the count limit are left out and the earlier ones kept, unlike the pixel limit
    // below, which refuses the file.
    while (at + 8 <= moviEnd && anim.frames.size() < kMaxFrames) {
        const auto len = r.U32(at + 4);
        if (!len || *len > moviEnd - at - 8)
            break;
        const std::size_t body = at + 8;
        if (r.Is(at, "LIST")) { // "rec " lists hold the chunks of one frame
            // Steps over the list header only, so the chunks inside are met as if they lay
            // directly in movi.
            at = body + 4;
            continue;
        }
        const bool video =
            r.size > at + 3 && (r.data[at + 2] == 'd') && (r.data[at + 3] == 'b' || r.data[at + 3] == 'c');
        if (video) {
            // An RLE8 chunk of length zero decodes successfully and repeats the previous picture;
            // an uncompressed one is too short and fails.
            const bool ok = format->compression == 1 ? DecodeRle8(*format, r.data + body, *len, canvas)
                                                     : DecodeRgb(*format, r.data + body, *len, canvas);
            if (!ok)
                return {};
            pixels += framePixels;
            // At 320 by 240, a frame is 76800 pixels, so 218 frames fit and the 219th refuses the
            // file.
            if (pixels > kMaxTotalPixels)
                return {};
            // The frame gets its own pixels, as the next chunk is painted onto this same canvas.
            anim.frames.push_back(canvas.copy());
        }
        at = body + *len + (*len & 1);
    }
    return anim;
}

AviAnimation LoadAviFrames(const QString& path) {
    // A regular file only (a FIFO in its place would stall the start-up).
    const auto bytes = fileio::ReadWholeFile(QFile::encodeName(path).toStdString(), std::size_t(kMaxFileBytes));
    if (!bytes)
        return {};
    // fromRawData does not copy, so bytes must live until ReadAviFrames returns; the frames do not
    // refer to it.
    return ReadAviFrames(QByteArray::fromRawData(bytes->data(), qsizetype(bytes->size())));
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an animation file. Input that does not start with "RIFF" is
// wrapped into a one-stream AVI whose format (size, depth, compression)
// comes from its first bytes and whose frames are the rest, so the frame
// decoders get most of the runs. The reader must give no frames or frames
// of the stated size, within its budget, and never write outside them.
#include "media/ui/avi_frames.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray U32(uint32_t v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(v >> (8 * i) & 0xff);
    return b;
}

QByteArray Chunk(const char* id, const QByteArray& body) {
    QByteArray c = QByteArray(id, 4) + U32(uint32_t(body.size())) + body;
    if (body.size() & 1)
        c += '\0';
    return c;
}

QByteArray Wrap(const uint8_t* data, std::size_t size) {
    if (size < 6)
        return {};
    const uint32_t w = 1 + (data[0] | (data[1] & 0x0f) << 8); // 1..4096
    const int32_t h = int32_t(1 + (data[2] | (data[3] & 0x0f) << 8)) * (data[3] & 0x80 ? -1 : 1);
    static const uint16_t depths[] = {8, 16, 24, 32};
    const uint16_t bits = depths[data[4] & 3];
    const uint32_t comp = data[4] & 4 ? 1 : 0;
    const int frames = 1 + (data[5] & 7);
    const QByteArray rest(reinterpret_cast<const char*>(data + 6), qsizetype(size - 6));
    QByteArray strf = U32(40) + U32(w) + U32(uint32_t(h)) + QByteArray("\x01\x00", 2) +
        QByteArray(reinterpret_cast<const char*>(&bits), 2) + U32(comp) + QByteArray(12, '\0') + U32(16) + U32(0);
    for (int i = 0; i < 16; ++i)
        strf += U32(uint32_t(i) * 0x00101010u);
    QByteArray movi = "movi";
    const qsizetype part = rest.size() / frames;
    for (int i = 0; i < frames; ++i)
        movi += Chunk(i % 2 ? "00dc" : "00db", rest.mid(part * i, part));
    const QByteArray strl = "strl" + Chunk("strh", "vids" + QByteArray(52, '\0')) + Chunk("strf", strf);
    const QByteArray hdrl = "hdrl" + Chunk("avih", U32(50'000) + QByteArray(52, '\0')) + Chunk("LIST", strl);
    return Chunk("RIFF", "AVI " + Chunk("LIST", hdrl) + Chunk("LIST", movi));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const bool raw = size >= 4 && data[0] == 'R' && data[1] == 'I' && data[2] == 'F' && data[3] == 'F';
    const QByteArray bytes =
        raw ? QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)) : Wrap(data, size);
    const dm::AviAnimation a = dm::ReadAviFrames(bytes);
    int64_t pixels = 0;
    for (const QImage& f : a.frames) {
        if (f.isNull() || f.size() != a.frames.front().size())
            std::abort();
        pixels += int64_t(f.width()) * f.height();
    }
    if (pixels > 16 * 1024 * 1024 || a.frames.size() > 2000 || a.frameMs <= 0)
        std::abort();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/ui/avi_frames.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dm {
namespace {

// A minimal AVI as an animation control would play it.
class AviBuilder {
public:
    AviBuilder(int w, int h, int bits, uint32_t compression) : m_w(w), m_h(h), m_bits(bits), m_comp(compression) {}
    void AddFrame(const QByteArray& data) { m_frames.push_back(data); }
    // The height field as stored, for values no picture has.
    void SetHeightField(uint32_t h) { m_heightField = h; }
    // Nests the chunks from the inside out, because each size field needs its finished body. The
    // avih and strh bodies are zero apart from the frame time and the stream type, and the strf
    // chunk holds a 40-byte bitmap header, followed by two palette entries at 8 bits.
    QByteArray Build(uint32_t microSecPerFrame = 50'000) const {
        QByteArray avih = U32(microSecPerFrame) + QByteArray(52, '\0');
        QByteArray strf = U32(40) + U32(uint32_t(m_w)) + U32(m_heightField ? *m_heightField : uint32_t(m_h)) + U16(1) +
            U16(uint16_t(m_bits)) + U32(m_comp) + U32(0) + U32(0) + U32(0) + U32(m_bits == 8 ? 2 : 0) + U32(0);
        if (m_bits == 8)
            strf += U32(0x000000ff) + U32(0x0000ff00); // palette: blue, green (BGR0)
        QByteArray strl = "strl" + Chunk("strh", "vids" + QByteArray(52, '\0')) + Chunk("strf", strf);
        QByteArray hdrl = "hdrl" + Chunk("avih", avih) + Chunk("LIST", strl);
        QByteArray movi = "movi";
        for (const QByteArray& f : m_frames)
            movi += Chunk("00db", f);
        return Chunk("RIFF", "AVI " + Chunk("LIST", hdrl) + Chunk("LIST", movi));
    }
    // Least significant byte first, as RIFF stores its numbers.
    static QByteArray U32(uint32_t v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char(v >> (8 * i) & 0xff);
        return b;
    }
    static QByteArray U16(uint16_t v) { return U32(v).left(2); }
    static QByteArray Chunk(const char* id, const QByteArray& body) {
        QByteArray c = QByteArray(id, 4) + U32(uint32_t(body.size())) + body;
        // RIFF chunks start on even offsets. The pad byte is not counted in the size field, which
        // was written from the unpadded body.
        if (body.size() & 1)
            c += '\0';
        return c;
    }

private:
    int m_w, m_h, m_bits;
    uint32_t m_comp;
    // Optional rather than a special number, because 0 is itself one of the heights tested.
    std::optional<uint32_t> m_heightField;
    std::vector<QByteArray> m_frames;
};

TEST(AviFrames, UncompressedFramesAreReadBottomUp) {
    AviBuilder avi(2, 2, 24, 0);
    // rows of 6 bytes padded to 8: bottom row red/red, top row white/black
    QByteArray frame;
    // Pixels are stored blue, green, red, so 00 00 ff is red. The explicit length keeps the zero
    // bytes, which would otherwise end the string.
    frame += QByteArray("\x00\x00\xff\x00\x00\xff", 6) + QByteArray(2, '\0');
    frame += QByteArray("\xff\xff\xff\x00\x00\x00", 6) + QByteArray(2, '\0');
    avi.AddFrame(frame);
    avi.AddFrame(frame);
    const AviAnimation a = ReadAviFrames(avi.Build(40'000));
    ASSERT_EQ(a.frames.size(), 2u);
    // 40,000 microseconds per frame become 40 ms.
    EXPECT_EQ(a.frameMs, 40);
    EXPECT_EQ(a.frames[0].pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(a.frames[0].pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(a.frames[0].pixel(0, 1), qRgb(255, 0, 0));
}

TEST(AviFrames, Rle8FramesPaintOverThePreviousOne) {
    AviBuilder avi(4, 1, 8, 1);
    avi.AddFrame(QByteArray("\x04\x00\x00\x01", 4)); // 4 x blue, end of bitmap
    avi.AddFrame(QByteArray("\x00\x02\x02\x00\x01\x01\x00\x01", 8)); // skip 2, one green
    const AviAnimation a = ReadAviFrames(avi.Build());
    ASSERT_EQ(a.frames.size(), 2u);
    EXPECT_EQ(a.frames[0].pixel(3, 0), qRgb(0, 0, 255));
    // The second frame skipped this pixel, so the blue must come from the first.
    EXPECT_EQ(a.frames[1].pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(a.frames[1].pixel(2, 0), qRgb(0, 255, 0));
}

TEST(AviFrames, WhatCannotBePlayedGivesNoFrames) {
    AviBuilder good(2, 1, 32, 0);
    good.AddFrame(QByteArray(8, '\x10'));
    const QByteArray bytes = good.Build();
    ASSERT_EQ(ReadAviFrames(bytes).frames.size(), 1u);
    // The cuts end after the RIFF tag, after the first LIST header, after the strl tag with no
    // stream header following, and inside the pixel data: the file has 240 bytes, so the last cut
    // leaves 5 of the frame's 8.
    for (int cut : {4, 20, 100, int(bytes.size()) - 3})
        EXPECT_TRUE(ReadAviFrames(bytes.left(cut)).empty()) << cut;
    // A well-formed RIFF header, but of another form type.
    EXPECT_TRUE(ReadAviFrames(QByteArray("RIFF\x04\x00\x00\x00WAVE", 12)).empty());
    AviBuilder mjpeg(2, 1, 24, 0x47504a4d); // 'MJPG'
    // Eight bytes are just right for one padded 24-bit row of two pixels, so the compression code
    // is what rules this file out.
    mjpeg.AddFrame(QByteArray(8, '\0'));
    EXPECT_TRUE(ReadAviFrames(mjpeg.Build()).empty());
    AviBuilder shortFrame(4, 4, 24, 0);
    // 4 x 4 pixels at 24 bits need 48 bytes; only 10 are there.
    shortFrame.AddFrame(QByteArray(10, '\0'));
    EXPECT_TRUE(ReadAviFrames(shortFrame.Build()).empty());
}

TEST(AviFrames, Rle8RunsAndMovesOutsideTheFrameRefuseTheFile) {
    struct Case {
        const char* name;
        QByteArray frame;
    };
    // The frames are 4 wide and 2 high. In RLE8 a non-zero first byte is a run length followed by
    // a palette index. After a zero byte, 0 ends the row, 1 ends the bitmap, 2 moves by the next
    // two bytes (right, then up), and a larger number starts that many literal pixels, padded to
    // an even count.
    const Case cases[] = {
        {"run past the row", QByteArray("\x05\x00\x00\x01", 4)},
        {"run after the last row", QByteArray("\x00\x00\x00\x00\x01\x00\x00\x01", 8)},
        {"literal run past the row", QByteArray("\x00\x05\x00\x00\x00\x00\x00\x00\x00\x01", 10)},
        {"move past the right edge", QByteArray("\x00\x02\x05\x00\x00\x01", 6)},
        {"move below the frame", QByteArray("\x00\x02\x00\x03\x00\x01", 6)},
        {"rows past the frame", QByteArray("\x00\x00\x00\x00\x00\x00\x00\x01", 8)},
    };
    for (const Case& c : cases) {
        AviBuilder avi(4, 2, 8, 1);
        avi.AddFrame(c.frame);
        EXPECT_TRUE(ReadAviFrames(avi.Build()).empty()) << c.name;
    }
    // The same moves kept inside the frame are fine.
    AviBuilder ok(4, 2, 8, 1);
    // Four green, end of row, move 3 right, one blue, end of bitmap.
    ok.AddFrame(QByteArray("\x04\x01\x00\x00\x00\x02\x03\x00\x01\x00\x00\x01", 12));
    const AviAnimation a = ReadAviFrames(ok.Build());
    ASSERT_EQ(a.frames.size(), 1u);
    EXPECT_EQ(a.frames[0].pixel(3, 1), qRgb(0, 255, 0)) << "bottom row, stored first";
    // Pixels that no frame has painted are black, not palette entry 0, which is blue here.
    EXPECT_EQ(a.frames[0].pixel(0, 0), qRgb(0, 0, 0)) << "skipped by the move";
    EXPECT_EQ(a.frames[0].pixel(3, 0), qRgb(0, 0, 255)) << "after the move";
}

TEST(AviFrames, ExtremeHeightsGiveNoFrames) {
    // Read as signed numbers the first two are -2147483648, which has no positive 32-bit
    // counterpart, and -2049. The height is signed because a negative one means the rows are
    // stored top down.
    for (const uint32_t h : {0x80000000u, 0xFFFFFFFFu - 2047u - 1u, 2049u, 0u}) {
        AviBuilder avi(2, 1, 32, 0);
        avi.SetHeightField(h);
        avi.AddFrame(QByteArray(8, '\x10'));
        EXPECT_TRUE(ReadAviFrames(avi.Build()).empty()) << h;
    }
    AviBuilder topDown(2, 1, 32, 0);
    // -1 is a single row stored top down, so this file is valid.
    topDown.SetHeightField(uint32_t(-1));
    topDown.AddFrame(QByteArray(8, '\x10'));
    EXPECT_EQ(ReadAviFrames(topDown.Build()).frames.size(), 1u);
}

TEST(AviFrames, FramesAreHeldWithinAPixelBudget) {
    // Each RLE8 frame of 2048 x 2048 is four bytes in the file and sixteen
    // megabytes in memory: three are held, five are over the budget.
    for (const int frames : {3, 5}) {
        AviBuilder avi(2048, 2048, 8, 1);
        for (int i = 0; i < frames; ++i)
            avi.AddFrame(QByteArray("\x00\x01", 2));
        const QByteArray bytes = avi.Build();
        EXPECT_LT(bytes.size(), 400);
        // Going over the budget gives no frames at all, not the first few that would fit.
        EXPECT_EQ(ReadAviFrames(bytes).frames.size(), frames == 3 ? 3u : 0u) << frames;
    }
}

TEST(AviFrames, OnlyARegularFileIsLoaded) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::string dir = std::filesystem::temp_directory_path() / ("dm-avi-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    AviBuilder good(2, 1, 32, 0);
    good.AddFrame(QByteArray(8, '\x10'));
    const QByteArray bytes = good.Build();
    { std::ofstream(dir + "/menu.avi", std::ios::binary).write(bytes.constData(), bytes.size()); }
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here,
    // so a loader that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo((dir + "/fifo.avi").c_str(), 0644), 0);
    EXPECT_EQ(LoadAviFrames(QString::fromStdString(dir + "/menu.avi")).frames.size(), 1u);
    EXPECT_TRUE(LoadAviFrames(QString::fromStdString(dir + "/fifo.avi")).empty()) << "and returned at once";
    EXPECT_TRUE(LoadAviFrames(QString::fromStdString(dir + "/missing.avi")).empty());
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace dm

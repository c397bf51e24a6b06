// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/test_image_writer.h"

#include "device/cd_text_packs.h"
#include "device/cd_time.h"
#include "device/test_tone.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace dm {

// Builds a CUE/BIN pair from a list of track lengths counted in CD frames. The two shorter
// WriteTestImage forms fill in defaults and pass on to the longest one, which does the work. It
// checks the list, writes the CD-Text pack file if asked, then walks the tracks once, collecting
// sheet lines in a string while the sound goes to the BIN. The sheet is written last, once the BIN
// has closed without error.
std::vector<int64_t> SecondsToFrames(const std::vector<int64_t>& seconds) {
    std::vector<int64_t> frames;
    for (int64_t s : seconds)
        frames.push_back(s * kFramesPerSecond);
    return frames;
}

// Only the last extension is replaced: "demo.v2.cue" gives "demo.v2.bin".
std::string BinPathFor(const std::string& cuePath) {
    std::filesystem::path p(cuePath);
    p.replace_extension(".bin");
    return p.string();
}

namespace {

// Minutes, seconds and frames at 75 frames a second: 4660 frames give "01:02:10".
std::string Msf(int64_t frames) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(frames / (60 * 75)), int(frames / 75 % 60),
                  int(frames % 75));
    return text;
}

// A sheet value: quotes cannot be escaped, so they go; line ends too.
std::string SheetValue(const std::string& text) {
    std::string v;
    for (char c : text)
        if (c != '"' && c != '\r' && c != '\n')
            v += c;
    return v;
}

void AddSheetLines(std::string& cue, const char* indent, const CdTextEntry& e) {
    if (!e.title.empty())
        cue += std::string(indent) + "TITLE \"" + SheetValue(e.title) + "\"\r\n";
    if (!e.performer.empty())
        cue += std::string(indent) + "PERFORMER \"" + SheetValue(e.performer) + "\"\r\n";
    if (!e.songwriter.empty())
        cue += std::string(indent) + "SONGWRITER \"" + SheetValue(e.songwriter) + "\"\r\n";
}

} // namespace

bool WriteTestImage(const std::string& cuePath, const std::vector<int64_t>& trackFrames, std::string& error) {
    std::vector<TestImageTrack> tracks;
    for (int64_t f : trackFrames)
        tracks.push_back({f, false});
    return WriteTestImage(cuePath, tracks, false, error);
}

bool WriteTestImage(const std::string& cuePath, const std::vector<TestImageTrack>& tracks, bool sessions,
                    std::string& error) {
    return WriteTestImage(cuePath, tracks, sessions, TestImageText{}, error);
}

bool WriteTestImage(const std::string& cuePath, const std::vector<TestImageTrack>& tracks, bool sessions,
                    const TestImageText& text, std::string& error) {
    if (tracks.empty() || tracks.size() > 99) {
        error = "an image needs 1 to 99 tracks";
        return false;
    }
    // Four seconds are 300 frames. The whole list is checked before a file is opened, so a refused
    // list leaves existing files untouched.
    for (const TestImageTrack& t : tracks)
        if (t.frames < 4 * kFramesPerSecond) {
            error = "every track must last at least 4 seconds";
            return false;
        }
    const std::string binPath = BinPathFor(cuePath);
    std::ofstream bin(binPath, std::ios::binary | std::ios::trunc);
    if (!bin) {
        error = "cannot write " + binPath;
        return false;
    }
    std::string cue;
    if (text.form == TestImageText::Form::PackFile) {
        std::filesystem::path cdt(cuePath);
        cdt.replace_extension(".cdt");
        const auto packs = EncodeCdTextPacks(text.block);
        std::ofstream out(cdt, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(packs.data()), std::streamsize(packs.size()));
        out.close();
        // Closing flushes the stream, so a full disk may show only now.
        if (!out) {
            error = "cannot write " + cdt.string();
            return false;
        }
        cue += "CDTEXTFILE \"" + cdt.filename().string() + "\"\r\n";
    } else if (text.form == TestImageText::Form::SheetLines) {
        AddSheetLines(cue, "", text.block.disc);
    }
    cue += "FILE \"" + std::filesystem::path(binPath).filename().string() + "\" BINARY\r\n";
    if (sessions)
        cue += "  REM SESSION 01\r\n";
    // One second of stereo sound at a time, so memory use does not grow with the track length.
    std::vector<int16_t> pcm(size_t(kSamplesPerFrame) * 2 * 75);
    std::vector<char> bytes(pcm.size() * 2);
    // Start of the next track in frames from the start of the BIN: tracks of 300 and 450 frames
    // put the third at 750, "00:10:00".
    int64_t at = 0;
    int session = 1;
    bool audioSeen = false;
    for (size_t t = 0; t < tracks.size(); ++t) {
        const bool data = tracks[t].data;
        // Opens the second session at most once. A data track ahead of all audio stays in the
        // first, and audio, data, audio, data still gives a single SESSION 02 line.
        if (sessions && data && audioSeen && session == 1) {
            session = 2;
            cue += "  REM SESSION 02\r\n";
        }
        audioSeen = audioSeen || !data;
        char line[80];
        std::snprintf(line, sizeof line, "  TRACK %02d %s\r\n    INDEX 01 %s\r\n", int(t + 1),
                      data ? "MODE1/2352" : "AUDIO", Msf(at).c_str());
        cue += line;
        if (text.form == TestImageText::Form::SheetLines)
            AddSheetLines(cue, "    ", text.block.Track(int(t + 1)));
        const int64_t samples = tracks[t].frames * kSamplesPerFrame;
        for (int64_t done = 0; done < samples;) {
            // Counts stereo samples, each two values in pcm and 4 bytes in the BIN; the last round
            // takes what is left.
            const int64_t n = std::min<int64_t>(int64_t(pcm.size() / 2), samples - done);
            if (data) {
                std::fill(bytes.begin(), bytes.begin() + n * 4, char(kDataTrackByte));
            } else {
                FillTestTone(int(t + 1), done, samples, pcm.data(), n);
                for (int64_t i = 0; i < n * 2; ++i) {
                    const auto v = uint16_t(pcm[size_t(i)]);
                    // Low byte first whatever the host's byte order: -2 becomes 0xFFFE and is
                    // written as FE FF.
                    bytes[size_t(i) * 2] = char(v & 0xFF);
                    bytes[size_t(i) * 2 + 1] = char(v >> 8);
                }
            }
            bin.write(bytes.data(), std::streamsize(n * 4));
            done += n;
        }
        at += tracks[t].frames;
    }
    bin.close();
    if (!bin) {
        error = "cannot write " + binPath;
        return false;
    }
    // Binary mode keeps the "\r\n" already in the text from being translated again on Windows.
    std::ofstream sheet(cuePath, std::ios::binary | std::ios::trunc);
    sheet << cue;
    sheet.close();
    if (!sheet) {
        error = "cannot write " + cuePath;
        return false;
    }
    return true;
}

} // namespace dm

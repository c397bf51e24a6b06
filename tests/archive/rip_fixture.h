// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A made-up disc image (test tones) in a temporary folder and the readers
// the rip tests wrap around it.
#include "archive/ar_lookup.h"
#include "device/cd_time.h"
#include "device/secure_reader.h"
#include "platform/image_secure_reader.h"
#include "platform/test_image_writer.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace dmtest {

// Passes reads through, and lets a test damage or break some of them or
// slow them down.
class TamperingReader final : public dm::SecureReader {
public:
    explicit TamperingReader(std::unique_ptr<dm::SecureReader> inner) : m_inner(std::move(inner)) {}
    const dm::DiscLayout& Layout() const override { return m_inner->Layout(); }
    std::string SourceText() const override { return m_inner->SourceText(); }
    std::string ModeText() const override { return m_inner->ModeText(); }
    std::string Isrc(int n) const override { return m_inner->Isrc(n); }
    dm::SecureRead Read(int32_t lsn, int count, uint8_t* out) override {
        dm::SecureRead r = m_inner->Read(lsn, count, out);
        if (lsn <= m_damageAt && m_damageAt < lsn + count)
            r.damagedSectors += 1;
        if (lsn <= m_failAt && m_failAt < lsn + count)
            r.ok = false;
        if (m_delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_delayMs));
        return r;
    }
    int32_t m_damageAt = -1;
    int32_t m_failAt = -1;
    int m_delayMs = 0;

private:
    std::unique_ptr<dm::SecureReader> m_inner;
};

// Answers every request with what the test set and remembers the path.
class FakeLookup final : public dm::ArLookup {
public:
    dm::ArAnswer Fetch(const std::string& path) override {
        m_paths.push_back(path);
        return m_answer;
    }
    dm::ArAnswer m_answer;
    std::vector<std::string> m_paths;
};

class RipImage {
public:
    // Track lengths in frames; track 1 starts at LSN 0.
    explicit RipImage(const std::vector<int64_t>& frames) : m_frames(frames) {
        std::string error;
        m_ok = dm::WriteTestImage(m_dir.file("disc.cue"), frames, error);
        EXPECT_TRUE(m_ok) << error;
        m_bin = TempDir::Read(dm::BinPathFor(m_dir.file("disc.cue")));
    }
    std::unique_ptr<dm::ImageSecureReader> Open() const {
        std::string error;
        auto r = dm::ImageSecureReader::Open(m_dir.file("disc.cue"), error);
        EXPECT_TRUE(r) << error;
        return r;
    }
    // The image's bytes of track n (1-based), shifted by `offset` samples
    // (zeros where the shift leaves the disc).
    std::string TrackBytes(int n, int offset = 0) const {
        int64_t start = 0;
        for (int i = 1; i < n; ++i)
            start += m_frames[std::size_t(i - 1)];
        const int64_t from = start * dm::kSamplesPerFrame + offset;
        const int64_t count = m_frames[std::size_t(n - 1)] * dm::kSamplesPerFrame;
        std::string out;
        for (int64_t s = from; s < from + count; ++s) {
            if (s < 0 || std::size_t(s * 4 + 4) > m_bin.size())
                out.append(4, '\0');
            else
                out.append(m_bin, std::size_t(s * 4), 4);
        }
        return out;
    }
    std::string Music() const { return m_dir.str() + "music/"; }
    const TempDir& dir() const { return m_dir; }

private:
    TempDir m_dir;
    std::vector<int64_t> m_frames;
    std::string m_bin;
    bool m_ok = false;
};

} // namespace dmtest

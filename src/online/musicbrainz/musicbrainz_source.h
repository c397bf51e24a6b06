// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MusicBrainz as a source of the server lookup: the disc in the drive
// looked up by its disc ID (and TOC), the release chosen among several,
// the album stored in the collection as a server answer is, except that it
// is not on the user's CDDB server (ssUnsent when ready, else
// ssIncomplete), its origin kept beside it (core/album_origin.h), and the
// release's front cover stored as its picture when it has none. A
// Japanese release gets proposed readings (the artist's from a katakana
// sort name where there is one).
#include "online/lookup/album_source.h"
#include "online/musicbrainz/http_fetcher.h"
#include "online/musicbrainz/id/musicbrainz_toc.h"

#include <memory>
#include <optional>
#include <string>

namespace dm {

class MatchChooser;
class NetCancel;
class ReadingAnalyser;
struct Settings;

// A cover larger than this is no album picture.
inline constexpr qint64 kMaxCoverBytes = 4 << 20;

class MusicBrainzSource final : public AlbumSource {
public:
    // All outlive the source; `chooser` and `cancel` may be null.
    MusicBrainzSource(const Settings& settings, HttpFetcher& fetcher, MatchChooser* chooser, const NetCancel* cancel);
    ~MusicBrainzSource() override;

    bool Enabled() const override;
    bool AskedFirst() const override;
    SourceEnd Find(DriveDisc disc) override;
    std::string Name() const override;

    // Why the last Find ended Unreachable (UTF-8), and whether it stored a cover.
    const std::string& LastError() const { return m_lastError; }
    bool LastCoverStored() const { return m_coverStored; }

private:
    const Settings& m_settings;
    HttpFetcher& m_fetcher;
    MatchChooser* m_chooser;
    const NetCancel* m_cancel;
    std::string m_lastError;
    bool m_coverStored = false;
    std::unique_ptr<ReadingAnalyser> m_readings; // loaded at the first Japanese release
};

// The TOC of the disc: from the drive's TOC when the holder has one, else
// from the tracks' start frames and the album's length.
std::optional<MusicBrainzToc> MusicBrainzTocOfDisc(const DriveDisc& disc);

// Stores `jpeg` as folder + fileName + ".JPG" unless that file exists,
// through an exclusive temporary and a rename. False when nothing was stored.
bool StoreCoverIfNone(const std::string& folder, const std::string& fileName, const QByteArray& jpeg);

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/properties/album_properties.h"

#include "core/collection_store.h"
#include "core/disc_id.h"
#include "core/file_io.h"
#include "core/sjis.h"
#include "core/text_rules.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace dm {

// Turns an album record and its tracks into the texts, thumbnail marks and file paths of a
// property window. The constructor builds the numbered rows and the thumbnail prefix first,
// because RefreshThumbnails needs both. Row queries answer from the marks of the last refresh,
// while HasThumbnailFolder and PictureFile ask the file system at each call.
AlbumProperties::AlbumProperties(const AlbumRecord& album, const TrackList& tracks, std::string recordFolder,
                                 std::string collectionFolder)
    : m_album(album), m_collectionFolder(std::move(collectionFolder)), m_dcdb(album.DcdbEntry == 1) {
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        TrackRow row = MakeTrackRow(tracks[i]);
        char no[8];
        // At least two digits: index 0 gives "01", index 99 gives "100". RefreshThumbnails builds
        // the file name from the same text, as in "01.WAV".
        std::snprintf(no, sizeof no, "%.2d", int(i + 1));
        row.number = no;
        m_rows.push_back(std::move(row));
    }
    const std::string name = album.FileName.Str();
    // Without a prefix the album has no thumbnails at all: RefreshThumbnails and
    // HasThumbnailFolder both stop on an empty one.
    if (album.DcdbEntry == 0 && !recordFolder.empty() && IsSafeBaseName(name))
        m_thumbPrefix = recordFolder + name + "/";
    RefreshThumbnails();
}

void AlbumProperties::RefreshThumbnails() {
    // Reset before the early return, so a folder that has gone leaves every row unmarked and
    // m_thumbs still has one entry per row.
    m_thumbs.assign(m_rows.size(), false);
    // The prefix ends in "/", which is cut off for the folder test.
    if (m_thumbPrefix.empty() || !fileio::IsDirectory(m_thumbPrefix.substr(0, m_thumbPrefix.size() - 1)))
        return;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_thumbs[i] = fileio::Exists(m_thumbPrefix + m_rows[i].number + ".WAV");
}

std::string AlbumProperties::Caption() const { return "[" + m_album.Title.Str() + " / " + m_album.Artist.Str() + "]"; }

std::string AlbumProperties::Place() const { return std::string(Trim(m_album.Location.View())); }
std::string AlbumProperties::Release() const { return std::string(Trim(m_album.ReleaseYear.View())); }
std::string AlbumProperties::Company() const { return std::string(Trim(m_album.Label.View())); }
std::string AlbumProperties::Others() const { return std::string(Trim(m_album.Remarks.View())); }

// A negative row or one past the end answers false, so a caller may pass -1 for no selection.
bool AlbumProperties::HasThumbnail(int row) const {
    return row >= 0 && std::size_t(row) < m_thumbs.size() && m_thumbs[std::size_t(row)];
}

bool AlbumProperties::AnyThumbnail() const { return FirstThumbnailRow() >= 0; }

int AlbumProperties::FirstThumbnailRow() const {
    const auto it = std::find(m_thumbs.begin(), m_thumbs.end(), true);
    return it == m_thumbs.end() ? -1 : int(it - m_thumbs.begin());
}

bool AlbumProperties::HasThumbnailFolder() const {
    return !m_thumbPrefix.empty() && fileio::IsDirectory(m_thumbPrefix.substr(0, m_thumbPrefix.size() - 1));
}

// Only builds the path; whether the file exists is left to PictureFile.
std::string AlbumProperties::PictureTarget() const {
    const std::string name = m_album.FileName.Str();
    if (m_collectionFolder.empty() || !IsSafeBaseName(name))
        return {};
    return m_collectionFolder + name + ".JPG";
}

std::string AlbumProperties::PictureFile() const {
    const std::string target = PictureTarget();
    return !target.empty() && fileio::Exists(target) ? target : std::string();
}

// With a panel height of 90, a DCDB entry gets 330 - 90 = 240 and any other album 330.
int AlbumProperties::ClientHeight(int albumPanelHeight) const {
    return m_dcdb ? kClientHeight - albumPanelHeight : kClientHeight;
}

std::string AlbumProperties::TrackStatus() const {
    // Room for any 32-bit int: at most 11 characters and the terminator.
    char count[16];
    std::snprintf(count, sizeof count, "%d", TrackCountOf(m_album));
    return count + Sjis("ﾄﾗｯｸ (") + FormatMinSec(int(RoundedSeconds(m_album.TotalLength))) + ")";
}

std::string AlbumProperties::CategoryStatus() const { return m_album.Category.Str(); }

std::string AlbumProperties::IdStatus() const { return Sjis("DiscID：") + DiscIdText(m_album.DiscID); }

const char* ThumbPlayingStatus(bool all) { return all ? "All Sound Playing !" : "Sound Playing !"; }

} // namespace dm

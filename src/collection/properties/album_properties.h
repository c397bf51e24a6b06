// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a property window shows of its album, apart from the widgets: the
// caption, the four panels, the track rows with their thumbnail marks,
// the status texts, the picture file and the window height. Texts are
// Shift-JIS bytes; folders are file-system paths ending in "/".
#include "core/records.h"
#include "core/track_row.h"

#include <string>
#include <vector>

namespace dm {

class AlbumProperties {
public:
    static constexpr int kClientWidth = 420;
    static constexpr int kClientHeight = 330;

    // `recordFolder` is the thumbnail folder, `collectionFolder` the one
    // the picture lives in.
    AlbumProperties(const AlbumRecord& album, const TrackList& tracks, std::string recordFolder,
                    std::string collectionFolder);

    // "[" Title " / " Artist "]".
    std::string Caption() const;
    // Location, ReleaseYear, Label and Remarks, trimmed.
    std::string Place() const;
    std::string Release() const;
    std::string Company() const;
    std::string Others() const;

    const std::vector<TrackRow>& Rows() const { return m_rows; }
    // Row `row` (0-based) has a thumbnail file; rows count tracks from 1.
    bool HasThumbnail(int row) const;
    bool AnyThumbnail() const;
    // The first row from 0 whose thumbnail file exists; -1 when none.
    int FirstThumbnailRow() const;
    // recordFolder + FileName + "/": empty for a DCDB entry or a file name
    // that cannot be a folder name.
    const std::string& ThumbnailPrefix() const { return m_thumbPrefix; }
    // The album's folder of thumbnails exists.
    bool HasThumbnailFolder() const;
    // Checks the thumbnail files again (one was recorded meanwhile).
    void RefreshThumbnails();

    // collectionFolder + FileName + ".JPG"; empty when FileName is empty or
    // not a base name.
    std::string PictureTarget() const;
    // PictureTarget() when that file exists, else "".
    std::string PictureFile() const;

    // A DCDB local store record: no album panel, picture or thumbnails.
    bool IsDcdbEntry() const { return m_dcdb; }
    // The client height, less the hidden album panel for a DCDB entry.
    int ClientHeight(int albumPanelHeight) const;

    // count "ﾄﾗｯｸ (" mm：ss ")".
    std::string TrackStatus() const;
    std::string CategoryStatus() const;
    // "DiscID：" + eight upper-case hexadecimal digits.
    std::string IdStatus() const;

private:
    AlbumRecord m_album;
    std::vector<TrackRow> m_rows;
    std::vector<bool> m_thumbs;
    std::string m_thumbPrefix;
    std::string m_collectionFolder;
    bool m_dcdb;
};

// "Sound Playing !" / "All Sound Playing !".
const char* ThumbPlayingStatus(bool all);

} // namespace dm

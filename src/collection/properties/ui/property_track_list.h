// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The track list of a property window (LsvPlopaty): read-only rows whose
// drag carries the rows as the label window accepts them.
#include "core/track_row.h"

#include <QTreeWidget>

#include <vector>

namespace dm {

class PropertyTrackList : public QTreeWidget {
    Q_OBJECT
public:
    explicit PropertyTrackList(QWidget* parent = nullptr);

    // One row per track; `thumbs[i]` shows the thumbnail picture on row i.
    void SetRows(const std::vector<TrackRow>& rows, const std::vector<bool>& thumbs);
    int SelectedRow() const;
    void SelectRow(int row);

    // The drag's data: the rows in the label window's payload.
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;

private:
    std::vector<TrackRow> m_rows;
};

// The pictures of a row: the thumbnail mark or the plain track.
QIcon ThumbnailRowIcon();
QIcon TrackRowIcon();

} // namespace dm

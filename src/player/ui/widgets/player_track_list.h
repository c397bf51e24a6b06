// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PlayerTrackList: the player's track list ("LsvCDData"): title, number,
// length and sub-artist of each row, the thumbnail mark, the selection the
// engine sets, and the clicks it reports back by row (1-based).
#include "core/records.h"
#include "player/engine/player_display.h"

#include <QTreeWidget>

#include <array>
#include <cstdint>
#include <vector>

namespace dm {

struct OptionSettings;

class PlayerTrackList : public QTreeWidget {
    Q_OBJECT
public:
    explicit PlayerTrackList(QWidget* parent);

    void Fill(const std::vector<PlayRow>& rows);
    // Row 0 or a row past the end clears the selection. No signal.
    void SelectRow(int row);
    void SetRowIcon(int row, int icon);
    void ScrollToSelected();
    void ApplyColumnWidths(const std::array<int32_t, 4>& widths);
    std::array<int32_t, 4> ColumnWidths() const;
    // The rows as shown, in Shift-JIS: what the label window copies.
    std::vector<TrackRow> ShownRows() const;
    // The list font and colours of the settings; `base` gives the colours a
    // setting leaves to the desktop.
    void ApplyFont(const OptionSettings& options, const QPalette& base);

signals:
    void rowClicked(int row);
    void rowDoubleClicked(int row);
    // The "曲名" heading was clicked.
    void titleHeadingClicked();
    // A click beside the rows while none is selected.
    void besideRowsClicked();

protected:
    bool viewportEvent(QEvent* e) override;
};

} // namespace dm

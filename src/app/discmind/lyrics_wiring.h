// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LyricsWiring: the attachments of the player's disc and of album property
// windows, through the one lyrics window. The player window's requests call
// Open and Update; a property window calls OpenForAlbum.
#include "core/records.h"
#include "core/sjis_text.h"
#include "media/ui/attachment_viewer.h"
#include "player/program_state.h"

#include <cstdint>
#include <string>

class QWidget;

namespace dm {

class LyricsWiring {
public:
    LyricsWiring(ProgramState& state, QWidget* parent);

    // Track `track` of the disc in the drive (PlayCurrent, the Normal-mode
    // track change, the player's "曲名" heading).
    bool Open(int track, const SjisText& caption);
    // The time display stands at `position` of `track`; track 0 clears the
    // mark (a track shown without playing).
    void Update(int track, int32_t position);
    // Track `track` of an album of a property window; caption = its title
    // (Shift-JIS). Nothing for track 0.
    bool OpenForAlbum(const AlbumRecord& album, int track, const std::string& title);

    AttachmentViewer& Viewer() { return m_viewer; }

private:
    ProgramState& m_state;
    AttachmentViewer m_viewer;
};

} // namespace dm

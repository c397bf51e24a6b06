// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AttachmentViewer: ShowAttachment, MarkLyricsLine and ClearLyricsMark over
// the one lyrics window, which it creates on demand. The remembered size
// and the window-open flag belong to the program state; the viewer is
// handed references to them.
#include "core/sjis_text.h"
#include "media/lyrics_marker.h"
#include "media/ui/lyrics_window.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dm {

class AttachmentViewer {
public:
    // `height`, `width`: the remembered text size (400 by 480 at start).
    // `openChanged`: the window was created (true) or closed.
    AttachmentViewer(QWidget* parent, int& height, int& width, std::function<void(bool open)> openChanged);
    ~AttachmentViewer();
    AttachmentViewer(const AttachmentViewer&) = delete;
    AttachmentViewer& operator=(const AttachmentViewer&) = delete;

    // The attachment of `track` of the album `fileName` (disc `discId`) in
    // `attachFolder`; textKind is AttachType (1: lyrics with the mark).
    // False when nothing was shown: no folder, no file, or a file that
    // cannot be read (an open window keeps what it showed).
    bool ShowAttachment(const std::string& attachFolder, uint32_t discId, std::string_view fileName, bool preferPicture,
                        int textKind, const SjisText& caption, int track);
    // The time display stands at `position` of `track` (start `start`,
    // stored length `length`).
    void MarkLyricsLine(uint32_t discId, int track, int textKind, int32_t length, int32_t start, int32_t position);
    void ClearLyricsMark();
    // Closes the window if it is open (the player's shutdown).
    void Close();

    LyricsWindow* ShownWindow() const { return m_window; }

private:
    LyricsWindow* Window();

    QWidget* m_parent;
    int& m_height;
    int& m_width;
    std::function<void(bool)> m_openChanged;
    QPointer<LyricsWindow> m_window;
    LyricsMarker m_marker;
};

} // namespace dm

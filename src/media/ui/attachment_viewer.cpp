// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/ui/attachment_viewer.h"

#include "core/file_io.h"
#include "desktop/ui/japanese_fonts.h"
#include "media/attachment_file.h"
#include "media/attachment_text.h"
#include "media/ui/lyrics_window.h"
#include "desktop/ui/qt_sjis.h"

#include <QImage>

namespace dm {

namespace {

// A picture file larger than this is not an attachment anyone made.
constexpr std::size_t kMaxPictureBytes = 64u << 20;

// A file that cannot be read and one that Qt cannot decode both give a null image, so the caller
// needs only one isNull check.
QImage LoadPicture(const std::string& path) {
    const auto bytes = fileio::ReadWholeFile(path, kMaxPictureBytes);
    if (!bytes)
        return {};
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), int(bytes->size()));
    return image;
}

} // namespace

AttachmentViewer::AttachmentViewer(QWidget* parent, int& height, int& width, std::function<void(bool)> openChanged)
    : m_parent(parent), m_height(height), m_width(width), m_openChanged(std::move(openChanged)) {}

AttachmentViewer::~AttachmentViewer() {
    // The closing handler captures this, so it is cut off before the window goes. m_window is a
    // QPointer and is already null if the window was deleted elsewhere, for example with its
    // parent.
    if (m_window) {
        QObject::disconnect(m_window, nullptr, nullptr, nullptr);
        delete m_window.data();
    }
}

LyricsWindow* AttachmentViewer::Window() {
    if (m_window)
        return m_window;
    m_window = new LyricsWindow(m_parent);
    m_window->resize(m_width, m_height);
    QObject::connect(m_window, &LyricsWindow::closing, m_window, [this](bool picture, QSize size) {
        // After a picture the next text opens at the start-up size; after a
        // text at the size the user left it.
        m_height = picture ? 400 : size.height();
        m_width = picture ? 480 : size.width();
        // A fresh marker shows no text, so Mark and Clear return empty changes until the next
        // ShowText.
        m_marker = LyricsMarker{};
        // Deleted later: the next attachment opens a new window at once.
        m_window = nullptr;
        if (m_openChanged)
            m_openChanged(false);
    });
    // Reached only when a window was really created; reusing an open one reports nothing.
    if (m_openChanged)
        m_openChanged(true);
    return m_window;
}

bool AttachmentViewer::ShowAttachment(const std::string& attachFolder, uint32_t discId, std::string_view fileName,
                                      bool preferPicture, int textKind, const SjisText& caption, int track) {
    const auto file = FindAttachment(attachFolder, fileName, track, preferPicture);
    if (!file)
        return false;
    // Read before the window changes, so a bad file leaves it as it was.
    if (file->picture) {
        const QImage picture = LoadPicture(file->path);
        if (picture.isNull())
            return false;
        // Window() may replace a null m_window, so it is called only once there is something to
        // show; the calls to m_window at the end rely on it.
        LyricsWindow* w = Window();
        w->ShowPicture(picture, FromSjis(caption));
        m_marker.ShowPicture();
    } else {
        const auto lines = ReadAttachmentText(file->path);
        if (!lines)
            return false;
        const bool lyrics = textKind == 1;
        LyricsWindow* w = Window();
        // The remembered size changes only when the window closes, so a text shown in a window
        // that is already open brings it back to that size.
        w->ShowText(*lines, lyrics, FromSjis(caption), QSize(m_width, m_height));
        m_marker.ShowText(discId, track, int(lines->size()), lyrics);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return true;
}

void AttachmentViewer::MarkLyricsLine(uint32_t discId, int track, int textKind, int32_t length, int32_t start,
                                      int32_t position) {
    if (!m_window || textKind != 1)
        return;
    const LyricsMarker::Change c = m_marker.Mark(discId, track, length, start, position);
    // An empty Change means the right row is already marked or there is nothing to mark, so the
    // list is not touched on such a tick.
    if (c != LyricsMarker::Change{})
        m_window->MoveMark(c.unmark, c.mark);
}

void AttachmentViewer::ClearLyricsMark() {
    if (!m_window)
        return;
    const LyricsMarker::Change c = m_marker.Clear();
    if (c != LyricsMarker::Change{})
        m_window->MoveMark(c.unmark, c.mark);
}

void AttachmentViewer::Close() {
    // Closing emits the closing signal, whose handler resets m_window and reports the change; the
    // window then deletes itself through WA_DeleteOnClose.
    if (m_window)
        m_window->close();
}

} // namespace dm

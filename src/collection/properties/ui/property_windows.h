// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The album property windows of the program: their ten slots, opening
// (with the two refusals), closing one with renumbering, "全部閉じる",
// and what reaches every window (fonts, label window, new thumbnails).
#include "collection/properties/property_slots.h"
#include "collection/properties/ui/album_properties_env.h"
#include "core/folder_use.h"

#include <QPointer>

#include <cstdint>
#include <string>
#include <vector>

namespace dm {

class AlbumPropertiesWindow;

class PropertyWindows {
public:
    explicit PropertyWindows(AlbumPropertiesEnv env);
    ~PropertyWindows();
    PropertyWindows(const PropertyWindows&) = delete;
    PropertyWindows& operator=(const PropertyWindows&) = delete;

    // Opens a window on `album` as read from `folder` (collection or DCDB
    // store); nothing, after a warning, when ten are open or the tracks
    // cannot be read. A read-only folder (the DCDB store) is read without
    // a lock and never written.
    AlbumPropertiesWindow* Open(const std::string& folder, const AlbumRecord& album,
                                FolderUse use = FolderUse::Collection);

    // "全部閉じる": the thumbnail stops, every property window closes, then
    // the program's other secondary windows.
    void CloseAll();
    // Only the property windows.
    void CloseWindows();

    void ApplyFonts();
    void UpdatePrintEntries();
    // Track `track` of the disc `discId` got its thumbnail.
    void ThumbnailSaved(uint32_t discId);

    int Count() const { return m_slots.Count(); }
    AlbumPropertiesWindow* Window(int slot) const;
    const PropertySlots& Table() const { return m_slots; }
    AlbumPropertiesEnv& Env() { return m_env; }

    // From a window: it takes its slot, or gives it up when closing.
    int Enter(AlbumPropertiesWindow& window, const AlbumRecord& album, TrackList tracks);
    void Leave(AlbumPropertiesWindow& window);
    // A thumbnail of some property window is playing.
    bool PropertyPlaybackRunning() const;

private:
    AlbumPropertiesEnv m_env;
    PropertySlots m_slots;
    // Closed windows wait for their deletion; none may outlive this.
    std::vector<QPointer<AlbumPropertiesWindow>> m_living;
};

} // namespace dm

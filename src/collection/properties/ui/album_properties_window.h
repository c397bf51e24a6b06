// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An album property window: one album shown read-only (panels, picture,
// track list, status bar) with its thumbnail playback, exports, label
// printing and picture association. Up to ten exist, one per slot of
// PropertyWindows, which also renumbers them.
#include "collection/properties/album_properties.h"
#include "collection/properties/property_slots.h"
#include "collection/properties/ui/album_properties_env.h"
#include "desktop/ui/menu_table.h"
#include "player/display_settings_target.h"
#include "player/engine/thumb_sequencer.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;

namespace dm {

class PicturePanel;
class PropertyTrackList;
class PropertyWindows;

class AlbumPropertiesWindow : public QMainWindow,
                              public PropertySlotHolder,
                              public ThumbSequenceSource,
                              public DisplaySettingsTarget {
    Q_OBJECT
public:
    AlbumPropertiesWindow(AlbumPropertiesEnv& env, PropertyWindows& owner, const AlbumRecord& album,
                          const TrackList& tracks);
    ~AlbumPropertiesWindow() override;

    // The slot (tag) of this window, 1..10.
    int Slot() const { return m_slot; }
    void SetSlot(int slot) override;
    const AlbumProperties& Properties() const { return *m_props; }

    // The commands as the menus run them.
    void PlayOneThumbnail(bool fromContextMenu);
    void PlayAllThumbnails();
    void ExportText();
    void ExportCsv();
    void PrintLabel(int tag);
    void CopyTitle();
    void AssociatePicture();
    void OpenHomePage();
    // The picture file was replaced: show it.
    bool LoadPicture(const std::string& path);
    // New appearance settings.
    void ApplyFonts();
    void ApplyDisplaySettings() override { ApplyFonts(); }
    // Print entries on while no label window exists.
    void UpdatePrintEntries();
    // A thumbnail was recorded for this album meanwhile.
    void RefreshThumbnails();
    bool ThumbnailPlaying() const { return m_playing; }

    // Thumbnail playback of this window.
    void Started(int track) override;
    void Ended() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildPanels(QWidget* top);
    void BuildMenus();
    static const MenuRow<AlbumPropertiesWindow> kMenuRows[];
    void rowClicked();
    void HeaderClicked(int section);
    void SetPlaying(bool playing, bool all);
    bool RefusedWhileRecording() const;
    // The album and tracks of this window's slot.
    const PropertySlot* SlotData() const;

    AlbumPropertiesEnv& m_env;
    PropertyWindows& m_owner;
    std::unique_ptr<AlbumProperties> m_props;
    int m_slot = 0;
    bool m_playing = false;

    QWidget* m_albumPanel = nullptr; // the picture and the four panels
    QList<QLabel*> m_panels;
    PicturePanel* m_picture = nullptr;
    PropertyTrackList* m_list = nullptr;
    QLabel* m_statusTracks = nullptr;
    QLabel* m_statusCategory = nullptr;
    QLabel* m_statusId = nullptr;
    QMenu* m_imageMenu = nullptr;
    QMenu* m_playMenu = nullptr;
    QMenu* m_cassetteMenu = nullptr;
    QMenu* m_mdMenu = nullptr;
    QAction* m_playAll = nullptr; // MnuPloThumbAll
    QAction* m_playOne = nullptr; // ThumbPlay
    QMenu* m_popup = nullptr;
};

} // namespace dm

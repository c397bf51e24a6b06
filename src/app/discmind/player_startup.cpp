// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/player_startup.h"

#include "app/discmind/first_run.h"
#include "app/discmind/startup_dialogs.h"
#include "config/settings_file.h"
#include "core/legacy_conversion.h"
#include "desktop/desktop_integration.h"
#include "device/cd_device.h"
#include "player/engine/display_math.h"

#include <filesystem>
#include <system_error>

namespace dm {

// Takes the player window from cleared flags to a running timer. Run calls the helpers in a fixed
// order: settings are read before the device is opened, and the column widths and mini mode
// applied later come from those settings. A missing or failing drive only marks the device
// unavailable and start-up goes on. Refusing the conversion of an old collection is the one way to
// end with Aborted, and it returns before the timer starts.
void PlayerStartup::ClearFlags() {
    m_state.windowOpen.fill(false);
    m_state.propertyWindowCount = 1;
    // -1 stands for no open wave device, which shutdown tests before closing it.
    m_state.WaveDevice = -1;
    m_state.player.TimerBusy = false;
    m_state.NetBusy = false;
    m_state.SearchBusy = false;
}

void PlayerStartup::ReadSettings() {
    PlayerView& view = *m_parts.view;
    const ScreenInfo screen = view.Screen();
    Settings& s = m_state.settings;
    bool unreadable = false;
    s = SettingsFile(m_state.settingsPath).Load(m_parts.dataFolder, &unreadable);
    if (unreadable)
        m_parts.dialogs->ShowSettingsUnreadable(m_state.settingsPath);

    // Both stored positions are fitted to the present screen, but only the main one moves the
    // window here.
    s.mainPosition = ClampWindowPosition(s.mainPosition, screen.width, screen.height);
    view.MoveTo(s.mainPosition);
    s.miniPosition = ClampWindowPosition(s.miniPosition, screen.width, screen.height);

    // Only the default collection folder is made here; the others are made
    // when first written to.
    const Settings defaults = DefaultSettings(m_parts.dataFolder);
    // With the error code, a folder that cannot be checked or made does not throw, and start-up
    // continues.
    std::error_code ec;
    if (s.CollectionFolder == defaults.CollectionFolder && !std::filesystem::exists(s.CollectionFolder, ec))
        std::filesystem::create_directories(s.CollectionFolder, ec);

    m_state.player.TimeMode = s.TimeMode;
    view.SetTimeHint(TimeModeName(s.TimeMode));
}

void PlayerStartup::OpenDevice() {
    CdDevice* device = m_parts.device;
    try {
        // Throwing here sends a missing device through the same handler as one that fails to open.
        if (!device)
            throw DeviceError(kNoDeviceText);
        device->Open();
        // Set as soon as Open succeeds, so an error from the door or the takeover, swallowed by
        // the inner catch, still leaves the device usable and shutdown will close it. If the door
        // fails, the takeover is not tried.
        m_state.player.discState = DiscState::NoDisc;
        // Pulls in a tray left open.
        try {
            device->CloseDoor();
            if (m_parts.takeOverPlayback)
                m_parts.takeOverPlayback(*device);
        } catch (const DeviceError&) {
        }
    } catch (const DeviceError&) {
        m_parts.view->ShowDeviceUnavailable();
        m_state.player.discState = DiscState::Unavailable;
    }
}

StartupResult PlayerStartup::Run() {
    PlayerView& view = *m_parts.view;

    ClearFlags();
    m_state.colorDepth = view.Screen().colorDepth;

    view.SetClientHeight(343);
    m_state.normalClientHeight = view.ClientHeight();
    m_state.normalClientWidth = view.ClientWidth();
    m_state.lyricsHeight = 400;
    m_state.lyricsWidth = 480;

    ReadSettings();
    view.BuildControlTables();
    OpenDevice();
    // Shutdown counts Initial as no disc, so closing in this state saves no marks.
    m_state.player.transportState = TransportState::Initial;
    if (m_parts.loadServerList)
        m_parts.loadServerList();
    view.ApplyColumnWidths(m_state.settings.columnWidths);

    if (m_state.settings.option.Mini) {
        view.ShowMiniMode(true);
        // Shutdown reads this flag to decide which of the two window positions to store.
        m_state.miniMode = true;
    }

    // A shortcut the first start could not make (no desktop folder then)
    // is made at the next start that can.
    const bool shortcutDue = m_state.FirstRun || (m_parts.firstRun && m_parts.firstRun->ShortcutPending());
    if (shortcutDue && m_parts.desktop) {
        const bool made = m_parts.desktop->CreateDesktopShortcut();
        if (m_parts.firstRun)
            m_parts.firstRun->SetShortcutPending(!made);
    }

    const std::string& collection = m_state.settings.CollectionFolder;
    // An empty name covers two cases, no old collection or one that can be converted, so the
    // second branch tests for the collection again.
    const std::string done = LegacyCollectionExists(collection) ? ExistingLegacyDoneName(collection) : std::string();
    if (!done.empty()) {
        // Converting would replace the only copy of skipped albums.
        m_parts.dialogs->ShowLegacyConversionRefused(collection + done);
    } else if (LegacyCollectionExists(collection)) {
        if (!m_parts.dialogs->ConfirmLegacyConversion()) {
            m_parts.dialogs->ShowStartAborted();
            return StartupResult::Aborted;
        }
        m_parts.dialogs->BeginBusy();
        ConvertLegacyCollection(collection);
        m_parts.dialogs->EndBusy();
    }

    // A depth of 8 bits brings the warning, 16 does not.
    if (m_state.colorDepth < 9)
        m_parts.dialogs->ShowColourDepthWarning();

    if (m_state.FirstRun) {
        if (m_parts.desktop)
            m_parts.desktop->RegisterDefaultPlayer();
        m_state.settings.option.Default = true;
        // Written at once, or the next start would read the box as off
        // while the association is in place.
        IniFile ini(m_state.settingsPath);
        ini.Load();
        // Just this key is set here; window positions and column widths wait for the save at
        // shutdown.
        ini.WriteBool("Option", "Default", true);
        ini.Save();
        // An aborted start has returned before this point, so it does not mark the first run as
        // done.
        if (m_parts.firstRun)
            m_parts.firstRun->MarkDone();
    }

    // Started after the last step that can abort, so a refused start leaves no timer running.
    view.StartTimer(1);
    return StartupResult::Running;
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/rip_wiring.h"

#include "archive/rip_settings.h"
#include "archive/rip_worker.h"
#include "archive/ui/rip_progress_dialog.h"
#include "core/sjis.h"
#include "core/text_rules.h"
#include "desktop/message_box.h"
#include "platform/secure_reader_factory.h"
#include "player/engine/player_engine.h"
#include "player/program_state.h"

#include <QTimer>
#include <QWidget>

namespace dm {

RipWiring::RipWiring(ProgramState& state, PlayerEngine& engine, MessageBox& msg, QWidget& player, std::string drive)
    : m_state(state), m_engine(engine), m_msg(msg), m_player(player), m_drive(std::move(drive)) {}

RipWiring::~RipWiring() {
    // The worker cancels and waits for its thread; the dialog goes with the player.
    m_worker.reset();
}

void RipWiring::Open() {
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    // Playback stops first: the drive reads for the rip alone.
    const TransportState t = m_state.player.transportState;
    if (t == TransportState::Playing || t == TransportState::Paused)
        m_engine.StopClick();
    std::string error;
    auto reader = OpenSecureReader(m_drive, error);
    if (!reader) {
        m_msg.MsgBox(Sjis("ＣＤを読めません。"), Utf8ToSjisGeta(error), {}, mkError, MsgButtons::OkCancel);
        return;
    }
    const auto& stored = m_state.settings;
    RipAlbum album =
        LoadRipAlbum({stored.CollectionFolder, stored.DcdbFolder, stored.option.DcdbAuto}, reader->Layout());
    if (!album.known)
        album = UnknownDiscAlbum(*reader);
    const RipSettings& settings = m_state.settings.rip;
    RipOptions options;
    options.musicFolder = RipMusicFolder(settings);
    options.namePattern = settings.NamePattern;
    options.flacLevel = settings.FlacLevel;
    options.readOffset = settings.ReadOffset;
    options.hiddenTrack = settings.HiddenTrack;
    const QString notice = album.known ? QString()
        : album.fromCdText ? QStringLiteral("このＣＤは蔵書にありません。ＣＤ-ＴＥＸＴの名前で保存します。")
                           : QStringLiteral("このＣＤは蔵書にありません。「New CD」「Track NN」の名前で保存します。");
    m_worker = std::make_unique<RipWorker>(std::move(reader), std::move(album), options, settings.AccurateRip);
    m_dialog = new RipProgressDialog(*m_worker, notice, &m_player);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog->setWindowModality(Qt::WindowModal);
    QObject::connect(m_dialog, &QDialog::finished, m_dialog, [this] { Closed(); });
    m_state.windowOpen[wfRip] = true;
    m_dialog->show();
    m_worker->Start();
}

// The titles the player shows for a disc the collection does not know are
// its CD-Text: the rip takes the same (the player has read them already).
RipAlbum RipWiring::UnknownDiscAlbum(const SecureReader& reader) const {
    const Toc toc = TocFromLayout(reader.Layout());
    const PlayerState& p = m_state.player;
    const auto id = CurrentDiscID(toc);
    if (!p.cdTextTitles.found || !id || uint32_t(p.CurrentAlbum.DiscID) != *id)
        return UnknownRipAlbum(toc);
    RipAlbum album = RipAlbumFromRecords(p.CurrentAlbum, p.CurrentTracks);
    album.known = false;
    album.fromCdText = true;
    if (Trim(p.CurrentAlbum.Title.View()).empty())
        album.title = UnknownRipAlbum(toc).title;
    if (Trim(p.CurrentAlbum.Artist.View()).empty())
        album.artist = UnknownRipAlbum(toc).artist;
    return album;
}

void RipWiring::Closed() {
    m_dialog = nullptr;
    // The dialog still finishes its close with the worker it shows: the
    // worker goes once that is over.
    QTimer::singleShot(0, &m_player, [this] {
        if (!m_dialog)
            m_worker.reset();
    });
    m_state.windowOpen[wfRip] = false;
    if (m_onClosed)
        m_onClosed();
}

} // namespace dm

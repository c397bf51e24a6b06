// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/mpris/mpris_service.h"

#include "player/engine/player_engine.h"
#include "player/mpris/mpris_player.h"
#include "player/mpris/mpris_root.h"
#include "player/program_state.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace dm {
namespace {

// Puts the player on the session bus and keeps clients told of what it shows. Register exports the
// object, takes the name, records a first baseline and starts the timer; from then on Refresh
// compares a fresh snapshot with that baseline, sends the differences and looks for jumps of the
// position. Incoming commands are checked against the player's state, work the engine's own
// controls and then refresh at once instead of waiting for the next tick. m_told, m_lastPositionMs
// and m_sinceLast are the shared baseline and have to move together.
constexpr int kWatchIntervalMs = 250;
// More than this between where playing on would be and where the drive
// is counts as a jump.
constexpr int64_t kJumpToleranceMs = 1500;

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

} // namespace

MprisService::MprisService(ProgramState& state, PlayerEngine& engine, MprisHooks hooks, QObject* parent)
    : QObject(parent), m_state(state), m_engine(engine), m_hooks(std::move(hooks)),
      m_player(new MprisPlayer(this, *this)), m_timer(new QTimer(this)) {
    // No pointer is kept: as a child of this object the adaptor is found by ExportAdaptors and
    // deleted with its parent. It refers to m_hooks, which is already initialised here.
    new MprisRoot(this, m_hooks);
    m_timer->setInterval(kWatchIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &MprisService::Refresh);
}

MprisService::~MprisService() = default;

bool MprisService::Register() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The object is exported before the name is requested, so a client that sees the name appear
    // finds the object already there. If the name can't be had, the export is taken back.
    if (!bus.registerObject(QString::fromLatin1(kMprisObjectPath), this, QDBusConnection::ExportAdaptors))
        return false;
    if (!bus.registerService(QString::fromLatin1(kMprisServiceName))) {
        bus.unregisterObject(QString::fromLatin1(kMprisObjectPath));
        return false;
    }
    m_registered = true;
    // The baseline has to be set before the timer starts. With m_lastPositionMs left at 0, a track
    // already 60 s in would be announced as a jump on the first tick.
    m_told = Current();
    m_lastPositionMs = m_engine.TrackPosition();
    m_sinceLast.start();
    m_timer->start();
    return true;
}

bool MprisService::Controllable() const {
    return !m_state.player.TimerBusy && (!m_hooks.controllable || m_hooks.controllable());
}

MprisSnapshot MprisService::Current() const {
    return TakeMprisSnapshot(m_state.player, m_state.settings.CollectionFolder, m_engine, Controllable());
}

int64_t MprisService::PositionUs() const {
    if (!m_state.player.HasDisc())
        return 0;
    // Widened before multiplying: a 32-bit product would overflow past 2,147,483 ms, which is
    // under 36 minutes into a track.
    return int64_t(m_engine.TrackPosition()) * 1000;
}

QVariantMap MprisService::MetadataMap(const MprisSnapshot& m) {
    QVariantMap map;
    // The id must go out as a D-Bus object path, not as a string. With no track shown it is the
    // map's only entry.
    map.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(Q(m.TrackId()))));
    if (m.track == 0)
        return map;
    map.insert(QStringLiteral("mpris:length"), qlonglong(m.lengthUs));
    map.insert(QStringLiteral("xesam:trackNumber"), m.track);
    map.insert(QStringLiteral("xesam:title"), Q(m.title));
    // MPRIS defines the artist fields as lists of strings, hence a list even for one name. Empty
    // texts are left out instead of being sent blank.
    if (!m.artist.empty())
        map.insert(QStringLiteral("xesam:artist"), QStringList{Q(m.artist)});
    if (!m.album.empty())
        map.insert(QStringLiteral("xesam:album"), Q(m.album));
    if (!m.albumArtist.empty())
        map.insert(QStringLiteral("xesam:albumArtist"), QStringList{Q(m.albumArtist)});
    if (!m.artUrl.empty())
        map.insert(QStringLiteral("mpris:artUrl"), Q(m.artUrl));
    return map;
}

void MprisService::Command(Action action) {
    if (!Controllable() || !m_state.player.HasDisc())
        return;
    const TransportState ts = m_state.player.transportState;
    switch (action) {
    case Action::Play:
        if (ts != TransportState::Playing)
            m_engine.PlayClick();
        break;
    // PauseClick resumes when the player is paused, so it is called only while playing; otherwise
    // a second Pause from a client would start the music again.
    case Action::Pause:
        if (ts == TransportState::Playing)
            m_engine.PauseClick();
        break;
    case Action::PlayPause:
        if (ts == TransportState::Playing)
            m_engine.PauseClick();
        else
            m_engine.PlayClick();
        break;
    case Action::Stop: m_engine.StopClick(); break;
    case Action::Next: m_engine.NextClick(); break;
    case Action::Previous: m_engine.PrevClick(); break;
    }
    Refresh();
}

void MprisService::Seek(int64_t offsetUs) {
    const MprisSnapshot now = Current();
    if (!now.canSeek)
        return;
    // At 10 s an offset of -15 s gives -5,000,000 µs, which is raised to 0 below. In a 200 s track
    // at 195 s, +10 s gives 205 s and goes to the next track, or does nothing when there is no
    // next one.
    const int64_t target = int64_t(m_engine.TrackPosition()) * 1000 + offsetUs;
    if (target >= now.lengthUs) {
        // Past the end of the track is the next track, as the interface asks.
        if (now.canGoNext)
            Command(Action::Next);
        return;
    }
    m_engine.SeekTo(int32_t(std::max<int64_t>(target, 0) / 1000));
    AnnounceSeek();
}

// Unlike Seek, a position outside the track is dropped, not clamped; the exact end is still
// accepted.
void MprisService::SetPosition(const std::string& trackId, int64_t positionUs) {
    const MprisSnapshot now = Current();
    // A position for a track no longer shown is stale and ignored.
    if (!now.canSeek || trackId != now.TrackId() || positionUs < 0 || positionUs > now.lengthUs)
        return;
    m_engine.SeekTo(int32_t(positionUs / 1000));
    AnnounceSeek();
}

// Repeat can only be turned over, so a request that matches the present state must return early,
// or asking for "on" twice would switch it off.
void MprisService::SetLoop(bool on) {
    if (!Controllable() || !m_state.player.HasDisc() || m_state.player.RepeatOn == on ||
        !m_engine.ButtonUsable(PlayerButton::Repeat))
        return;
    // One press and release of the Repeat button turns it over.
    m_engine.RepeatPress();
    m_engine.RepeatRelease();
    Refresh();
}

void MprisService::SetShuffle(bool on) {
    if (!Controllable() || !m_state.player.HasDisc() || (m_state.player.playMode == PlayMode::Random) == on)
        return;
    if (on)
        m_engine.EnterMode(PlayMode::Random);
    else
        m_engine.ModeIndicatorClick(PlayMode::Random);
    Refresh();
}

void MprisService::AnnounceSeek() {
    const int64_t position = m_engine.TrackPosition();
    // The baseline moves to the new position before Refresh runs. After a seek from 10 s to 90 s,
    // Refresh then compares 90 with 90 and does not send a second Seeked. The position is read
    // back from the engine because SeekTo clamps to the track.
    m_lastPositionMs = position;
    m_sinceLast.restart();
    if (m_registered)
        emit m_player->Seeked(position * 1000);
    Refresh();
}

void MprisService::Refresh() {
    const MprisSnapshot now = Current();
    const std::vector<std::string> names = ChangedPlayerProperties(m_told, now);
    if (!names.empty()) {
        SendChanges(names, now);
        // Sent even when the service is not registered. A directly connected slot runs before
        // m_told is replaced, so one that led back into Refresh would find the same differences
        // again.
        emit shownChanged(now);
    }

    // A jump within the same track while the window shows it (marker, Back/Step).
    const int64_t position = m_state.player.HasDisc() ? m_engine.TrackPosition() : 0;
    // m_told still holds the previous look here, so it may be overwritten only at the end. A
    // change of track or disc goes out as Metadata, not as a seek.
    const bool sameTrack = now.track == m_told.track && now.discId == m_told.discId;
    // While playing, the position should have advanced by the time since the last look; otherwise
    // it should stand still. From 10,000 ms with 250 ms elapsed, 10,250 is expected: 10,300 is
    // only 50 off and passes, while 40,000 is a jump.
    const int64_t expected = m_lastPositionMs + (now.playbackStatus == "Playing" ? m_sinceLast.elapsed() : 0);
    if (m_registered && sameTrack && now.track != 0 && std::llabs(position - expected) > kJumpToleranceMs)
        emit m_player->Seeked(position * 1000);
    m_lastPositionMs = position;
    m_sinceLast.restart();
    m_told = now;
}

void MprisService::SendChanges(const std::vector<std::string>& names, const MprisSnapshot& now) {
    if (!m_registered)
        return;
    QVariantMap changed;
    for (const std::string& name : names) {
        // The other values come from the adaptor's getters by name, so each name from
        // ChangedPlayerProperties must match a Q_PROPERTY of MprisPlayer exactly.
        const QByteArray key = QByteArray::fromStdString(name);
        if (name == "Metadata")
            changed.insert(Q(name), MetadataMap(now));
        else
            changed.insert(Q(name), m_player->property(key.constData()));
    }
    // Qt's adaptors do not send PropertiesChanged by themselves, so the signal is built by hand.
    // Its last argument, the list of invalidated names, is empty because every changed value is
    // sent along.
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(kMprisObjectPath),
                                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    signal << QStringLiteral("org.mpris.MediaPlayer2.Player") << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

} // namespace dm

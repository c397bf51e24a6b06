// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MprisService: the player on the session bus as
// org.mpris.MediaPlayer2.discmind, so that media keys, the desktop's media
// panel and clients such as playerctl drive it. Every call does what the
// window's button of the same name does, in the current play mode, and
// nothing while the player is busy. What the window shows is watched on a
// short timer; each change goes out as PropertiesChanged, a jump of the
// position as Seeked.
#include "player/mpris/mpris_hooks.h"
#include "player/mpris/mpris_snapshot.h"

#include <QElapsedTimer>
#include <QObject>
#include <QVariantMap>

#include <string>

class QTimer;

namespace dm {

class MprisPlayer;
class PlayerEngine;
struct ProgramState;

inline constexpr const char* kMprisServiceName = "org.mpris.MediaPlayer2.discmind";
inline constexpr const char* kMprisObjectPath = "/org/mpris/MediaPlayer2";

class MprisService : public QObject {
    Q_OBJECT
public:
    MprisService(ProgramState& state, PlayerEngine& engine, MprisHooks hooks, QObject* parent = nullptr);
    ~MprisService() override;

    // Takes the bus name and exports the object; false (and nothing
    // exported) when there is no session bus or the name is taken.
    bool Register();
    bool Registered() const { return m_registered; }

    enum class Action { Play, Pause, PlayPause, Stop, Next, Previous };
    void Command(Action action);
    // Offsets and positions in µs within the shown track.
    void Seek(int64_t offsetUs);
    void SetPosition(const std::string& trackId, int64_t positionUs);
    void SetLoop(bool on);
    void SetShuffle(bool on);

    MprisSnapshot Current() const;
    int64_t PositionUs() const;
    static QVariantMap MetadataMap(const MprisSnapshot& snapshot);

    // Compares with what was last told and sends the changes; the timer
    // calls it, and every command right after it ran.
    void Refresh();

signals:
    // What the player shows changed (its track, album or state).
    void shownChanged(const dm::MprisSnapshot& now);

private:
    bool Controllable() const;
    void SendChanges(const std::vector<std::string>& names, const MprisSnapshot& now);
    void AnnounceSeek();

    ProgramState& m_state;
    PlayerEngine& m_engine;
    MprisHooks m_hooks;
    MprisPlayer* m_player;
    QTimer* m_timer;
    bool m_registered = false;
    MprisSnapshot m_told;
    // The position at the last look and when it was taken, to tell a jump
    // (a marker drop, Back/Step) from playing on.
    int64_t m_lastPositionMs = 0;
    QElapsedTimer m_sinceLast;
};

} // namespace dm

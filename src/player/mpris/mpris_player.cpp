// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/mpris/mpris_player.h"

#include "player/mpris/mpris_service.h"

namespace dm {

// Answers the Player interface on the bus by handing everything to MprisService and keeping no
// state of its own. Each getter here except Position takes a fresh snapshot through Current(), so
// a reply shows the player as it is at that moment. Calls and writable properties go to the
// service, which decides whether anything happens; a refused call returns to the client without an
// error. The traffic also runs the other way: SendChanges reads these getters by property name
// when it builds the change signal.
MprisPlayer::MprisPlayer(QObject* parent, MprisService& service) : QDBusAbstractAdaptor(parent), m_service(service) {}

QString MprisPlayer::PlaybackStatus() const { return QString::fromStdString(m_service.Current().playbackStatus); }
QString MprisPlayer::LoopStatus() const { return QString::fromStdString(m_service.Current().loopStatus); }
// Repeat is only on or off, so "Track" and "Playlist" both turn it on. Which of the two is read
// back follows from the play mode: "Track" set outside Once mode reads back as "Playlist".
void MprisPlayer::SetLoopStatus(const QString& status) { m_service.SetLoop(status != QLatin1String("None")); }
bool MprisPlayer::Shuffle() const { return m_service.Current().shuffle; }
void MprisPlayer::SetShuffle(bool on) { m_service.SetShuffle(on); }
QVariantMap MprisPlayer::Metadata() const { return MprisService::MetadataMap(m_service.Current()); }
qlonglong MprisPlayer::Position() const { return m_service.PositionUs(); }
bool MprisPlayer::CanGoNext() const { return m_service.Current().canGoNext; }
bool MprisPlayer::CanGoPrevious() const { return m_service.Current().canGoPrevious; }
bool MprisPlayer::CanPlay() const { return m_service.Current().canPlay; }
bool MprisPlayer::CanPause() const { return m_service.Current().canPause; }
bool MprisPlayer::CanSeek() const { return m_service.Current().canSeek; }
bool MprisPlayer::CanControl() const { return m_service.Current().canControl; }

void MprisPlayer::Next() { m_service.Command(MprisService::Action::Next); }
void MprisPlayer::Previous() { m_service.Command(MprisService::Action::Previous); }
void MprisPlayer::Pause() { m_service.Command(MprisService::Action::Pause); }
void MprisPlayer::PlayPause() { m_service.Command(MprisService::Action::PlayPause); }
void MprisPlayer::Stop() { m_service.Command(MprisService::Action::Stop); }
void MprisPlayer::Play() { m_service.Command(MprisService::Action::Play); }
void MprisPlayer::Seek(qlonglong offset) { m_service.Seek(offset); }
void MprisPlayer::SetPosition(const QDBusObjectPath& trackId, qlonglong position) {
    m_service.SetPosition(trackId.path().toStdString(), position);
}

} // namespace dm

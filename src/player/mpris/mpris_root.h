// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MprisRoot: the org.mpris.MediaPlayer2 interface of the player.
#include "player/mpris/mpris_hooks.h"

#include <QDBusAbstractAdaptor>
#include <QStringList>

namespace dm {

// Answers the application-level MPRIS interface with fixed values and passes Raise and Quit to the
// program's hooks. MprisService creates it as its own child, and it reaches the bus with the
// Player adaptor when the service registers its object.
class MprisRoot : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ CanQuit)
    Q_PROPERTY(bool CanRaise READ CanRaise)
    Q_PROPERTY(bool HasTrackList READ HasTrackList)
    Q_PROPERTY(QString Identity READ Identity)
    Q_PROPERTY(QString DesktopEntry READ DesktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ SupportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ SupportedMimeTypes)
public:
    MprisRoot(QObject* parent, const MprisHooks& hooks);

    bool CanQuit() const { return true; }
    bool CanRaise() const { return true; }
    bool HasTrackList() const { return false; }
    QString Identity() const;
    QString DesktopEntry() const { return QStringLiteral("discmind"); }
    QStringList SupportedUriSchemes() const { return {QStringLiteral("cdda")}; }
    QStringList SupportedMimeTypes() const { return {QStringLiteral("x-content/audio-cdda")}; }

public slots:
    void Raise();
    void Quit();

private:
    // Held by reference: MprisService passes its own m_hooks member, so the adaptor must not call
    // a hook once that member is gone.
    const MprisHooks& m_hooks;
};

} // namespace dm

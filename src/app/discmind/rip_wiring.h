// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RipWiring: the player's "このＣＤをＦＬＡＣで保存". Stops playback, opens
// the drive (or image) for secure reading, finds the disc's album in the
// collection (else takes the CD-Text titles the player shows), and shows the progress dialog over a rip on its worker
// thread. The dialog is modal to the player, so nothing plays the disc
// while it is read; the player window keeps painting and ticking.
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace dm {

class MessageBox;
class PlayerEngine;
class RipProgressDialog;
class RipWorker;
class SecureReader;
struct ProgramState;
struct RipAlbum;

class RipWiring {
public:
    // `drive`: the "--drive" word the device was made from. The settings
    // of section Rip are the program state's (the options dialog changes them).
    RipWiring(ProgramState& state, PlayerEngine& engine, MessageBox& msg, QWidget& player, std::string drive);
    ~RipWiring();
    RipWiring(const RipWiring&) = delete;
    RipWiring& operator=(const RipWiring&) = delete;

    void Open();
    // Called after the dialog closed (the window flag is cleared first).
    void SetOnClosed(std::function<void()> f) { m_onClosed = std::move(f); }

private:
    void Closed();
    RipAlbum UnknownDiscAlbum(const SecureReader& reader) const;

    ProgramState& m_state;
    PlayerEngine& m_engine;
    MessageBox& m_msg;
    QWidget& m_player;
    std::string m_drive;
    std::unique_ptr<RipWorker> m_worker;
    RipProgressDialog* m_dialog = nullptr;
    std::function<void()> m_onClosed;
};

} // namespace dm

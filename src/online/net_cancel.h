// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ends the network actions of a closing program: every wait of the
// protocol, of dialling and of the pause after a hang-up asks it on each
// pass and ends at once when it is set, and the lookup and send flows then
// end without a message. Set by the application when the window that
// started the actions closes.
namespace dm {

class NetCancel {
public:
    void Cancel() { m_cancelled = true; }
    bool Cancelled() const { return m_cancelled; }

private:
    bool m_cancelled = false;
};

// True when `cancel` exists and is set.
inline bool IsCancelled(const NetCancel* cancel) { return cancel && cancel->Cancelled(); }

} // namespace dm

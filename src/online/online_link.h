// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the protocol client needs of the dial-up layer: whether the machine
// is still online during a wait, and hanging up when a wait is abandoned.
// IsOnline is asked on every pass of a wait loop, so it must answer from
// state it already has, not start a process or a bus call each time.
namespace dm {

class OnlineLink {
public:
    virtual ~OnlineLink() = default;
    virtual bool IsOnline() = 0;
    virtual void HangUp() = 0;
};

// A permanent line: always online, nothing to hang up.
class DirectLink final : public OnlineLink {
public:
    bool IsOnline() override { return true; }
    void HangUp() override {}
};

} // namespace dm

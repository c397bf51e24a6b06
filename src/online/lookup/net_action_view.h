// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a network action does to the windows around it while it runs: the
// windows disabled, the wait cursor, the window brought to the front, an
// animation in the window's animation area, repaints. The player window
// implements it for a lookup, the album editor for a send.
#include <string>

namespace dm {

class NetActionView {
public:
    virtual ~NetActionView() = default;
    // The windows of the action (the player; for a send also the editor).
    virtual void SetWindowsEnabled(bool enabled) = 0;
    // Calls nest: every BeginWait is matched by one EndWait.
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
    virtual void BringToFront() = 0;
    // `path` is an animation file that exists ("connect.avi", ...).
    virtual void PlayAnimation(const std::string& path) = 0;
    // Stops and hides the animation area; harmless when nothing plays.
    virtual void StopAnimation() = 0;
    // Repaints and lets pending events run.
    virtual void ProcessEvents() = 0;
};

// For callers without windows (the command-line tool, tests).
class NullNetActionView final : public NetActionView {
public:
    void SetWindowsEnabled(bool) override {}
    void BeginWait() override {}
    void EndWait() override {}
    void BringToFront() override {}
    void PlayAnimation(const std::string&) override {}
    void StopAnimation() override {}
    void ProcessEvents() override {}
};

} // namespace dm

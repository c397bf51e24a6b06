// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player window that records what start-up and shutdown do to it.
#include "core/sjis_text.h"
#include "player/player_view.h"

#include <string>
#include <vector>

namespace dmtest {

// Stands in for the player window and keeps two records: the last value given to each setter, and
// the names of the recorded calls in order. Setters and actions append to `calls`, so a test can
// check sequence as well as outcome. Const getters hand back the stored fields and log nothing, so
// reading never disturbs the sequence. A test may also fill the fields beforehand to pose as an
// existing window.
class FakePlayerView : public dm::PlayerView {
public:
    dm::ScreenInfo screen;
    std::vector<std::string> calls;
    int clientHeight = 300;
    int clientWidth = 568;
    dm::WindowPosition position;
    // Starts as a marker text, so a hint set to an empty string differs from one never set.
    std::string timeHint = "<unset>";
    std::array<int32_t, 4> columns{};
    bool deviceUnavailable = false;
    bool mini = false;
    // -1 means StartTimer has not run; 0 would be a valid interval.
    int timerInterval = -1;

    dm::ScreenInfo Screen() const override { return screen; }
    void SetClientHeight(int h) override {
        clientHeight = h;
        calls.push_back("SetClientHeight");
    }
    int ClientHeight() const override { return clientHeight; }
    int ClientWidth() const override { return clientWidth; }
    void MoveTo(dm::WindowPosition p) override {
        position = p;
        calls.push_back("MoveTo");
    }
    dm::WindowPosition Position() const override { return position; }
    void SetTimeHint(const dm::SjisText& hint) override {
        timeHint = hint.Utf8();
        calls.push_back("SetTimeHint");
    }
    void BuildControlTables() override { calls.push_back("BuildControlTables"); }
    void ShowDeviceUnavailable() override {
        deviceUnavailable = true;
        calls.push_back("ShowDeviceUnavailable");
    }
    void ApplyColumnWidths(const std::array<int32_t, 4>& w) override {
        columns = w;
        calls.push_back("ApplyColumnWidths");
    }
    std::array<int32_t, 4> ColumnWidths() const override { return columns; }
    void ShowMiniMode(bool on) override {
        mini = on;
        // The argument is part of the entry, so switching on and off can be told apart in the
        // sequence.
        calls.push_back(on ? "ShowMiniMode(on)" : "ShowMiniMode(off)");
    }
    void StartTimer(int ms) override {
        timerInterval = ms;
        calls.push_back("StartTimer");
    }
    void CloseSecondaryWindows() override { calls.push_back("CloseSecondaryWindows"); }
};

} // namespace dmtest

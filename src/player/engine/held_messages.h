// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's side of the message box. A tick that runs while another
// window waits for the user (a modal dialog, a message) must not lay a box
// over it: its notices wait here and are shown by the first tick after the
// user has answered. Nothing the tick says is a question; one asked while
// held is declined without being shown.
#include "desktop/message_box.h"

#include <string>
#include <vector>

namespace dm {

class HeldMessages final : public MessageBox {
public:
    explicit HeldMessages(MessageBox& box) : m_box(box) {}

    MsgAnswer MsgBox(std::string_view line1, std::string_view line2, std::string_view line3, MsgKind kind,
                     MsgButtons buttons) override;

    // Set for the length of a tick that runs under a modal window.
    void SetHolding(bool holding) { m_holding = holding; }
    bool Holding() const { return m_holding; }
    bool HasHeld() const { return !m_held.empty(); }
    // Shows what waited, in its order.
    void ShowHeld();

private:
    struct Held {
        std::string line1, line2, line3;
        MsgKind kind;
        MsgButtons buttons;
    };

    MessageBox& m_box;
    bool m_holding = false;
    std::vector<Held> m_held;
};

} // namespace dm

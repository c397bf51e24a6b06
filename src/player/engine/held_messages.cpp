// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/engine/held_messages.h"

namespace dm {

MsgAnswer HeldMessages::MsgBox(std::string_view line1, std::string_view line2, std::string_view line3, MsgKind kind,
                               MsgButtons buttons) {
    if (!m_holding)
        return m_box.MsgBox(line1, line2, line3, kind, buttons);
    if (kind == mkConfirm)
        return MsgAnswer::Cancel;
    m_held.push_back({std::string(line1), std::string(line2), std::string(line3), kind, buttons});
    return MsgAnswer::Ok;
}

void HeldMessages::ShowHeld() {
    // Taken out first: a box shown here may let a tick run and hold more.
    std::vector<Held> held;
    held.swap(m_held);
    for (const Held& h : held)
        m_box.MsgBox(h.line1, h.line2, h.line3, h.kind, h.buttons);
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A message box that records every message and answers from a script
// (1 when the script is used up), for tests of windows' logic.
#include "core/sjis.h"
#include "desktop/message_box.h"

#include <deque>
#include <string>
#include <vector>

namespace dmtest {

class FakeMessageBox : public dm::MessageBox {
public:
    struct Message {
        std::string line1, line2, line3; // UTF-8, for readable assertions
        uint8_t kind;
        uint8_t yesNo;
    };

    dm::MsgAnswer MsgBox(std::string_view l1, std::string_view l2, std::string_view l3, dm::MsgKind kind,
                         dm::MsgButtons buttons) override {
        messages.push_back({dm::SjisToUtf8(l1), dm::SjisToUtf8(l2), dm::SjisToUtf8(l3), kind, uint8_t(buttons)});
        if (answers.empty())
            return dm::MsgAnswer::Ok;
        const int a = answers.front();
        answers.pop_front();
        return a == 1 ? dm::MsgAnswer::Ok : dm::MsgAnswer::Cancel;
    }

    std::deque<int> answers;
    std::vector<Message> messages;
};

} // namespace dmtest

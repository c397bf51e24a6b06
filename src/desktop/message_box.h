// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one message box every window uses. Windows' logic talks to this
// interface; the program passes the real form (MessageDialog) in, tests a
// recording fake.
#include <cstdint>
#include <string_view>

namespace dm {

enum MsgKind : uint8_t {
    mkWarning = 0, // input missing or invalid, an action not possible now
    mkError = 1, // a failure of dial-up, server, file access or storage
    mkInfo = 2, // a result to note
    mkConfirm = 3, // a question before changing, discarding or connecting
};

// The button captions: "OK"/"ｷｬﾝｾﾙ" or "はい"/"いいえ".
enum class MsgButtons : uint8_t {
    OkCancel = 0,
    YesNo = 1,
};

// The button that closed the box: the first (OK, はい) or the second
// (ｷｬﾝｾﾙ, いいえ, Escape where the kind allows it).
enum class MsgAnswer : int {
    Ok = 1,
    Yes = 1,
    Cancel = -1,
    No = -1,
};

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Up to three lines of Shift-JIS text, never wrapped.
    virtual MsgAnswer MsgBox(std::string_view line1, std::string_view line2, std::string_view line3, MsgKind kind,
                             MsgButtons buttons) = 0;
};

} // namespace dm

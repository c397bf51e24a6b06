#pragma once
// The one message box every window uses. Windows' logic talks to this
// interface; the program passes the real form (MessageDialog) in, tests a
// recording fake.
#include <cstdint>
#include <string_view>

namespace dm {

enum MsgKind : uint8_t {
    mkWarning = 0, // input missing or invalid, an action not possible now
    mkError = 1,   // a failure of dial-up, server, file access or storage
    mkInfo = 2,    // a result to note
    mkConfirm = 3, // a question before changing, discarding or connecting
};

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Up to three lines of Shift-JIS text, never wrapped. yesNo 1 gives the
    // captions "はい"/"いいえ", anything else "OK"/"ｷｬﾝｾﾙ". Returns 1 when
    // the first button closed the box, -1 when the second did.
    virtual int MsgBox(std::string_view line1, std::string_view line2, std::string_view line3,
                       uint8_t kind, uint8_t yesNo) = 0;
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/message_layout.h"

#include "desktop/message_box.h"

#include <algorithm>

namespace dm {

// Works out the message box's texts and geometry from measured line widths, writing into one
// layout object that is reused from message to message. Layout sets the widths and captions every
// time, but title and button places only for a known kind. It calls TitleOf only after checking
// the kind, because the null given for other kinds must not be assigned to a std::string.
const char* MessageLayouter::TitleOf(uint8_t kind) {
    switch (kind) {
    case mkWarning: return "警告！";
    case mkError: return "エラー！";
    case mkInfo: return "情報！";
    case mkConfirm: return "確認！";
    default: return nullptr;
    }
}

const MessageLayout& MessageLayouter::Layout(const std::array<int, 3>& widths, bool emptyLine2, bool emptyLine3,
                                             uint8_t kind, uint8_t yesNo) {
    MessageLayout& l = m_layout;
    // Widest line; the three labels share its width.
    int w = widths[0];
    if (widths[1] > w)
        w = widths[1];
    if (widths[2] > w)
        w = widths[2];
    l.lineWidth = std::max(w, 0);
    l.windowWidth = l.lineWidth + 32;
    l.line1Centred = false;
    // Widths 100, 0, 0 give a window of 132, raised to 300. A lone first line then gets a 268 wide
    // label to be centred in; with a second or third line the labels stay 100 wide and
    // left-aligned.
    if (l.windowWidth < MessageLayout::kMinWidth) {
        l.windowWidth = MessageLayout::kMinWidth;
        if (emptyLine2 && emptyLine3) {
            l.lineWidth = l.windowWidth - 32;
            l.line1Centred = true;
        }
    }

    l.picture = -1;
    if (yesNo == 1) {
        l.okCaption = "はい";
        l.cancelCaption = "いいえ";
    } else {
        l.okCaption = "OK";
        l.cancelCaption = "ｷｬﾝｾﾙ";
    }

    const int half = l.windowWidth / 2;
    if (kind <= mkInfo) {
        l.picture = kind;
        l.title = TitleOf(kind);
        // In a 300 wide window the single button starts at 106, so its 89 pixels sit in the
        // middle. The pair below starts at 49 and 162, leaving 24 between them and 49 on either
        // side.
        l.okLeft = half - 44;
        l.cancelVisible = false;
    } else if (kind == mkConfirm) {
        l.picture = mkConfirm;
        l.title = TitleOf(kind);
        l.okLeft = half - 101;
        l.cancelLeft = half + 12;
        l.cancelVisible = true;
    }
    return l;
}

} // namespace dm

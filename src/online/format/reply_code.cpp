// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/reply_code.h"

#include <cstddef>

namespace dm {

// Reads no further than the third character, so "2101" gives 210 too; the value builds up as 2,
// 21, 210.
int ReplyCode(std::string_view reply) {
    if (reply.size() < 3)
        return 0;
    int code = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (reply[i] < '0' || reply[i] > '9')
            return 0;
        code = code * 10 + (reply[i] - '0');
    }
    return code;
}

} // namespace dm

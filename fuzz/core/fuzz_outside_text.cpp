// SPDX-License-Identifier: GPL-3.0-or-later
// The one conversion of outside text on any bytes: every line end stays,
// and what comes out is always whole CP932 characters.
#include "core/outside_text.h"
#include "core/sjis.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    const std::string out = dm::OutsideTextToSjis(in);
    if (std::count(out.begin(), out.end(), '\n') != std::count(in.begin(), in.end(), '\n'))
        std::abort();
    if (dm::SjisToUtf8(out).find("\xEF\xBF\xBD") != std::string::npos)
        std::abort();
    if (size >= 2) {
        const std::string one = dm::JisX0212ToSjis(data[0], data[1]);
        if (dm::SjisToUtf8(one).find("\xEF\xBF\xBD") != std::string::npos)
            std::abort();
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A `cddb query` reply from a server: collected in pieces, then parsed.
// Whatever it holds, a word echoed back into `cddb read` is a plain word.
#include "online/format/query_reply.h"
#include "online/format/reply_buffer.h"
#include "online/format/wire_encoding.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

class PickChooser : public dm::MatchChooser {
public:
    explicit PickChooser(uint8_t pick) : m_pick(pick) {}
    std::optional<std::size_t> Choose(const std::vector<dm::QueryMatch>& rows) override {
        if (m_pick == 0xFF)
            return std::nullopt;
        return std::size_t(m_pick) % (rows.size() + 1); // sometimes out of range
    }

private:
    uint8_t m_pick;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const uint8_t pick = data[0];
    const std::size_t piece = std::size_t(data[1] % 16) + 1;
    const std::string_view raw(reinterpret_cast<const char*>(data + 2), size - 2);

    dm::ReplyBuffer buffer;
    for (std::size_t i = 0; i < raw.size(); i += piece)
        buffer.Append(raw.substr(i, piece));
    const std::string whole = dm::EucToSjis(raw);
    if (buffer.Text() != whole.substr(0, buffer.Text().size()))
        std::abort();

    for (int mode : {0, 1}) {
        PickChooser chooser(pick);
        const dm::QueryResult r = dm::ParseQueryReply(whole, mode, &chooser);
        if (r.Found()) {
            if (!dm::IsSafeCategoryWord(r.FoundCategory) || r.FoundCategory.size() > 20)
                std::abort();
        }
    }
    return 0;
}

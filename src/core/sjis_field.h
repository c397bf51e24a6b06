// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A length-prefixed Shift-JIS text field of fixed capacity N: one length byte,
// then N bytes of storage. Only the first `len` bytes are meaningful.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace dm {

template <std::size_t N>
struct SjisField {
    static_assert(N < 256);
    uint8_t len;
    char bytes[N];

    static constexpr std::size_t capacity = N;

    // A stored length byte above the capacity (a damaged file) reads as the
    // whole capacity, never past the field.
    std::string_view View() const { return {bytes, len <= N ? len : N}; }
    std::string Str() const { return std::string(View()); }
    bool empty() const { return View().empty(); }

    // Stores `text` cut to the capacity in bytes; the unused tail is zeroed.
    void Set(std::string_view text) {
        const std::size_t n = text.size() < N ? text.size() : N;
        if (n != 0)
            std::memcpy(bytes, text.data(), n); // data() may be null when empty
        std::memset(bytes + n, 0, N - n);
        len = uint8_t(n);
    }
    SjisField& operator=(std::string_view text) {
        Set(text);
        return *this;
    }

    // Zeroes the bytes after the meaningful ones (writers do this).
    void ClearTail() {
        const std::size_t n = View().size();
        len = uint8_t(n);
        std::memset(bytes + n, 0, N - n);
    }
};

} // namespace dm

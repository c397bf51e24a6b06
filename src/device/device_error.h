// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's view of a failing CD or wave device: one exception with the
// text the player shows. Texts are UTF-8; convert with dm::Sjis where the
// message box wants stored bytes.
#include <stdexcept>
#include <string>

namespace dm {

// Any command issued while the device is not open.
inline constexpr const char* kNoDeviceText = "MCI ﾃﾞﾊﾞｲｽがありません";
// A failure that carries no reason of its own.
inline constexpr const char* kUnknownDeviceErrorText = "原因不明のｴﾗｰ";

class DeviceError : public std::runtime_error {
public:
    explicit DeviceError(const std::string& text)
        : std::runtime_error(text.empty() ? std::string(kUnknownDeviceErrorText) : text) {}
    std::string Text() const { return what(); }
};

} // namespace dm

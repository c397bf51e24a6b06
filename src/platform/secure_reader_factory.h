// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The secure reader for a "--drive" word: a path ending in ".cue" is a
// disc image, any other path a physical drive, an empty word the system's
// default drive.
#include "device/secure_reader.h"

#include <memory>
#include <string>

namespace dm {

// nullptr with `error` set (in the user's words) when it cannot be read.
std::unique_ptr<SecureReader> OpenSecureReader(const std::string& deviceOrImage, std::string& error);

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder boxes of the options dialog ("移動先のﾌｫﾙﾀﾞｰ", "今回指定する
// ﾌｫﾙﾀﾞｰ"). Paths are file-system bytes; folders end in "/".
#include <optional>
#include <string>
#include <string_view>

namespace dm {

// The folder a box asks for: its text trimmed of outer blanks, made
// lexically normal and ending in "/". Nothing when the box is blank, not
// an absolute path (a relative one would land wherever the program was
// started), or names `current` itself.
std::optional<std::string> FolderBoxTarget(std::string_view box, const std::string& current);

// Whether a folder the picker chose enables "更新": it differs from
// `current` ignoring ASCII case and outer blanks.
bool PickedFolderDiffers(std::string_view picked, std::string_view current);

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What happens before an editor opens from the player's "蔵書の追加・修正"
// menu: the server question for a disc not yet looked up, and the warning
// when the editor is already open.
#include "collection/editor/editor_env.h"
#include "collection/editor/editor_types.h"

#include <functional>

namespace dm {

enum class PlayerOpenResult {
    Open, // go on and open the editor in the given mode
    LookedUp, // the user chose the server lookup; no editor opens
    AlreadyOpen, // the open editor was brought to the front and the user told
};

// `raiseOpenEditor` restores and raises the open editor and returns true,
// or returns false when there is none.
PlayerOpenResult BeforeOpenFromPlayer(EditorMode mode, const EditorEnv& env,
                                      const std::function<bool()>& raiseOpenEditor);

} // namespace dm

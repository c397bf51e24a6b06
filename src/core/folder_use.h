// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dm {

// How a read treats a folder. A collection is set right when a reader meets
// what a killed writer left (under the collection lock); a read-only
// folder (the DCDB local store) is never written and read without a lock:
// what a writer left there is skipped, never completed or removed.
enum class FolderUse { Collection, ReadOnly };

} // namespace dm

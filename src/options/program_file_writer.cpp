// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/program_file_writer.h"

#include "core/collection_lock.h"
#include "core/collection_store.h"
#include "core/file_io.h"
#include "core/sjis.h"

namespace dm {

std::string ProgramFilePath(const std::string& collectionFolder, std::string_view fileName) {
    if (!IsSafeBaseName(fileName))
        return {};
    return collectionFolder + std::string(fileName) + ".DPG";
}

bool SaveProgramFile(const std::string& path, const ProgramBlock& block) {
    if (path.empty())
        return false;
    // Beside the album's files: a listing must not take its temporary for
    // a dead writer's.
    const CollectionLock lock(fileio::FolderOf(path));
    if (!lock.Held())
        return false;
    if (block.bytes[0] == 0)
        return !fileio::Exists(path) || fileio::RemoveFile(path);
    // Written whole and renamed into place, so a crash leaves the old list
    // or the new one, never half of each.
    return fileio::ReplaceFileKeepingMode(path, block.bytes.data(), block.bytes.size(), 0644);
}

// The first reason that applies is given, so a missing disc is reported before an unregistered
// album.
std::optional<ProgramRefusal> ProgramEditorRefusal(const PlayerState& player) {
    if (player.transportState == TransportState::Initial || player.transportState == TransportState::NoDisc)
        return ProgramRefusal{Sjis("ＣＤが入っていません。"), {}};
    if (player.CurrentAlbum.FileName.empty())
        return ProgramRefusal{Sjis("プログラムプレイリストを作成するには、先に蔵書登録が必要です。"), {}};
    if (player.playMode == PlayMode::Program)
        return ProgramRefusal{Sjis("現在プログラムプレイモードです。"),
                              Sjis("リストを作成するには、いったんプログラムプレイモードを解除して下さい。")};
    return std::nullopt;
}

} // namespace dm

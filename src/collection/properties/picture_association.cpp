// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/properties/picture_association.h"

#include "core/file_io.h"
#include "core/sjis.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace dm {

namespace {
// A picture no album window would show is not copied either.
constexpr std::size_t kMaxPictureBytes = 64u << 20;
} // namespace

bool IsJpgPath(const std::string& path) {
    // The size is unsigned: for a shorter path, size() - 4 would wrap round and substr would
    // throw.
    if (path.size() < 4)
        return false;
    std::string tail = path.substr(path.size() - 4);
    // Taken as unsigned char because a byte from 0x80 up may be negative as a plain char, which
    // toupper does not accept.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return tail == ".JPG";
}

// Nothing is written until every check has passed: the chosen file, the target, the overwrite
// question, and whether both are the same file. The file system calls report through ec instead of
// throwing.
PictureStep PictureAssociation::Apply(const std::string& chosen, const std::string& target) {
    std::error_code ec;
    if (chosen.empty() || !IsJpgPath(chosen) || !std::filesystem::is_regular_file(chosen, ec)) {
        m_messages.MsgBox(Sjis("関連付けるＪｐｇファイルを選択して下さい。"), {}, {}, mkWarning, MsgButtons::OkCancel);
        return PictureStep::Refused;
    }
    if (target.empty()) {
        m_messages.MsgBox(Sjis("このアルバムには画像を関連付けられません。"), {}, {}, mkError, MsgButtons::OkCancel);
        return PictureStep::CopyFailed;
    }
    if (fileio::Exists(target) &&
        m_messages.MsgBox(Sjis("ファイルは既に存在します。上書きしますか？"), {}, {}, mkConfirm, MsgButtons::YesNo) !=
            MsgAnswer::Yes)
        return PictureStep::KeptOld;
    // Choosing the album's own picture again changes nothing.
    if (std::filesystem::equivalent(chosen, target, ec))
        return PictureStep::Copied;
    // The copy keeps the picture's permission bits, as a file copy does.
    const auto mode = static_cast<mode_t>(std::filesystem::status(chosen, ec).permissions());
    // ec now holds the result of status(), not what equivalent() left in it. The picture is read
    // completely before the target is touched, so a failed read leaves the old one in place.
    const auto bytes = ec ? std::nullopt : fileio::ReadWholeFile(chosen, kMaxPictureBytes);
    // The mask keeps the permission, set-id and sticky bits and drops any others from the mode.
    if (!bytes || !fileio::ReplaceFile(target, bytes->data(), bytes->size(), mode & 07777)) {
        m_messages.MsgBox(Sjis("画像ファイルをコピーできませんでした。"), Sjis(target), {}, mkError,
                          MsgButtons::OkCancel);
        return PictureStep::CopyFailed;
    }
    return PictureStep::Copied;
}

void PictureAssociation::ReportUnreadable() {
    m_messages.MsgBox(Sjis("画像ファイルを読み込めません。"), {}, {}, mkError, MsgButtons::OkCancel);
}

} // namespace dm

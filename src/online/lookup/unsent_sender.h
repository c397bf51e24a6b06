// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch send of every unsent album ("未送信ＣＤ情報を全て送信"): two
// passes against the submission servers, Japanese albums first, then
// Western ones, one connection per pass, each album marked in its header
// as it goes. The rows come from the collection list as it shows them.
#include "core/records.h"
#include "online/lookup/net_action_view.h"
#include "online/lookup/online_action.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dm {

// One row of the collection list, from its columns "タイトル", "DiscID",
// "Sending", "Foreign" and "FileName".
struct BatchRow {
    std::string title; // Shift-JIS
    uint32_t discId = 0;
    int sending = 0;
    int foreign = 0;
    std::string fileName;
};

// The count choice of the dialog: "全て" means 9999 albums.
struct BatchCountChoice {
    const char* text; // UTF-8
    int count;
};
const std::array<BatchCountChoice, 6>& BatchCountChoices();

// The dialog side of a batch: the progress labels besides what every
// network action does to its window.
class BatchSendView : public NetActionView {
public:
    // "k/n" and the title of the album being sent (Shift-JIS).
    virtual void ShowProgress(int k, int n, const std::string& title) = 0;
    virtual void ClearProgress() = 0;
    // True once the dialog has been closed: the batch stops at the next
    // wait and reports nothing.
    virtual bool Cancelled() const = 0;
};

class UnsentSender {
public:
    // `playerAlbum` (may be null) is the album in the drive: it is marked
    // sent too when it is one of the albums sent.
    UnsentSender(OnlineContext context, AlbumRecord* playerAlbum);

    // Sends at most min(chosenCount, unsentCount) albums of `rows` whose
    // Sending is 1, in row order, and reports the outcome with one of five
    // messages. The mail address is checked by the dialog before.
    bool SendUnsent(const std::vector<BatchRow>& rows, int chosenCount, int unsentCount, BatchSendView& view);

private:
    OnlineContext m_ctx;
    AlbumRecord* m_playerAlbum;
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
// Readiness for sending, saving, and closing.
#include "collection/editor/album_editor.h"

#include "collection/editor/editor_host.h"
#include "collection/editor/editor_text.h"
#include "core/sjis.h"
#include "core/text_rules.h"
#include "desktop/message_box.h"
#include "online/album_sender.h"
#include "online/format/cddb_commands.h"

namespace dm {

// Judges whether the edited album can go to the server, then saves, sends and closes it. Typed
// text stays in the controls and m_rows until Save validates it, copies it into m_album and
// m_tracks and writes those to the collection. The player's records follow when that disc is in
// the drive, and only then is a requested send tried. m_album.Sending links the steps: the
// readiness check moves it between incomplete and unsent, and a successful send marks it sent,
// which takes a second write.
bool AlbumEditor::IsEditorReady() {
    // A blocked album keeps its state: returning here skips the assignment to Sending below.
    if (m_album.Sending == ssBlocked)
        return false;
    const std::string_view title = Trim(Text(Field::Title));
    const std::string_view artist = Trim(Text(Field::Artist));

    bool ready = false;
    bool filled = m_categoryIndex >= 0 && !FoldToAscii(title).empty() && !FoldToAscii(artist).empty();
    for (const TrackRow& row : m_rows) {
        // Folding comes before the test, so a title that folds to nothing counts as blank. One
        // blank track title makes the whole album incomplete.
        if (FoldToAscii(Trim(row.title)).empty())
            filled = false;
    }
    if (filled) {
        if (IsWestern()) {
            // Western albums need plain ASCII in the title, the artist and every track title.
            // Sub-artists are not checked here.
            ready = !HasNonAscii(Text(Field::Title)) && !HasNonAscii(Text(Field::Artist));
            for (const TrackRow& row : m_rows) {
                if (HasNonAscii(row.title))
                    ready = false;
            }
        } else {
            const std::string_view ty = Trim(Text(Field::TitleReading));
            const std::string_view ay = Trim(Text(Field::ArtistReading));
            const std::string_view url = Trim(Text(Field::Url));
            // Both readings are required, while the URL may be empty but must be ASCII when given.
            ready = !ty.empty() && !ay.empty() && IsReadingText(ty) && IsReadingText(ay) &&
                (url.empty() || !HasNonAscii(url));
        }
    }
    // The check has a side effect: it stores its verdict in Sending, which Save later reads to
    // decide on the length check. A sent album keeps ssSent and is judged by its changes instead.
    if (m_album.Sending != ssSent) {
        m_album.Sending = ready ? ssUnsent : ssIncomplete;
        return ready;
    }
    return SentFieldsChanged();
}

// For an album on the server: has anything the server holds been changed?
bool AlbumEditor::SentFieldsChanged() const {
    // Both sides are trimmed, so added or removed padding alone does not count as a change.
    const auto differs = [](std::string_view typed, std::string_view stored) { return Trim(typed) != Trim(stored); };
    if (differs(Text(Field::Category), m_album.Category.View()) || differs(Text(Field::Title), m_album.Title.View()) ||
        differs(Text(Field::Artist), m_album.Artist.View()))
        return true;
    // A Western album's readings are derived from title and artist when saving, so comparing the
    // hidden values would add nothing.
    if (!IsWestern() &&
        (differs(Text(Field::TitleReading), m_album.TitleReading.View()) ||
         differs(Text(Field::ArtistReading), m_album.ArtistReading.View()) ||
         differs(Text(Field::Url), m_album.Url.View())))
        return true;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // A row without a stored track is compared with empty text, so it counts as changed as
        // soon as something is typed in it.
        const std::string_view title = i < m_tracks.size() ? m_tracks[i].Title.View() : "";
        const std::string_view sub = i < m_tracks.size() ? m_tracks[i].SubArtist.View() : "";
        if (differs(m_rows[i].title, title) || differs(m_rows[i].subArtist, sub))
            return true;
    }
    return false;
}

// Uses msg without a null test, so the environment must supply a message box before any path that
// can warn or ask.
MsgAnswer AlbumEditor::Ask(const char* l1, const char* l2, const char* l3, MsgKind kind, MsgButtons buttons) const {
    return m_env.msg->MsgBox(Sjis(l1), Sjis(l2), Sjis(l3), kind, buttons);
}

// The answer is ignored. Focus moves after the box has returned, so the user lands on the field to
// correct.
void AlbumEditor::Warn(const char* line1, Field focus) {
    Ask(line1, "", "", mkWarning, MsgButtons::OkCancel);
    SetFocus(focus);
}

// Without a check installed nothing counts as cut; calling an empty std::function would throw. The
// callback takes the artist first, then the title.
bool AlbumEditor::LengthCheckFails() const {
    if (!m_env.titleWouldBeCut)
        return false;
    return m_env.titleWouldBeCut(Text(Field::Artist), Text(Field::Title));
}

// Overwrites the working album from the controls, without validating; Save has done that before
// calling.
void AlbumEditor::CopyControlsIntoAlbum() {
    m_album.Title = Text(Field::Title);
    m_album.Artist = Text(Field::Artist);
    // An index of -1 means no category is chosen and must not reach the item list.
    m_album.Category = m_categoryIndex >= 0 ? m_categoryItems[std::size_t(m_categoryIndex)] : "";
    m_album.ReleaseYear = Text(Field::ReleaseYear);
    m_album.Location = Text(Field::Location);
    m_album.Label = Text(Field::Label);
    m_album.Url = StripHttpScheme(Text(Field::Url));
    m_album.Remarks = Text(Field::Remarks);
    if (IsWestern()) {
        // The readings are cut from the album fields assigned above, so title and artist have to
        // be copied first.
        m_album.TitleReading = WesternReading(m_album.Title.View());
        m_album.ArtistReading = WesternReading(m_album.Artist.View());
    } else {
        m_album.TitleReading = Trim(Text(Field::TitleReading));
        m_album.ArtistReading = Trim(Text(Field::ArtistReading));
    }
}

// The same disc: the same identifier, and, when the player knows its
// album's file, the same file (two albums may share an identifier).
bool AlbumEditor::IsDiscInDrive() const {
    // A true result also guarantees a host, which UpdatePlayer and the later writes to
    // CurrentAlbum rely on.
    if (!m_env.host)
        return false;
    const AlbumRecord& current = m_env.host->CurrentAlbum();
    // Identifier 0 means no disc, so two zero identifiers must not pass as a match.
    if (uint32_t(current.DiscID) == 0 || uint32_t(current.DiscID) != uint32_t(m_album.DiscID))
        return false;
    return current.FileName.empty() || current.FileName.View() == m_album.FileName.View();
}

// Needs a host, so call it only after IsDiscInDrive has returned true. AlbumSaved comes last
// because the player refreshes its display from the records filled here.
void AlbumEditor::UpdatePlayer() {
    AlbumRecord& current = m_env.host->CurrentAlbum();
    current.Title = m_album.Title.View();
    current.TitleReading = m_album.TitleReading.View();
    current.ArtistReading = m_album.ArtistReading.View();
    current.Artist = m_album.Artist.View();
    current.Category = m_album.Category.View();
    current.ReleaseYear = m_album.ReleaseYear.View();
    current.Location = m_album.Location.View();
    current.Label = m_album.Label.View();
    current.Url = m_album.Url.View();
    current.Remarks = m_album.Remarks.View();
    current.Sending = int32_t(m_album.Sending);
    current.FileName = m_album.FileName.View();
    TrackList& tracks = m_env.host->CurrentTracks();
    // Stops at the shorter list. Only title and sub-artist are copied; the player's other track
    // data stays.
    for (std::size_t i = 0; i < tracks.size() && i < m_tracks.size(); ++i) {
        tracks[i].Title = m_tracks[i].Title.View();
        tracks[i].SubArtist = m_tracks[i].SubArtist.View();
    }
    m_env.host->AlbumSaved();
}

SaveOutcome AlbumEditor::Save(bool sending) {
    // 1-4: validation, one warning and the focus on the faulty field.
    if (m_categoryIndex < 0) {
        Warn("カテゴリーを選択して下さい。", Field::Category);
        return SaveOutcome::StayOpen;
    }
    if (Trim(Text(Field::Title)).empty()) {
        Warn("「アルバム名」は必ず入力して下さい。", Field::Title);
        return SaveOutcome::StayOpen;
    }
    if (Trim(Text(Field::Artist)).empty()) {
        Warn("「アーティスト」は必ず入力して下さい。", Field::Artist);
        return SaveOutcome::StayOpen;
    }
    if (!IsWestern()) {
        const std::string_view ty = Trim(Text(Field::TitleReading));
        const std::string_view ay = Trim(Text(Field::ArtistReading));
        if (ty.empty() || ay.empty()) {
            // The title reading is reported first: if both are empty, focus goes there, and the
            // artist reading gets its turn on the next attempt.
            Warn("邦盤では「読み」は必須です。", ty.empty() ? Field::TitleReading : Field::ArtistReading);
            return SaveOutcome::StayOpen;
        }
        if (!IsReadingText(ty) || !IsReadingText(ay)) {
            Warn("「読み」は半角カタカナで入力して下さい。",
                 IsReadingText(ty) ? Field::ArtistReading : Field::TitleReading);
            return SaveOutcome::StayOpen;
        }
    }

    // 5: would the server cut the title?
    bool cut = false;
    // An unsent album is checked even on a plain save, because the stored state would otherwise
    // make it a send target.
    if (sending || m_album.Sending == ssUnsent) {
        cut = LengthCheckFails();
        if (cut && sending)
            Ask("サーバーへ送信するデータは文字数に制限があります。",
                "現在のデータではアルバムタイトルの末尾が切れますので、",
                "タイトルもしくはアーティスト名をもう少し短くして下さい。", mkWarning, MsgButtons::OkCancel);
        else if (cut)
            Ask("現在のデータではアルバムタイトルの末尾が切れますので、", "送信対象にはなりません。",
                "送信するにはタイトルもしくはアーティスト名をもう少し短くして下さい。", mkWarning,
                MsgButtons::OkCancel);
    }
    // A title that would be cut cancels only the send. The save goes on and the window still
    // closes.
    const bool send = sending && !cut;

    // 6: the user confirms the send before anything is saved.
    if (send && Ask("現在のＣＤ情報をサーバーへ送信します。", "", "", mkConfirm, MsgButtons::OkCancel) != MsgAnswer::Ok)
        return SaveOutcome::StayOpen;

    // 7-9: controls and rows into the working album.
    CopyControlsIntoAlbum();
    // Text in the two track edits reaches its row only on a walk key or a list press, so the
    // selected row is refreshed here to catch what was typed last.
    if (m_selectedRow >= 0 && m_selectedRow < int(m_rows.size())) {
        m_rows[std::size_t(m_selectedRow)].title = Text(Field::TrackTitle);
        m_rows[std::size_t(m_selectedRow)].subArtist = Text(Field::SubArtist);
    }
    for (std::size_t i = 0; i < m_rows.size() && i < m_tracks.size(); ++i) {
        m_tracks[i].Title = m_rows[i].title;
        m_tracks[i].SubArtist = m_rows[i].subArtist;
    }
    // Has to precede the write, so that the stored file carries the incomplete state.
    if (m_album.Sending == ssUnsent && cut)
        m_album.Sending = ssIncomplete;

    // 10: write.
    if (!WriteAlbum(m_env.collectionFolder, m_album, m_tracks, m_album.FileName.empty(), true)) {
        // Returns before the modified flag is cleared, so closing the window will still ask about
        // the unsaved edits.
        Ask("データ登録時にエラーが発生しました。", "", "", mkError, MsgButtons::OkCancel);
        return SaveOutcome::StayOpen;
    }

    // 11: the player follows when this is the disc in the drive.
    SetModified(false);
    // Remembered for the send below, where it is combined with a fresh check.
    const bool inDrive = IsDiscInDrive();
    if (inDrive)
        UpdatePlayer();

    // 12
    if (!send)
        return SaveOutcome::Close;

    // 13: send.
    const auto mails = m_env.mailAddresses ? m_env.mailAddresses() : std::pair<std::string, std::string>{};
    // The album is already saved at this point; only the send is given up, and the window stays
    // open.
    if (!IsValidMailHalf(mails.first) || !IsValidMailHalf(mails.second)) {
        Ask("サーバー接続時には「メールアドレス」が必要です。", "オプション画面で設定して下さい。", "", mkWarning,
            MsgButtons::OkCancel);
        return SaveOutcome::StayOpen;
    }
    // A sent album skips this test. The copy above has made the stored fields match the controls,
    // apart from a stripped URL scheme, so IsEditorReady would usually find no change and refuse
    // the correction.
    if (m_album.Sending != ssSent && !IsEditorReady()) {
        Ask("未入力のデータがありますので、送信は行いません。", "", "", mkWarning, MsgButtons::OkCancel);
        m_sendEnabled = false;
        return SaveOutcome::Close;
    }
    // Only a result of 1 counts as sent. A missing sender or any other result leaves a never-sent
    // album in the state already written.
    if (m_env.sender && m_env.sender->SendAlbum(m_album, m_tracks) == 1) {
        m_album.Sending = ssSent;
        // Only while the player still holds the disc it held when the send
        // began: its waits let events through.
        if (inDrive && IsDiscInDrive())
            m_env.host->CurrentAlbum().Sending = ssSent;
        // The first write happened before the send, so the new state needs its own. If this one
        // fails, the window closes all the same after the message.
        if (!WriteAlbum(m_env.collectionFolder, m_album, m_tracks, m_album.FileName.empty(), true))
            Ask("データ登録時にエラーが発生しました。", "", "", mkError, MsgButtons::OkCancel);
        m_sendEnabled = false;
        if (m_env.host)
            m_env.host->RefreshCollectionList();
    } else if (m_album.Sending == ssSent) {
        // A corrected album whose send failed holds what the server does not
        // have: it stays a send target (the batch sends it later).
        m_album.Sending = ssUnsent;
        if (inDrive && IsDiscInDrive())
            m_env.host->CurrentAlbum().Sending = ssUnsent;
        if (!WriteAlbum(m_env.collectionFolder, m_album, m_tracks, m_album.FileName.empty(), true))
            Ask("データ登録時にエラーが発生しました。", "", "", mkError, MsgButtons::OkCancel);
        if (m_env.host)
            m_env.host->RefreshCollectionList();
    }
    return SaveOutcome::Close;
}

// Returns true when the window may close. Clearing the flag after the user agrees keeps a second
// call from asking again.
bool AlbumEditor::RequestClose() {
    if (!m_modified)
        return true;
    if (Ask("現在の内容を登録せずに、画面を閉じてよろしいですか？", "", "", mkConfirm, MsgButtons::OkCancel) !=
        MsgAnswer::Ok)
        return false;
    SetModified(false);
    return true;
}

} // namespace dm

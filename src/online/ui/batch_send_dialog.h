// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch send dialog ("未送信ＣＤ情報の送信"): how many unsent albums to
// send now, then the send with its progress "k/n" and the title of the
// album on the way. Closing it during a send ends the wait under way.
#include "online/lookup/unsent_sender.h"

#include <QDialog>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace dm {

class NetAnimation;
class WidgetActionView;
struct OptionSettings;

class BatchSendDialog : public QDialog, public BatchSendView {
    Q_OBJECT
public:
    // `rows` are the collection list's rows; `unsentCount` its count of
    // unsent albums. `context` and `playerAlbum` as UnsentSender takes them.
    BatchSendDialog(OnlineContext context, AlbumRecord* playerAlbum, std::vector<BatchRow> rows, int unsentCount,
                    QWidget* parent = nullptr);
    ~BatchSendDialog() override;

    // A send ran (whatever its outcome): the list is to be reloaded.
    bool SendRan() const { return m_sendRan; }

    // BatchSendView
    void SetWindowsEnabled(bool enabled) override;
    void BeginWait() override;
    void EndWait() override;
    void BringToFront() override;
    void PlayAnimation(const std::string& path) override;
    void StopAnimation() override;
    void ProcessEvents() override;
    void ShowProgress(int k, int n, const std::string& title) override;
    void ClearProgress() override;
    bool Cancelled() const override { return m_cancelled; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void BBtnClick(int tag);
    void SetControlsEnabled(bool enabled);

    OnlineContext m_context;
    AlbumRecord* m_playerAlbum;
    std::vector<BatchRow> m_rows;
    int m_unsentCount;
    bool m_running = false;
    bool m_cancelled = false;
    bool m_sendRan = false;
    // Wait cursor, front, animation and repaints, as for every action.
    std::unique_ptr<WidgetActionView> m_actionView;

    QLabel* m_countText = nullptr; // LblCount1
    QComboBox* m_countChoice = nullptr; // CboCount
    QLabel* m_progress = nullptr; // LblNow
    QLabel* m_sendTitle = nullptr; // LblSendTitle
    NetAnimation* m_animation = nullptr; // AniSend
    QPushButton* m_okButton = nullptr; // BBtnOK
    QPushButton* m_cancelButton = nullptr; // BBtnCancel
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MessageDialog: the one modal message form, created once at start-up and
// reused for every message. Its layout comes from MessageLayouter.
//
// One message at a time: a message asked for while one is open (a timer or
// a network event of another window) is never laid over it. A notice
// (warning, error, information) waits and is shown once the open one is
// answered; a question cannot wait for its answer, so it is declined (-1)
// without being shown. The box belongs to the window that is active when
// it is asked for: transient for it and centred on it.
#include "desktop/message_box.h"
#include "desktop/message_layout.h"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace dm {

class MessageDialog : public QDialog, public MessageBox {
    Q_OBJECT
public:
    explicit MessageDialog(QWidget* parent = nullptr);

    MsgAnswer MsgBox(std::string_view line1, std::string_view line2, std::string_view line3, MsgKind kind,
                     MsgButtons buttons) override;

    // Steps 1 to 9 of a message without showing it (tests and MsgBox).
    void Prepare(std::string_view line1, std::string_view line2, std::string_view line3, uint8_t kind, uint8_t yesNo);

public slots:
    // Escape: answers -1 only while the second button is shown.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private slots:
    void BBtnOKClick();

private:
    // Controls, named as the form names them.
    QLabel* m_confirmPicture;
    QLabel* m_infoPicture;
    QLabel* m_errorPicture;
    QLabel* m_warningPicture;
    QLabel* m_kindLabel;
    QLabel* m_line1Label;
    QLabel* m_line2Label;
    QLabel* m_line3Label;
    QLabel* m_measureLabel;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;

    struct Pending {
        std::string line1, line2, line3;
        uint8_t kind;
        uint8_t yesNo;
    };

    int MeasuredWidth(const QString& text);
    int Show(std::string_view line1, std::string_view line2, std::string_view line3, uint8_t kind, uint8_t yesNo);
    void PlaceOverOwner();

    MessageLayouter m_layouter;
    int m_tag = 1;
    bool m_answered = false;
    bool m_showing = false;
    std::vector<Pending> m_pending;
};

} // namespace dm

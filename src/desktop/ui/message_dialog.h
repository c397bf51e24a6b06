#pragma once
// MessageDialog: the one modal message form, created once at start-up and
// reused for every message. Its layout comes from MessageLayouter.
#include "desktop/message_box.h"
#include "desktop/message_layout.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace dm {

class MessageDialog : public QDialog, public MessageBox {
    Q_OBJECT
public:
    explicit MessageDialog(QWidget* parent = nullptr);

    int MsgBox(std::string_view line1, std::string_view line2, std::string_view line3, uint8_t kind,
               uint8_t yesNo) override;

    // Steps 1 to 9 of a message without showing it (tests and MsgBox).
    void Prepare(std::string_view line1, std::string_view line2, std::string_view line3, uint8_t kind,
                 uint8_t yesNo);

public slots:
    // Escape: answers -1 only while the second button is shown.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    void BBtnOKClick();

private:
    // Widgets; each has its spec name as objectName.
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

    int MeasuredWidth(const QString& text);

    MessageLayouter m_layouter;
    int m_tag = 1;
    bool m_answered = false;
};

} // namespace dm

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

    // Controls, named as the form names them.
    QLabel* ImgConfirm;
    QLabel* ImgInfo;
    QLabel* ImgError;
    QLabel* ImgWarning;
    QLabel* LblAType;
    QLabel* LblMsg1;
    QLabel* LblMsg2;
    QLabel* LblMsg3;
    QLabel* LblLen;
    QPushButton* BBtnOK;
    QPushButton* BBtnCancel;

public slots:
    // Escape: answers -1 only while the second button is shown.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    void BBtnOKClick();

private:
    int MeasuredWidth(const QString& text);

    MessageLayouter m_layouter;
    int m_tag = 1;
    bool m_answered = false;
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file-name dialog of every file export (TFrmFile): a name box, the
// "参照" button that opens the file picker, "OK" and "ｷｬﾝｾﾙ". "OK" with a
// blank name does nothing; the dialog stays open.
#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dm {

class ExportFileDialog : public QDialog {
    Q_OBJECT
public:
    enum class Format { Text, Csv };

    explicit ExportFileDialog(Format format, QWidget* parent = nullptr);

    // The name box's text without leading and trailing blanks, as
    // file-system bytes.
    std::string FileName() const;

    // Asks for a name; nothing when cancelled.
    static std::optional<std::string> Ask(Format format, QWidget* parent);

    // "参照" asks this for a file; the file picker unless a test replaces it.
    std::function<std::optional<QString>(QWidget*)> m_pickFile;


public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;

private slots:
    void BBtnOutFileClick();

private:
    // Widgets: each member is m_ and its objectName, the control name.
    QLabel* m_lblGuide = nullptr;
    QLineEdit* m_edtFileName = nullptr;
    QPushButton* m_bBtnOutFile = nullptr;
    QPushButton* m_bBtnOK = nullptr;
    QPushButton* m_bBtnCancel = nullptr;
};

} // namespace dm

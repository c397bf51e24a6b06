// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print preview ("印刷プレビュー"): the label's page at a chosen zoom,
// "印刷" that prints as the label window does, and "閉じる".
#include "printing/label_element.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

namespace dm {

class LabelPreviewWindow : public QWidget {
    Q_OBJECT
public:
    // `layout` gives the elements each time the page is drawn; `print`
    // is the label window's print command.
    LabelPreviewWindow(std::function<std::vector<LabelElement>()> layout, std::function<void()> print,
                       QWidget* parent = nullptr);
    ~LabelPreviewWindow() override;

    // Draws the page again (after the settings or the place changed).
    void Refresh();

    // The zooms of CboZoom: whole page, then 50, 100, 150, 200 percent.
    static constexpr int kZoomCount = 5;
    void SetZoom(int index);


signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Widgets: each member is m_ and its objectName, the control name.
    QComboBox* m_cboZoom = nullptr;
    QPrintPreviewWidget* m_previewPage = nullptr;
    QPushButton* m_btnPrint = nullptr;
    QPushButton* m_btnClose = nullptr;

    std::unique_ptr<QPrinter> m_printer;
    std::function<std::vector<LabelElement>()> m_layout;
};

} // namespace dm

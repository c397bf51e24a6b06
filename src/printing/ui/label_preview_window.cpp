// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ui/label_preview_window.h"

#include "printing/ui/label_renderer.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace dm {

// Draws the label page on screen from whatever elements the caller's layout function returns at
// that moment, so no copy of the label is kept here. Each paint request from the preview widget
// calls that function and hands the result to PaintLabel. The zoom box and SetZoom keep each other
// in step, and SetZoom passes the choice on to the preview widget. Printing goes straight to the
// caller's function, and closing emits Closed while the window still exists.
LabelPreviewWindow::LabelPreviewWindow(std::function<std::vector<LabelElement>()> layout, std::function<void()> print,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_layout(std::move(layout)) {
    setObjectName(QStringLiteral("FrmPreview"));
    setWindowTitle(QStringLiteral("印刷プレビュー"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The preview only draws; no printer is asked for anything.
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    SetUpLabelPrinter(*m_printer);

    m_cboZoom = new QComboBox(this);
    m_cboZoom->setObjectName(QStringLiteral("CboZoom"));
    m_cboZoom->addItems({QStringLiteral("ｼﾞｬｽﾄﾌｨｯﾄ"), QStringLiteral("５０　％"), QStringLiteral("１００％"),
                         QStringLiteral("１５０％"), QStringLiteral("２００％")});
    m_btnPrint = new QPushButton(QStringLiteral("印刷"), this);
    m_btnPrint->setObjectName(QStringLiteral("BtnPrint"));
    m_btnClose = new QPushButton(QStringLiteral("閉じる"), this);
    m_btnClose->setObjectName(QStringLiteral("BtnClose"));
    // The widget borrows the printer and takes the sheet and margins from it; m_printer keeps
    // ownership.
    m_previewPage = new QPrintPreviewWidget(m_printer.get(), this);
    m_previewPage->setObjectName(QStringLiteral("PreviewPage"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_cboZoom);
    bar->addStretch(1);
    bar->addWidget(m_btnPrint);
    bar->addWidget(m_btnClose);
    auto* box = new QVBoxLayout(this);
    box->addLayout(bar);
    box->addWidget(m_previewPage, 1);

    connect(m_previewPage, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        QPainter painter(printer);
        PaintLabel(painter, m_layout());
    });
    connect(m_cboZoom, &QComboBox::currentIndexChanged, this, &LabelPreviewWindow::SetZoom);
    connect(m_btnPrint, &QPushButton::clicked, this, [print = std::move(print)] { print(); });
    connect(m_btnClose, &QPushButton::clicked, this, &QWidget::close);
    resize(640, 820);
    // Filling the box already made index 0 current, before the signal was connected, so the fit
    // has to be applied here.
    SetZoom(0);
}

LabelPreviewWindow::~LabelPreviewWindow() = default;

void LabelPreviewWindow::Refresh() { m_previewPage->updatePreview(); }

void LabelPreviewWindow::SetZoom(int index) {
    // The first 0 is never used as a factor: index 0 takes the fitInView branch.
    static constexpr double kFactors[kZoomCount] = {0, 0.5, 1.0, 1.5, 2.0};
    if (index < 0 || index >= kZoomCount)
        return;
    // Setting the box emits currentIndexChanged and re-enters SetZoom with the same index. The two
    // then agree, so it goes one level deep: SetZoom(2) from code sets factor 1.0 twice.
    if (m_cboZoom->currentIndex() != index)
        m_cboZoom->setCurrentIndex(index);
    if (index == 0)
        m_previewPage->fitInView();
    else
        m_previewPage->setZoomFactor(kFactors[index]);
}

void LabelPreviewWindow::closeEvent(QCloseEvent* event) {
    emit Closed();
    QWidget::closeEvent(event);
}

} // namespace dm

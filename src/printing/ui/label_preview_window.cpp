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

    CboZoom = new QComboBox(this);
    CboZoom->setObjectName(QStringLiteral("CboZoom"));
    CboZoom->addItems({QStringLiteral("ｼﾞｬｽﾄﾌｨｯﾄ"), QStringLiteral("５０　％"), QStringLiteral("１００％"),
                       QStringLiteral("１５０％"), QStringLiteral("２００％")});
    BtnPrint = new QPushButton(QStringLiteral("印刷"), this);
    BtnPrint->setObjectName(QStringLiteral("BtnPrint"));
    BtnClose = new QPushButton(QStringLiteral("閉じる"), this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    PreviewPage = new QPrintPreviewWidget(m_printer.get(), this);
    PreviewPage->setObjectName(QStringLiteral("PreviewPage"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(CboZoom);
    bar->addStretch(1);
    bar->addWidget(BtnPrint);
    bar->addWidget(BtnClose);
    auto* box = new QVBoxLayout(this);
    box->addLayout(bar);
    box->addWidget(PreviewPage, 1);

    connect(PreviewPage, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        QPainter painter(printer);
        PaintLabel(painter, m_layout());
    });
    connect(CboZoom, &QComboBox::currentIndexChanged, this, &LabelPreviewWindow::setZoom);
    connect(BtnPrint, &QPushButton::clicked, this, [print = std::move(print)] { print(); });
    connect(BtnClose, &QPushButton::clicked, this, &QWidget::close);
    resize(640, 820);
    setZoom(0);
}

LabelPreviewWindow::~LabelPreviewWindow() = default;

void LabelPreviewWindow::refresh() { PreviewPage->updatePreview(); }

void LabelPreviewWindow::setZoom(int index) {
    static constexpr double kFactors[kZoomCount] = {0, 0.5, 1.0, 1.5, 2.0};
    if (index < 0 || index >= kZoomCount)
        return;
    if (CboZoom->currentIndex() != index)
        CboZoom->setCurrentIndex(index);
    if (index == 0)
        PreviewPage->fitInView();
    else
        PreviewPage->setZoomFactor(kFactors[index]);
}

void LabelPreviewWindow::closeEvent(QCloseEvent* event) {
    emit Closed();
    QWidget::closeEvent(event);
}

} // namespace dm

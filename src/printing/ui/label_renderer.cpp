// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ui/label_renderer.h"

#include "printing/label_page.h"
#include "printing/ui/qt_text_metrics.h"
#include "desktop/ui/qt_sjis.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace dm {
namespace {

Qt::Alignment AlignOf(LabelAlign a) {
    switch (a) {
    case LabelAlign::Right: return Qt::AlignRight;
    case LabelAlign::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

} // namespace

void SetUpLabelPrinter(QPrinter& printer) {
    printer.setFullPage(false);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(kLabelMarginLeftMm, kLabelMarginTopMm, kLabelMarginLeftMm, kLabelMarginTopMm),
                    QPageLayout::Millimeter));
}

void PaintLabel(QPainter& painter, const std::vector<LabelElement>& elements) {
    QPaintDevice* device = painter.device();
    const double dx = device->logicalDpiX() / 25.4, dy = device->logicalDpiY() / 25.4;
    painter.save();
    for (const auto& e : elements) {
        const QRectF box(e.left * dx, e.top * dy, e.width * dx, e.height * dy);
        switch (e.kind) {
        case LabelElement::Kind::Rect:
            painter.setPen(QPen(Qt::black, e.pen * kPenUnitMm * dx));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
            break;
        case LabelElement::Kind::Line:
            painter.setPen(QPen(Qt::black, e.pen * kPenUnitMm * dx));
            painter.drawLine(QPointF(box.left(), box.top()), QPointF(box.right(), box.top()));
            break;
        case LabelElement::Kind::Text:
            if (e.text.empty())
                break;
            painter.setPen(Qt::black);
            painter.setFont(LabelQFont(e.font));
            // Texts are fitted to their width already; a descender may
            // reach below a box of the label's fixed row height.
            painter.drawText(box, int(AlignOf(e.align) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip),
                             FromSjis(e.text));
            break;
        }
    }
    painter.restore();
}

bool PrintLabelPage(QPrinter& printer, const std::vector<LabelElement>& elements) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PaintLabel(painter, elements);
    return painter.end();
}

bool WriteLabelPdf(const QString& path, const std::vector<LabelElement>& elements, QString* error) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    SetUpLabelPrinter(printer);
    if (!PrintLabelPage(printer, elements)) {
        if (error)
            *error = QStringLiteral("cannot write ") + path;
        return false;
    }
    if (!QFile::exists(path)) {
        if (error)
            *error = QStringLiteral("cannot write ") + path;
        return false;
    }
    return true;
}

} // namespace dm

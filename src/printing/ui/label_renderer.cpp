// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ui/label_renderer.h"

#include "printing/label_page.h"
#include "printing/ui/qt_text_metrics.h"
#include "desktop/ui/qt_sjis.h"

#include "core/file_io.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace dm {
namespace {

// Turns label elements measured in millimetres into painter calls, for a printer or for a PDF
// file. PaintLabel is the one drawing step, and PrintLabelPage and WriteLabelPdf both open a
// painter on their device and pass it in. SetUpLabelPrinter and WriteLabelPdf use the same A4 page
// and margins, which keeps the element positions equal on paper and in the file; a change to one
// needs the same change in the other.
Qt::Alignment AlignOf(LabelAlign a) {
    switch (a) {
    case LabelAlign::Right: return Qt::AlignRight;
    case LabelAlign::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

} // namespace

void SetUpLabelPrinter(QPrinter& printer) {
    // With full page off, the painter's origin is the corner inside the margins, so an element at
    // 0, 0 does not start at the paper's edge.
    printer.setFullPage(false);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(kLabelMarginLeftMm, kLabelMarginTopMm, kLabelMarginLeftMm, kLabelMarginTopMm),
                    QPageLayout::Millimeter));
}

void PaintLabel(QPainter& painter, const std::vector<LabelElement>& elements) {
    QPaintDevice* device = painter.device();
    // Device dots per millimetre for each axis: at 1200 dpi this is 1200 / 25.4, about 47.24, and
    // a width of 10 mm becomes about 472 dots.
    const double dx = device->logicalDpiX() / 25.4, dy = device->logicalDpiY() / 25.4;
    painter.save();
    for (const auto& e : elements) {
        const QRectF box(e.left * dx, e.top * dy, e.width * dx, e.height * dy);
        switch (e.kind) {
        case LabelElement::Kind::Rect:
            // The millimetres cancel out to dpi / 96: a pen of 1 at 1200 dpi is 12.5 dots wide.
            painter.setPen(QPen(Qt::black, e.pen * kPenUnitMm * dx));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
            break;
        case LabelElement::Kind::Line:
            painter.setPen(QPen(Qt::black, e.pen * kPenUnitMm * dx));
            // A line runs along the top edge of its box, so it is horizontal and its height is
            // ignored.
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
    // The result of end() counts as well: a page that was started but could not be finished gives
    // false.
    return painter.end();
}

bool WriteLabelPdf(const QString& path, const std::vector<LabelElement>& elements, QString* error) {
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("cannot write ") + path + QStringLiteral(": ") + why;
        return false;
    };
    const std::string target = QFile::encodeName(path).toStdString();
    // QPrinter would open the target itself: a FIFO there blocks it, a link
    // is written through, and a full disk leaves a cut PDF where the old
    // label was. So the page is made in memory, checked whole, written to
    // an exclusive temporary file beside the target and renamed over it.
    struct stat st;
    // lstat looks at the link itself and not at what it points to. When nothing exists at the path
    // it fails, and the write goes on.
    if (::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return fail(QStringLiteral("not a regular file"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and its painter live only in this block, so both are gone before the buffer
        // is read.
        QPdfWriter writer(&buffer);
        writer.setResolution(1200); // what QPrinter::HighResolution gives a PDF
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                        QMarginsF(kLabelMarginLeftMm, kLabelMarginTopMm, kLabelMarginLeftMm, kLabelMarginTopMm),
                        QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(QStringLiteral("the page cannot be made"));
        PaintLabel(painter, elements);
        if (!painter.end())
            return fail(QStringLiteral("the page cannot be made"));
    }
    const QByteArray& pdf = buffer.data();
    // trimmed() drops the line end that may follow the %%EOF marker, which would make endsWith
    // fail.
    if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF"))
        return fail(QStringLiteral("the page was not finished"));
    // The path is looked up again because the file may have come or gone while the page was made.
    const bool replaced = ::lstat(target.c_str(), &st) == 0
        ? fileio::ReplaceFileKeepingMode(target, pdf.constData(), std::size_t(pdf.size()), 0666)
        : fileio::ReplaceFile(target, pdf.constData(), std::size_t(pdf.size()), 0666);
    // The message uses errno as the replace call left it, so nothing may run between the two.
    if (!replaced)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}

} // namespace dm

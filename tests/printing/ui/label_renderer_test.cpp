// SPDX-License-Identifier: GPL-3.0-or-later
// The label on Qt's devices: millimetres become device pixels, fonts are
// measured in millimetres, the PDF is an A4 page.
#include "core/sjis.h"
#include "printing/label_element.h"
#include "printing/label_settings.h"
#include "printing/ui/label_renderer.h"
#include "printing/ui/qt_text_metrics.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dm;

namespace {

// 10 pixels a millimetre.
QImage Paper(int mm) {
    QImage img(mm * 10, mm * 10, QImage::Format_RGB32);
    img.setDotsPerMeterX(10000);
    img.setDotsPerMeterY(10000);
    img.fill(Qt::white);
    return img;
}

bool Dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

int DarkPixels(const QImage& img, QRect r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += Dark(img, x, y);
    return n;
}

} // namespace

TEST(LabelRenderer, PlacesShapesAndTextsInMillimetres) {
    QImage img = Paper(100);
    const LabelFont font{FixedGothicName(), 10, false, false};
    {
        QPainter p(&img);
        PaintLabel(p,
                   {LabelElement::Rect(10, 20, 30, 40, 2), LabelElement::Line(50, 50, 30),
                    LabelElement::Text(50, 70, 40, 5, LabelAlign::Right, font, "WWWW")});
    }
    EXPECT_TRUE(Dark(img, 100, 400)); // left edge of the rectangle
    EXPECT_TRUE(Dark(img, 250, 200)); // its top edge
    EXPECT_TRUE(Dark(img, 400, 500)); // its right edge
    EXPECT_FALSE(Dark(img, 250, 400)); // not filled
    EXPECT_TRUE(Dark(img, 650, 500)); // the line
    EXPECT_FALSE(Dark(img, 820, 500)); // ends at 80 mm
    // Right-aligned: ink near the right end of the box, none at its left.
    EXPECT_GT(DarkPixels(img, QRect(800, 700, 100, 50)), 50);
    EXPECT_EQ(DarkPixels(img, QRect(500, 700, 150, 50)), 0);
}

TEST(QtTextMetrics, MeasuresInMillimetres) {
    if (!QFontDatabase::families().contains(QStringLiteral("IPAGothic")))
        GTEST_SKIP() << "no IPAGothic";
    QtTextMetrics m;
    const LabelFont font{FixedGothicName(), 10, false, false}; // IPAGothic: full-width cells 1 em wide
    const double em = 10 * 25.4 / 72;
    EXPECT_NEAR(m.WidthMm(Sjis("あい"), font), 2 * em, 0.1);
    EXPECT_NEAR(m.WidthMm("ab", font), em, 0.1);
    EXPECT_GT(m.HeightMm("a", font), em * 0.9);
    EXPECT_LT(m.HeightMm("a", font), em * 1.6);
}

TEST(LabelRenderer, WritesAnA4Pdf) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.pdf"));
    QString error;
    ASSERT_TRUE(WriteLabelPdf(path, {LabelElement::Rect(0, 0, 102, 91, 2)}, &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 595"));

    EXPECT_FALSE(WriteLabelPdf(dir.filePath(QStringLiteral("missing/x.pdf")), {}, &error));
    EXPECT_FALSE(error.isEmpty());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/properties/ui/picture_panel.h"

#include "core/file_io.h"

#include <QBuffer>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>

namespace dm {

// Loads a picture file whole, decodes it from memory and shows it in a small fixed panel. A null
// image is the one sign of failure, whether the file could not be read or not be decoded, and both
// Load and the picture dialog test for it. The panel keeps the picture and the placeholder words
// in one grid cell, and Load and Clear swap which of them is visible.
QImage ReadPicture(const std::string& path) {
    // A regular file within a picture's bound only: a FIFO named like the
    // album's picture would stall the window for good.
    constexpr std::size_t kMaxPictureBytes = 64u << 20;
    const auto bytes = fileio::ReadWholeFile(path, kMaxPictureBytes);
    if (!bytes)
        return {};
    // fromRawData does not copy, so `bytes` has to outlive the buffer and the reader.
    QByteArray data = QByteArray::fromRawData(bytes->data(), qsizetype(bytes->size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    return reader.read();
}

PicturePanel::PicturePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PnlJpg"));
    // 40 + 4 = 44 pixels: the picture plus the 2-pixel margin on each side, which leaves room for
    // the border.
    setFixedSize(kSize + 4, kSize + 4);
    setStyleSheet(QStringLiteral("#PnlJpg { border: 1px solid gray; }"));
    auto* stack = new QGridLayout(this);
    stack->setContentsMargins(2, 2, 2, 2);
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("ImgJpg"));
    m_picture->setFixedSize(kSize, kSize);
    m_placeholder1 = new QLabel(QStringLiteral("JPG"), this);
    m_placeholder1->setObjectName(QStringLiteral("LblJpg1"));
    m_placeholder2 = new QLabel(QStringLiteral("40*40"), this);
    m_placeholder2->setObjectName(QStringLiteral("LblJpg2"));
    auto* words = new QVBoxLayout;
    words->setSpacing(0);
    for (QLabel* l : {m_placeholder1, m_placeholder2}) {
        l->setAlignment(Qt::AlignCenter);
        words->addWidget(l);
    }
    stack->addLayout(words, 0, 0);
    stack->addWidget(m_picture, 0, 0);
    Clear();
}

bool PicturePanel::Load(const std::string& path) {
    const QImage image = ReadPicture(path);
    // A failed load also removes the picture shown before.
    if (image.isNull()) {
        Clear();
        return false;
    }
    // The aspect ratio is dropped: an 80×40 picture is squeezed to 40×40.
    m_picture->setPixmap(
        QPixmap::fromImage(image.scaled(kSize, kSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    m_picture->show();
    m_placeholder1->hide();
    m_placeholder2->hide();
    return true;
}

void PicturePanel::Clear() {
    m_picture->hide();
    m_placeholder1->show();
    m_placeholder2->show();
}

} // namespace dm

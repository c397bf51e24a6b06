// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frames of a simple AVI animation, the kind an animation control plays:
// one video stream, uncompressed (8, 16, 24 or 32 bits) or RLE8, no sound
// needed. Anything else (or a damaged file) gives no frames, and the caller
// falls back to its own transition.
#include <QImage>
#include <QString>

#include <vector>

namespace dm {

struct AviAnimation {
    std::vector<QImage> frames;
    int frameMs = 66; // time per frame
    bool empty() const { return frames.empty(); }
};

AviAnimation ReadAviFrames(const QByteArray& bytes);
AviAnimation LoadAviFrames(const QString& path);

} // namespace dm

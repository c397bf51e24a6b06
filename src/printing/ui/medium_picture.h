// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawn pictures of a cassette and of an MD for the label window's
// header.
#include "printing/label_settings.h"

#include <QPixmap>

namespace dm {

QPixmap MediumPicture(LabelKind kind, int height);

} // namespace dm

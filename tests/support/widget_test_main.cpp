// SPDX-License-Identifier: GPL-3.0-or-later
// main() of widget tests: no display needed. The platform is chosen before
// the QApplication exists (test discovery runs this binary too).
#include "desktop/ui/japanese_fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    dm::InstallJapaneseFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the next file-name dialog from a timer, as a user typing a name
// and pressing OK.
#include "collection/export/ui/export_file_dialog.h"
#include "support/find_child.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace dmtest {

inline void AnswerNextDialog(const QString& name) {
    QTimer::singleShot(0, [name] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<dm::ExportFileDialog*>(w); d && d->isVisible()) {
                dmtest::Child<QLineEdit>(*d, "EdtFileName")->setText(name);
                dmtest::Child<QPushButton>(*d, "BBtnOK")->click();
                return;
            }
        ADD_FAILURE() << "no file-name dialog";
    });
}

} // namespace dmtest

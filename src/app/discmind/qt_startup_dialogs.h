// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up dialogs as standard Qt message boxes.
#include "app/discmind/startup_dialogs.h"

class QMessageBox;
class QWidget;

namespace dm {

// A standard message box wraps a long text at about 500 pixels, which
// breaks the conversion notice's lines in mid-sentence. This widens the
// text to its longest line, within what the box may take of the screen.
void KeepLinesWhole(QMessageBox& box);

class QtStartupDialogs : public StartupDialogs {
public:
    explicit QtStartupDialogs(QWidget* parent) : m_parent(parent) {}
    bool ConfirmLegacyConversion() override;
    void ShowStartAborted() override;
    void ShowLegacyConversionRefused(const std::string& path) override;
    void ShowSettingsUnreadable(const std::string& path) override;
    void ShowColourDepthWarning() override;
    void BeginBusy() override;
    void EndBusy() override;

private:
    QWidget* m_parent;
};

} // namespace dm

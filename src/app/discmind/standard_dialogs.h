#pragma once
// The start-up dialogs as standard Qt message boxes.
#include "app/discmind/startup_dialogs.h"

class QWidget;

namespace dm {

class StandardStartupDialogs : public StartupDialogs {
public:
    explicit StandardStartupDialogs(QWidget* parent) : m_parent(parent) {}
    bool ConfirmLegacyConversion() override;
    void ShowStartAborted() override;
    void ShowColourDepthWarning() override;
    void BeginBusy() override;
    void EndBusy() override;

private:
    QWidget* m_parent;
};

} // namespace dm

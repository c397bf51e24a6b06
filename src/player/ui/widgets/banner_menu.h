// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pop-up menu with a vertical banner down its left side carrying the
// menu's caption ("File", "Control" ...).
#include <QMenu>

namespace dm {

class BannerMenu : public QMenu {
    Q_OBJECT
public:
    BannerMenu(const QString& banner, QWidget* parent = nullptr);
    const QString& Banner() const { return m_banner; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_banner;
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/list/ui/list_window_fonts.h"

#include "desktop/ui/japanese_fonts.h"

#include <QAbstractItemView>
#include <QLabel>

namespace dm {

// Gives labels and a grid the fonts and colours of the option settings. Each widget's own palette
// is copied, changed and set again, so the colour roles not named here stay as they were.
void ApplyTitlePanelFonts(const OptionSettings& o, const QList<QLabel*>& panels) {
    const QFont title = FontFromSetting(o.TitleFontName, o.TitleFontSize, o.TitleBold, o.TitleItalic);
    for (QLabel* l : panels) {
        l->setFont(title);
        QPalette p = l->palette();
        // Shows only on a label that fills its own background, which BuildPanels of the property
        // window switches on with setAutoFillBackground.
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::WindowText, ColorFromSetting(o.TitleFontColor, p));
        l->setPalette(p);
    }
}

void ApplyListWindowFonts(const OptionSettings& o, std::initializer_list<QLabel*> panels, QAbstractItemView* grid) {
    ApplyTitlePanelFonts(o, QList<QLabel*>(panels));
    grid->setFont(FontFromSetting(o.ZoshoFontName, o.ZoshoFontSize, o.ZoshoBold, o.ZoshoItalic));
    QPalette p = grid->palette();
    p.setColor(QPalette::Text, ColorFromSetting(o.ZoshoFontColor, p));
    p.setColor(QPalette::Base, ColorFromSetting(o.ZoshoBackColor, p));
    grid->setPalette(p);
}

} // namespace dm

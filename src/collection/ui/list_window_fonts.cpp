/*
 * Applies the font and colour options to a list window: the panels share the title font on a fixed
 * black background, while the grid takes its own font, text colour and background.
 */
#include "collection/ui/list_window_fonts.h"

#include "desktop/ui/japanese_fonts.h"

#include <QAbstractItemView>
#include <QLabel>

namespace dm {

void ApplyListWindowFonts(const OptionSettings& o, std::initializer_list<QLabel*> panels, QAbstractItemView* grid) {
    const QFont title = FontFromSetting(o.TitleFontName, o.TitleFontSize, o.TitleBold, o.TitleItalic);
    for (QLabel* l : panels) {
        l->setFont(title);
        // A copy of the palette is changed and set back, so its other colours stay.
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::WindowText, ColorFromSetting(o.TitleFontColor, p));
        l->setPalette(p);
    }
    grid->setFont(FontFromSetting(o.ZoshoFontName, o.ZoshoFontSize, o.ZoshoBold, o.ZoshoItalic));
    QPalette p = grid->palette();
    p.setColor(QPalette::Text, ColorFromSetting(o.ZoshoFontColor, p));
    p.setColor(QPalette::Base, ColorFromSetting(o.ZoshoBackColor, p));
    grid->setPalette(p);
}

} // namespace dm

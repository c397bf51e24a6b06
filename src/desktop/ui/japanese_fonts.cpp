// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ui/japanese_fonts.h"

#include "config/color_value.h"
#include "core/sjis.h"
#include "desktop/ui/qt_sjis.h"

#include <QGuiApplication>

#include <utility>

namespace dm {

namespace {

// Turns stored font and colour settings into Qt fonts and colours. This table drives both the
// substitutions and the list of Windows names, so a pair added here reaches both. Fonts are built
// with the Windows face name and rely on the substitutions to find an IPA face, so these should be
// installed before text is shown. Colours are either plain RGB or looked up in the palette passed
// in.
const std::pair<const char*, const char*> kSubstitutes[] = {{"ＭＳ Ｐゴシック", "IPAPGothic"},
                                                            {"ＭＳ ゴシック", "IPAGothic"},
                                                            {"ＭＳ Ｐ明朝", "IPAPMincho"},
                                                            {"ＭＳ 明朝", "IPAMincho"}};

} // namespace

void InstallJapaneseFontSubstitutes() {
    for (const auto& [windowsName, ipaName] : kSubstitutes)
        QFont::insertSubstitution(QString::fromUtf8(windowsName), QString::fromLatin1(ipaName));
}

QStringList JapaneseFontNames() {
    QStringList names;
    for (const auto& entry : kSubstitutes)
        names << QString::fromUtf8(entry.first);
    return names;
}

// Starts from the application's current font and changes only the families, which keeps the
// desktop's size and weight. The IPA face is named as well, as a direct fallback after the Windows
// name.
void ApplyUiFont() {
    QFont f = QGuiApplication::font();
    f.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
    QGuiApplication::setFont(f);
}


QFont FontFromSetting(const std::string& sjisName, int pointSize, bool bold, bool italic) {
    QFont f(FromSjis(sjisName));
    // A size outside 1 to 199 is ignored and the font keeps its default size; Qt does not accept
    // point sizes of 0 or less.
    if (pointSize > 0 && pointSize < 200)
        f.setPointSize(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Takes a UTF-8 name, unlike FontFromSetting, and does not check the size, which must be above 0.
QFont PixelFont(const char* utf8Name, int pixelSize, bool bold) {
    QFont f(QString::fromUtf8(utf8Name));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QColor ColorFromSetting(int32_t value, const QPalette& p) {
    const ColorValue c = DecodeColor(value);
    if (!c.system)
        return QColor(c.r, c.g, c.b);
    // A palette has fewer roles than there are system colours, so several share a role, and an
    // index not listed gets the window background. The result is a fixed colour: it must be asked
    // for again after a palette change.
    switch (c.systemIndex) {
    case scWindow: return p.color(QPalette::Base);
    case scWindowText: return p.color(QPalette::Text);
    case scMenu:
    case scBtnFace:
    case scMenuBar:
    case scScrollBar: return p.color(QPalette::Button);
    case scMenuText:
    case scBtnText: return p.color(QPalette::ButtonText);
    case scHighlight:
    case scActiveCaption:
    case scMenuHilight:
    case scGradientActiveCaption: return p.color(QPalette::Highlight);
    case scHighlightText:
    case scCaptionText: return p.color(QPalette::HighlightedText);
    // Grey text is the one case read from the Disabled group; the others use the palette's current
    // group.
    case scGrayText:
    case scInactiveCaptionText: return p.color(QPalette::Disabled, QPalette::Text);
    case scBtnShadow:
    case scInactiveCaption:
    case scGradientInactiveCaption: return p.color(QPalette::Mid);
    case scBtnHighlight: return p.color(QPalette::Light);
    case sc3DDkShadow:
    case scWindowFrame: return p.color(QPalette::Shadow);
    case sc3DLight: return p.color(QPalette::Midlight);
    case scInfoText: return p.color(QPalette::ToolTipText);
    case scInfoBk: return p.color(QPalette::ToolTipBase);
    case scHotLight: return p.color(QPalette::Link);
    case scAppWorkspace:
    case scBackground: return p.color(QPalette::Dark);
    default: return p.color(QPalette::Window);
    }
}

} // namespace dm

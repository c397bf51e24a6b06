// SPDX-License-Identifier: GPL-3.0-or-later
// The font page: three font groups, the background pattern and
// "全てデフォルトに戻す"; the colour buttons' working copies.
#include "options/ui/options_dialog.h"

#include "core/sjis.h"
#include "desktop/message_box.h"
#include "desktop/ui/japanese_fonts.h"
#include "options/display_defaults.h"
#include "player/program_state.h"
#include "player/ui/art/player_art.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace dm {
namespace {

// Builds the font page and shows display settings in it. BuildFontPage fills the face list and
// calls FontGroup for each font slot; ShowDisplaySettings then selects the faces, sizes, styles
// and pattern of the settings it is given. Colours take another path: they live in m_colors, where
// 0 to 2 are the font slots and 3 is the list background, and ShowColor paints them on the
// buttons. Whoever replaces m_colors has to do so before calling ShowDisplaySettings, which reads
// the colours from there.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The sample of a pattern button: its tile three by three in 24 x 24.
QIcon PatternSample(int n) {
    // 72 is three tiles of 24 pixels, so the pattern's repeat can be seen. The button's 24 x 24
    // icon size then shrinks the whole sample.
    QPixmap sample(72, 72);
    QPainter p(&sample);
    p.drawTiledPixmap(sample.rect(),
                      art::BackTile(n, 1.0).scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // The drawing is finished before the icon takes its copy of the pixmap.
    p.end();
    return QIcon(sample);
}

// A non-empty list from the caller is used alone. The system's families and the Japanese names are
// gathered only when none is given; either way SelectableFontFaces has the last word on what is
// offered.
std::vector<QString> Faces(const std::vector<std::string>& given) {
    std::vector<std::string> families = given;
    if (families.empty()) {
        for (const QString& f : QFontDatabase::families())
            families.push_back(f.toStdString());
        // The Windows names the settings store are faces here too: the
        // program maps them to the IPA fonts.
        for (const QString& f : JapaneseFontNames())
            families.push_back(f.toStdString());
    }
    std::vector<QString> out;
    for (const std::string& f : SelectableFontFaces(std::move(families)))
        out.push_back(QString::fromStdString(f));
    return out;
}

} // namespace

QWidget* OptionsDialog::FontGroup(FontSlot slot, const char* caption) {
    // The order has to follow the FontSlot values, because the slot is the index here and in the
    // widget arrays.
    static constexpr const char* kNames[kFontSlots] = {"Title", "List", "Zosho"};
    const QString n = QString::fromLatin1(kNames[slot]);
    CboFontName[slot] = new QComboBox;
    CboFontName[slot]->setObjectName(QStringLiteral("Cbo%1Font").arg(n));
    for (const QString& face : m_faces)
        CboFontName[slot]->addItem(face);
    CboFontName[slot]->setMinimumWidth(170);
    CboFontSize[slot] = new QComboBox;
    CboFontSize[slot]->setObjectName(QStringLiteral("Cbo%1Size").arg(n));
    // The sizes are added without gaps from kFontSizeMin, so an item's index is its size minus
    // kFontSizeMin. ShowDisplaySettings selects by that sum.
    for (int size = kFontSizeMin; size <= kFontSizeMax; ++size)
        CboFontSize[slot]->addItem(QString::number(size));
    ChkBold[slot] = new QCheckBox(U("太字"));
    ChkBold[slot]->setObjectName(QStringLiteral("Chk%1Bold").arg(n));
    ChkItalic[slot] = new QCheckBox(U("斜体"));
    ChkItalic[slot]->setObjectName(QStringLiteral("Chk%1Italic").arg(n));
    BtnColor[slot] = new QPushButton(U("色"));
    BtnColor[slot]->setObjectName(QStringLiteral("Btn%1Color").arg(n));
    // The slot is captured by value, since the click comes long after this call has returned.
    connect(BtnColor[slot], &QPushButton::clicked, this, [this, slot] { ChooseColor(slot); });

    auto* g = new QGroupBox(U(caption));
    auto* h = new QHBoxLayout(g);
    h->setContentsMargins(6, 2, 6, 2);
    h->addWidget(CboFontName[slot], 1);
    h->addWidget(CboFontSize[slot]);
    h->addWidget(ChkBold[slot]);
    h->addWidget(ChkItalic[slot]);
    h->addWidget(BtnColor[slot]);
    // Only this group has a second colour. Its button passes 3, the place after the three font
    // slots in m_colors.
    if (slot == ftZosho) {
        BtnZoshoBack = new QPushButton(U("リストの背景色"));
        BtnZoshoBack->setObjectName(QStringLiteral("BtnZoshoBack"));
        connect(BtnZoshoBack, &QPushButton::clicked, this, [this] { ChooseColor(3); });
        h->addWidget(BtnZoshoBack);
    }
    return g;
}

QWidget* OptionsDialog::BuildFontPage() {
    // FontGroup copies m_faces into its combo box, so the list has to be filled before the first
    // group is built.
    m_faces = Faces(m_env.fontFamilies);
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setSpacing(4);
    v->addWidget(FontGroup(ftTitle, " プレーヤー・プロパティ・蔵書録・検索結果のタイトル部 "));
    v->addWidget(FontGroup(ftList, " プレーヤー・プロパティ画面の曲名リスト "));
    v->addWidget(FontGroup(ftZosho, " 蔵書録・検索結果リスト "));

    GrpBackPattern = new QGroupBox(U(" プレーヤーの背景（High Color以上で有効です） "));
    GrpBackPattern->setObjectName(QStringLiteral("GrpBackPattern"));
    // The chosen sample framed plainly: a pressed tool button alone is hard
    // to tell from the others on dark patterns.
    GrpBackPattern->setStyleSheet(
        QStringLiteral("QToolButton { border: 2px solid transparent; padding: 2px; }"
                       "QToolButton:checked { border-color: palette(highlight); background: palette(midlight); }"));
    m_patterns = new QButtonGroup(this);
    // One exclusive group spans the radio button and the tool buttons, which are of different
    // classes, so choosing one clears the others. The ids are the pattern numbers: 0 for none, 1
    // to 4 for the tiles.
    m_patterns->setExclusive(true);
    auto* ph = new QHBoxLayout(GrpBackPattern);
    auto* none = new QRadioButton(U("なし"));
    none->setObjectName(QStringLiteral("RdoBack0"));
    m_patterns->addButton(none, 0);
    ph->addWidget(none);
    for (int n = 1; n <= 4; ++n) {
        auto* b = new QToolButton;
        b->setObjectName(QStringLiteral("BtnBack%1").arg(n));
        b->setCheckable(true);
        b->setIcon(PatternSample(n));
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(false);
        m_patterns->addButton(b, n);
        ph->addWidget(b);
    }
    ph->addStretch(1);
    BtnDefault = new QPushButton(U("全てデフォルトに戻す"));
    BtnDefault->setObjectName(QStringLiteral("BtnDefault"));
    connect(BtnDefault, &QPushButton::clicked, this, &OptionsDialog::BtnDefaultClick);
    ph->addWidget(BtnDefault);
    v->addWidget(GrpBackPattern);
    v->addStretch(1);
    return page;
}

// Takes the fonts and the pattern from `o`, but the colours from m_colors. The page has to be
// built already.
void OptionsDialog::ShowDisplaySettings(const OptionSettings& o) {
    struct Shown {
        const std::string& name;
        int32_t size;
        int fallback;
        bool bold, italic;
    };
    // The rows are in slot order, as the loop below uses one index for this table and the widgets.
    // The fallback sizes are 9 for the title and 11 for both lists.
    const Shown shown[kFontSlots] = {{o.TitleFontName, o.TitleFontSize, 9, o.TitleBold, o.TitleItalic},
                                     {o.ListFontName, o.ListFontSize, 11, o.ListBold, o.ListItalic},
                                     {o.ZoshoFontName, o.ZoshoFontSize, 11, o.ZoshoBold, o.ZoshoItalic}};
    for (int i = 0; i < kFontSlots; ++i) {
        // The settings hold the name in Shift_JIS while the combo box holds Unicode, so it is
        // converted before the search. A face that is not in the list selects the first entry, and
        // an empty list selects nothing.
        const int at = CboFontName[i]->findText(FromSjis(shown[i].name));
        CboFontName[i]->setCurrentIndex(at >= 0 ? at : (CboFontName[i]->count() > 0 ? 0 : -1));
        CboFontSize[i]->setCurrentIndex(ShownFontSize(shown[i].size, shown[i].fallback) - kFontSizeMin);
        ChkBold[i]->setChecked(shown[i].bold);
        ChkItalic[i]->setChecked(shown[i].italic);
    }
    // button() gives null for an id the group does not know, so ShownBackPattern has to return 0
    // to 4.
    m_patterns->button(ShownBackPattern(o.BackPattern))->setChecked(true);
    for (int slot = 0; slot < 4; ++slot)
        ShowColor(slot);
}

void OptionsDialog::ShowColor(int slot) {
    // Slots 0 to 2 have their buttons in BtnColor; slot 3 is past the end of that array and has
    // its own.
    QPushButton* b = slot < kFontSlots ? BtnColor[slot] : BtnZoshoBack;
    QPixmap swatch(12, 12);
    swatch.fill(ColorFromSetting(m_colors[slot], palette()));
    QPainter p(&swatch);
    p.setPen(palette().color(QPalette::Shadow));
    // With a one-pixel pen the outline is a pixel wider than the size given, so 11 draws the frame
    // on pixels 0 to 11, the edge of the 12 x 12 swatch.
    p.drawRect(0, 0, 11, 11);
    p.end();
    b->setIcon(QIcon(swatch));
}

void OptionsDialog::ChooseColor(int slot) {
    // A cancelled colour dialog returns an invalid colour; the slot then keeps its value and
    // nothing is marked as changed.
    const QColor chosen = QColorDialog::getColor(ColorFromSetting(m_colors[slot], palette()), this);
    if (!chosen.isValid())
        return;
    m_colors[slot] = RgbColor(uint8_t(chosen.red()), uint8_t(chosen.green()), uint8_t(chosen.blue()));
    ShowColor(slot);
    MarkChanged();
}

void OptionsDialog::BtnDefaultClick() {
    if (m_env.messages.MsgBox(Sjis("全ての表示設定をデフォルトに戻します。"), "", "", mkConfirm,
                              MsgButtons::OkCancel) != MsgAnswer::Ok)
        return;
    // The reset is made on a local copy of what the dialog shows now. It reaches the widgets and
    // m_colors, not the stored settings.
    OptionSettings o = chosenSettings();
    ResetDisplaySettings(o);
    // Same order as the slots: title, list, collection list, its background. This has to precede
    // ShowDisplaySettings, which paints the buttons from m_colors and would otherwise show the old
    // colours.
    m_colors = {o.TitleFontColor, o.ListFontColor, o.ZoshoFontColor, o.ZoshoBackColor};
    ShowDisplaySettings(o);
    MarkChanged();
}

} // namespace dm

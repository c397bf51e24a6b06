// SPDX-License-Identifier: GPL-3.0-or-later
// The font page: three font groups, the background pattern and
// "全てデフォルトに戻す"; the colour buttons' working copies.
#include "options/ui/options_dialog.h"

#include "core/sjis.h"
#include "desktop/message_box.h"
#include "desktop/ui/japanese_fonts.h"
#include "options/display_defaults.h"
#include "player/program_state.h"
#include "player/ui/art/panel_art.h"
#include "desktop/ui/qt_sjis.h"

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


// The sample of a pattern button: its tile three by three in 24 x 24.
QIcon PatternSample(int n) {
    // 72 is three tiles of 24. BuildFontPage sets an icon size of 24, so the whole sample is
    // scaled to a third and each tile shows about 8 pixels wide.
    QPixmap sample(72, 72);
    QPainter p(&sample);
    p.drawTiledPixmap(sample.rect(),
                      art::BackTile(n, 1.0).scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Painting has to end before the pixmap is handed to the icon.
    p.end();
    return QIcon(sample);
}

// A list given by the environment is used without the font database or the Japanese names being
// added; only an empty one is filled from them. Both ways end in SelectableFontFaces, which
// decides what is offered.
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

// Fills one slot of each font array and returns the framed row. m_faces must be filled before the
// call, or the face box stays empty. The slot's name goes into the object names: ftList gives
// "CboListFont" and "CboListSize".
QWidget* OptionsDialog::FontGroup(FontSlot slot, const char* caption) {
    static constexpr const char* kNames[kFontSlots] = {"Title", "List", "Zosho"};
    const QString n = QString::fromLatin1(kNames[slot]);
    m_cboFontName[slot] = new QComboBox;
    m_cboFontName[slot]->setObjectName(QStringLiteral("Cbo%1Font").arg(n));
    for (const QString& face : m_faces)
        m_cboFontName[slot]->addItem(face);
    m_cboFontName[slot]->setMinimumWidth(170);
    m_cboFontSize[slot] = new QComboBox;
    m_cboFontSize[slot]->setObjectName(QStringLiteral("Cbo%1Size").arg(n));
    // One row for each size without gaps, so the row number is the size minus kFontSizeMin.
    // ShowDisplaySettings selects by that rule, and ChosenSettings reads the number back from the
    // row's text.
    for (int size = kFontSizeMin; size <= kFontSizeMax; ++size)
        m_cboFontSize[slot]->addItem(QString::number(size));
    m_chkBold[slot] = new QCheckBox(Ui("太字"));
    m_chkBold[slot]->setObjectName(QStringLiteral("Chk%1Bold").arg(n));
    m_chkItalic[slot] = new QCheckBox(Ui("斜体"));
    m_chkItalic[slot]->setObjectName(QStringLiteral("Chk%1Italic").arg(n));
    m_btnColor[slot] = new QPushButton(Ui("色"));
    m_btnColor[slot]->setObjectName(QStringLiteral("Btn%1Color").arg(n));
    // The slot is captured by value, since the parameter is gone by the time the button is
    // clicked.
    connect(m_btnColor[slot], &QPushButton::clicked, this, [this, slot] { ChooseColor(slot); });

    auto* g = new QGroupBox(Ui(caption));
    auto* h = new QHBoxLayout(g);
    h->setContentsMargins(6, 2, 6, 2);
    h->addWidget(m_cboFontName[slot], 1);
    h->addWidget(m_cboFontSize[slot]);
    h->addWidget(m_chkBold[slot]);
    h->addWidget(m_chkItalic[slot]);
    h->addWidget(m_btnColor[slot]);
    // The collection list alone has a background colour. It is colour slot 3, one past the font
    // slots 0 to 2, and has its own button member because m_btnColor ends at 2.
    if (slot == ftZosho) {
        m_btnZoshoBack = new QPushButton(Ui("リストの背景色"));
        m_btnZoshoBack->setObjectName(QStringLiteral("BtnZoshoBack"));
        connect(m_btnZoshoBack, &QPushButton::clicked, this, [this] { ChooseColor(3); });
        h->addWidget(m_btnZoshoBack);
    }
    return g;
}

QWidget* OptionsDialog::BuildFontPage() {
    // Must come before the FontGroup calls, which copy m_faces into their combo boxes. The list is
    // built once and shared by the three groups.
    m_faces = Faces(m_env.fontFamilies);
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setSpacing(4);
    v->addWidget(FontGroup(ftTitle, " プレーヤー・プロパティ・蔵書録・検索結果のタイトル部 "));
    v->addWidget(FontGroup(ftList, " プレーヤー・プロパティ画面の曲名リスト "));
    v->addWidget(FontGroup(ftZosho, " 蔵書録・検索結果リスト "));

    m_grpBackPattern = new QGroupBox(Ui(" プレーヤーの背景（High Color以上で有効です） "));
    m_grpBackPattern->setObjectName(QStringLiteral("GrpBackPattern"));
    // The chosen sample framed plainly: a pressed tool button alone is hard
    // to tell from the others on dark patterns.
    m_grpBackPattern->setStyleSheet(
        QStringLiteral("QToolButton { border: 2px solid transparent; padding: 2px; }"
                       "QToolButton:checked { border-color: palette(highlight); background: palette(midlight); }"));
    // The group joins a radio button and four tool buttons into one exclusive choice, which their
    // classes would not do by themselves. Each id is the stored pattern number: 0 for none, 1 to 4
    // for the tiles.
    m_patterns = new QButtonGroup(this);
    m_patterns->setExclusive(true);
    auto* ph = new QHBoxLayout(m_grpBackPattern);
    auto* none = new QRadioButton(Ui("なし"));
    none->setObjectName(QStringLiteral("RdoBack0"));
    m_patterns->addButton(none, 0);
    ph->addWidget(none);
    for (int n = 1; n <= 4; ++n) {
        auto* b = new QToolButton;
        b->setObjectName(QStringLiteral("BtnBack%1").arg(n));
        // Needed for the exclusive choice, and also for ConnectChanges, which passes over buttons
        // that are not checkable.
        b->setCheckable(true);
        b->setIcon(PatternSample(n));
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(false);
        m_patterns->addButton(b, n);
        ph->addWidget(b);
    }
    ph->addStretch(1);
    m_btnDefault = new QPushButton(Ui("全てデフォルトに戻す"));
    m_btnDefault->setObjectName(QStringLiteral("BtnDefault"));
    connect(m_btnDefault, &QPushButton::clicked, this, &OptionsDialog::BtnDefaultClick);
    ph->addWidget(m_btnDefault);
    v->addWidget(m_grpBackPattern);
    v->addStretch(1);
    return page;
}

// Takes the settings as an argument because BtnDefaultClick shows values that are not applied yet.
// The colours are the exception: they are drawn from m_colors, which the caller must have set
// first.
void OptionsDialog::ShowDisplaySettings(const OptionSettings& o) {
    struct Shown {
        const std::string& name;
        int32_t size;
        int fallback;
        bool bold, italic;
    };
    // The third value is the size to fall back on: 9 for the title, 11 for the two lists. The rows
    // follow FontSlot.
    const Shown shown[kFontSlots] = {{o.TitleFontName, o.TitleFontSize, 9, o.TitleBold, o.TitleItalic},
                                     {o.ListFontName, o.ListFontSize, 11, o.ListBold, o.ListItalic},
                                     {o.ZoshoFontName, o.ZoshoFontSize, 11, o.ZoshoBold, o.ZoshoItalic}};
    for (int i = 0; i < kFontSlots; ++i) {
        const int at = m_cboFontName[i]->findText(FromSjis(shown[i].name));
        // A face that is not in the list shows the first one instead. An empty list gives -1,
        // which ChosenSettings takes as leaving the name alone.
        m_cboFontName[i]->setCurrentIndex(at >= 0 ? at : (m_cboFontName[i]->count() > 0 ? 0 : -1));
        // Turns a size into its row: a size two above kFontSizeMin selects row 2. The result of
        // ShownFontSize has to lie in the range the box was filled with.
        m_cboFontSize[i]->setCurrentIndex(ShownFontSize(shown[i].size, shown[i].fallback) - kFontSizeMin);
        m_chkBold[i]->setChecked(shown[i].bold);
        m_chkItalic[i]->setChecked(shown[i].italic);
    }
    // button() returns null for an unknown id, so the number must first be brought to one of the
    // ids 0 to 4 given in BuildFontPage.
    m_patterns->button(ShownBackPattern(o.BackPattern))->setChecked(true);
    for (int slot = 0; slot < 4; ++slot)
        ShowColor(slot);
}

// Slots 0 to 2 are the font colours and 3 is the list background. The button's icon is only a
// picture of m_colors[slot]; the value is never read back from it.
void OptionsDialog::ShowColor(int slot) {
    QPushButton* b = slot < kFontSlots ? m_btnColor[slot] : m_btnZoshoBack;
    QPixmap swatch(12, 12);
    swatch.fill(ColorFromSetting(m_colors[slot], palette()));
    QPainter p(&swatch);
    p.setPen(palette().color(QPalette::Shadow));
    // An outline drawn with a one-pixel pen covers one pixel more than the size given, so 11 by 11
    // frames the 12 by 12 swatch to its edge.
    p.drawRect(0, 0, 11, 11);
    p.end();
    b->setIcon(QIcon(swatch));
}

// The picker opens at the working colour, so a second visit starts from the choice made before,
// applied or not. Cancelling returns an invalid colour and changes nothing.
void OptionsDialog::ChooseColor(int slot) {
    const QColor chosen = QColorDialog::getColor(ColorFromSetting(m_colors[slot], palette()), this);
    if (!chosen.isValid())
        return;
    // Only the working copy changes here; the settings get it through ChosenSettings when the
    // dialog applies.
    m_colors[slot] = RgbColor(uint8_t(chosen.red()), uint8_t(chosen.green()), uint8_t(chosen.blue()));
    ShowColor(slot);
    MarkChanged();
}

void OptionsDialog::BtnDefaultClick() {
    if (m_env.messages.MsgBox(Sjis("全ての表示設定をデフォルトに戻します。"), "", "", mkConfirm,
                              MsgButtons::OkCancel) != MsgAnswer::Ok)
        return;
    // Starts from what the controls hold, not from the stored settings, so unsaved choices on the
    // other pages are not lost. The result is only shown; it takes effect with "OK" or "更新".
    OptionSettings o = ChosenSettings();
    ResetDisplaySettings(o);
    // The working colours must be replaced before ShowDisplaySettings, which paints the swatches
    // from them.
    m_colors = {o.TitleFontColor, o.ListFontColor, o.ZoshoFontColor, o.ZoshoBackColor};
    ShowDisplaySettings(o);
    // Called outright because a change of colour alone emits no signal from any control.
    MarkChanged();
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the options dialog's two pages.
#include "printing/ui/label_options_dialog.h"
#include "desktop/ui/named_widget.h"
#include "desktop/ui/qt_sjis.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dm {

// Creates the widgets of the dialog and lays them out. BuildCassettePage and BuildMdPage make the
// marks and font controls of their kind, then pass the layouts to AssemblePage, which adds what
// both kinds share: the places, the offset and the title mark. List positions and button ids carry
// meaning, because Load and Store use them as setting values. Controls a page does not build keep
// their null pointers.
LabelOptionsDialog::FontControls LabelOptionsDialog::BuildFont(const char* name, LabelFontRole role, bool sortedFaces) {
    FontControls c;
    // The name goes into the object names: "Title" gives CboTitleFont, CboTitleSize, ChkTitleBold
    // and ChkTitleItalic.
    const QString n = QString::fromLatin1(name);
    c.m_face = new QComboBox(this);
    c.m_face->setObjectName(QStringLiteral("Cbo%1Font").arg(n));
    std::vector<std::string> faces;
    // toStdString and fromStdString both use UTF-8, so face names outside ASCII come through the
    // filter unchanged.
    for (const QString& f : m_faces)
        faces.push_back(f.toStdString());
    for (const auto& f : LabelFontChoices(faces, sortedFaces))
        c.m_face->addItem(QString::fromStdString(f));
    c.m_size = new QComboBox(this);
    c.m_size->setObjectName(QStringLiteral("Cbo%1Size").arg(n));
    const SizeRange r = LabelSizeRange(m_kind, role);
    // Both ends are included and the steps are 1, so item i is size first + i. In a range from 10
    // to 20, size 14 sits at index 4; LoadFont selects by such an index.
    for (int s = r.first; s <= r.last; ++s)
        c.m_size->addItem(QString::number(s));
    c.m_bold = new QCheckBox(Ui("太字"), this);
    c.m_bold->setObjectName(QStringLiteral("Chk%1Bold").arg(n));
    c.m_italic = new QCheckBox(Ui("斜体"), this);
    c.m_italic->setObjectName(QStringLiteral("Chk%1Italic").arg(n));
    return c;
}

QWidget* LabelOptionsDialog::BuildPlaces(int count, int columns) {
    // A sheet of paper with one button for each label's place on it.
    auto* sheet = new QFrame(this);
    sheet->setObjectName(QStringLiteral("ImgSheet"));
    sheet->setFrameShape(QFrame::Box);
    // Without this the frame would not paint its own background, and the white set below would not
    // show.
    sheet->setAutoFillBackground(true);
    QPalette pal = sheet->palette();
    pal.setColor(QPalette::Window, Qt::white);
    sheet->setPalette(pal);
    sheet->setFixedSize(columns == 1 ? QSize(84, 118) : QSize(96, 118));
    auto* grid = new QGridLayout(sheet);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(4);
    m_places = new QButtonGroup(this);
    // Checking one place unchecks the one before, so checkedId() gives a single answer in Store.
    m_places->setExclusive(true);
    for (int p = 0; p < count; ++p) {
        auto* b = new QPushButton(QString::number(p + 1), sheet);
        b->setObjectName(QStringLiteral("BtnPlace%1").arg(p));
        b->setCheckable(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The id is the zero-based place that LastPosition holds, while the button's text counts
        // from 1. With two columns, p = 3 is labelled "4" and lands in row 1, column 1.
        m_places->addButton(b, p);
        grid->addWidget(b, p / columns, p % columns);
    }
    return sheet;
}

namespace {

// The labels get no parent here; they receive one when AssemblePage puts the finished layout on
// the page. The font controls, first created as children of the dialog, move to the page in the
// same step.
void AddFontRow(QGridLayout* g, int row, const char* faceLabel, const char* sizeLabel,
                const LabelOptionsDialog::FontControls& c) {
    g->addWidget(new QLabel(Ui(faceLabel)), row, 0);
    g->addWidget(c.m_face, row, 1);
    g->addWidget(new QLabel(Ui(sizeLabel)), row, 2);
    g->addWidget(c.m_size, row, 3);
    g->addWidget(c.m_bold, row, 4);
    g->addWidget(c.m_italic, row, 5);
}

QComboBox* MarkBox(QWidget* parent) {
    auto* c = Named(new QComboBox(parent), "CboMark");
    // The order must match the numbers in TitleMarkText, because the index is stored as TitleMark:
    // 0 is no mark, 2 is "●", 5 is "▼".
    c->addItems({Ui("付けない"), Ui("■"), Ui("●"), Ui("★"), Ui("◆"), Ui("▼")});
    return c;
}

} // namespace

// The page's marks on the left, the sheet with its places and the
// adjustment on the right, the font rows and the mark below.
QWidget* LabelOptionsDialog::AssemblePage(QWidget* page, QLayout* marks, int places, int columns, QGridLayout* fonts) {
    m_edtOffset = Named(new QLineEdit(page), "EdtOffset");
    m_cboMark = MarkBox(page);
    auto* place = new QVBoxLayout;
    place->addWidget(BuildPlaces(places, columns));
    place->addWidget(new QLabel(Ui("縦方向微調整")));
    auto* offset = new QHBoxLayout;
    offset->addWidget(m_edtOffset);
    offset->addWidget(new QLabel(Ui("mm")));
    place->addLayout(offset);
    auto* top = new QHBoxLayout;
    top->addLayout(marks, 1);
    top->addLayout(place);
    // The mark goes below the font rows already added: row 2 for a cassette with two fonts, row 3
    // for an MD with three. The callers therefore fill `fonts` first.
    const int markRow = fonts->rowCount();
    fonts->addWidget(new QLabel(Ui("ﾀｲﾄﾙ先頭のﾏｰｸ")), markRow, 0);
    fonts->addWidget(m_cboMark, markRow, 1);
    // Installing this layout on the page gives the nested layouts' widgets their parent, so it
    // comes after the parts are put together.
    auto* box = new QVBoxLayout(page);
    box->addLayout(top);
    box->addLayout(fonts);
    return page;
}

// Leaves m_artistFont empty, which LoadFont and ReadFont take as the sign to skip it.
QWidget* LabelOptionsDialog::BuildCassettePage() {
    auto* page = new QWidget(this);
    m_chkTrack = Named(new QCheckBox(Ui("Track No."), page), "ChkTrack");
    m_chkDate = Named(new QCheckBox(Ui("Date"), page), "ChkDate");
    m_chkNR = Named(new QCheckBox(Ui("N.R."), page), "ChkNR");
    m_cboNR = Named(new QComboBox(page), "CboNR");
    // Filled from the same list that Load searches with ChoiceIndex, so the index found there fits
    // this box.
    for (const auto& n : NoiseReductionChoices())
        m_cboNR->addItem(QString::fromStdString(n));
    m_chkTape = Named(new QCheckBox(Ui("TapeType"), page), "ChkTape");
    m_cboTape = Named(new QComboBox(page), "CboTape");
    for (const auto& t : TapeTypeChoices())
        m_cboTape->addItem(QString::fromStdString(t));
    auto* caseBox = Named(new QGroupBox(Ui("ｶｾｯﾄｹｰｽﾀｲﾌﾟ"), page), "GrpCase");
    // Both buttons share caseBox as parent, which makes them exclude each other without a button
    // group.
    m_rdoClassic = Named(new QRadioButton(Ui("ｸﾗｼｯｸ"), caseBox), "RdoClassic");
    m_rdoSlim = Named(new QRadioButton(Ui("ｽﾘﾑ"), caseBox), "RdoSlim");
    auto* caseLayout = new QHBoxLayout(caseBox);
    caseLayout->addWidget(m_rdoClassic);
    caseLayout->addWidget(m_rdoSlim);
    m_titleFont = BuildFont("Title", LabelFontRole::Title, true);
    m_musicFont = BuildFont("Music", LabelFontRole::Music, false);

    auto* marks = new QGridLayout;
    marks->addWidget(m_chkTrack, 0, 0);
    marks->addWidget(m_chkDate, 0, 1);
    marks->addWidget(m_chkNR, 1, 0);
    marks->addWidget(m_cboNR, 1, 1);
    marks->addWidget(m_chkTape, 2, 0);
    marks->addWidget(m_cboTape, 2, 1);
    // Spans both columns, below the three rows of marks.
    marks->addWidget(caseBox, 3, 0, 1, 2);
    auto* fonts = new QGridLayout;
    AddFontRow(fonts, 0, "ﾀｲﾄﾙﾌｫﾝﾄ", "ﾀｲﾄﾙｻｲｽﾞ", m_titleFont);
    AddFontRow(fonts, 1, "曲名ﾌｫﾝﾄ", "曲名ｻｲｽﾞ", m_musicFont);
    // Three places in one column; the count has to agree with PlaceCount, or a valid place would
    // have no button.
    return AssemblePage(page, marks, 3, 1, fonts);
}

QWidget* LabelOptionsDialog::BuildMdPage() {
    auto* page = new QWidget(this);
    m_chkTrack = Named(new QCheckBox(Ui("Track No."), page), "ChkTrack");
    m_chkDate = Named(new QCheckBox(Ui("Date"), page), "ChkDate");
    m_titleFont = BuildFont("Title", LabelFontRole::Title, false);
    m_artistFont = BuildFont("Artist", LabelFontRole::Artist, false);
    m_musicFont = BuildFont("Music", LabelFontRole::Music, false);

    auto* marks = new QVBoxLayout;
    marks->addWidget(m_chkTrack);
    marks->addWidget(m_chkDate);
    // Takes up the spare height, so the two check boxes stay together at the top beside the taller
    // sheet.
    marks->addStretch(1);
    auto* fonts = new QGridLayout;
    AddFontRow(fonts, 0, "ﾗﾍﾞﾙﾀｲﾄﾙﾌｫﾝﾄ", "ﾗﾍﾞﾙﾀｲﾄﾙｻｲｽﾞ", m_titleFont);
    AddFontRow(fonts, 1, "ﾗﾍﾞﾙｱｰﾃｨｽﾄﾌｫﾝﾄ", "ﾗﾍﾞﾙｱｰﾃｨｽﾄｻｲｽﾞ", m_artistFont);
    AddFontRow(fonts, 2, "曲名（ｹｰｽ）ﾌｫﾝﾄ", "曲名（ｹｰｽ）ｻｲｽﾞ", m_musicFont);
    // Six places in two columns make three rows, again matching PlaceCount.
    return AssemblePage(page, marks, 6, 2, fonts);
}

} // namespace dm

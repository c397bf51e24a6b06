// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the options dialog but the font page: their controls and
// layout.
#include "options/ui/options_dialog.h"
#include "desktop/ui/named_widget.h"
#include "desktop/ui/qt_sjis.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dm {
namespace {

// Creates the controls of the pages, stores them in the dialog's members and arranges them in
// framed groups. Each builder runs once from the constructor and only builds: values are filled in
// later by ShowSettings, and most signals are connected by ConnectChanges. Those methods use the
// members without a null check, so each control must be made here before they run. Radio buttons
// exclude each other within one parent widget, so the group boxes also decide which buttons form
// one choice.
QRadioButton* Radio(const char* name, const char* caption) { return Named(new QRadioButton(Ui(caption)), name); }
QCheckBox* Check(const char* name, const char* caption) { return Named(new QCheckBox(Ui(caption)), name); }

// A framed group of the given widgets, one a line.
QGroupBox* Group(const char* caption, std::initializer_list<QWidget*> widgets) {
    // Adding a widget to the layout makes it a child of the frame, which takes over its ownership
    // and keeps its radio buttons apart from those of other frames. An empty caption still gives
    // the frame.
    auto* g = new QGroupBox(Ui(caption));
    auto* v = new QVBoxLayout(g);
    for (QWidget* w : widgets)
        v->addWidget(w);
    return g;
}

QWidget* Page(std::initializer_list<QWidget*> widgets) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    for (QWidget* w : widgets)
        v->addWidget(w);
    // The stretch takes the spare height, so the groups stay at the top at their natural size.
    v->addStretch(1);
    return page;
}

} // namespace

QWidget* OptionsDialog::BuildConnectPage() {
    m_rdoDialUP = Radio("RdoDialUP", "必要に応じて自動で接続する");
    m_rdoNoAuto = Radio("RdoNoAuto", "ﾎﾞﾀﾝを押して接続する");
    m_chkPhone = Check("ChkPhone", "１枚のﾃﾞｰﾀをGETしたら切断する");
    m_lstProvide = Named(new QListWidget, "LstProvide");
    // One entry at most can be chosen, which suits ChosenSettings reading a single current item
    // into Provide.
    m_lstProvide->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstProvide->setMaximumHeight(76);
    // Ticking this greys out the list above it. The link is made in ConnectChanges and the first
    // state is set in ShowSettings.
    m_chkDirect = Check("ChkDirect", "専用線にて接続する");
    m_edtMail1 = Named(new QLineEdit, "EdtMail1");
    m_edtMail2 = Named(new QLineEdit, "EdtMail2");
    for (QLineEdit* e : {m_edtMail1, m_edtMail2}) {
        // Input method off: the address is plain ASCII.
        e->setAttribute(Qt::WA_InputMethodEnabled, false);
        e->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText | Qt::ImhEmailCharactersOnly);
    }
    m_chkNext = Check("ChkNext", "次回以降もこの設定にする");

    // This local name hides QObject::connect for the rest of the method, so a signal cannot be
    // connected below by the bare name.
    auto* connect = Group("", {m_rdoDialUP, m_rdoNoAuto, m_chkPhone});
    auto* dial = new QGroupBox(Ui("使用するダイヤルアップ"));
    auto* dv = new QVBoxLayout(dial);
    dv->addWidget(m_lstProvide);
    dv->addWidget(m_chkDirect);
    auto* mail = new QGroupBox(Ui("あなたのメールアドレス"));
    auto* mh = new QHBoxLayout(mail);
    mh->addWidget(m_edtMail1, 1);
    // The address is kept in two halves: Mail1 before the sign and Mail2 after it. The sign itself
    // is only a label and is not part of either.
    mh->addWidget(new QLabel(QStringLiteral("@")));
    mh->addWidget(m_edtMail2, 1);
    return Page({connect, dial, mail, m_chkNext});
}

QWidget* OptionsDialog::BuildSearchPage() {
    m_rdoWesternFirst = Radio("RdoWesternFirst", "洋盤  ---> 邦盤");
    m_rdoJapaneseFirst = Radio("RdoJapaneseFirst", "邦盤  ---> 洋盤");
    m_rdoDcdbAuto = Radio("RdoDcdbAuto", "ＣＤ挿入時に自動で検索する");
    m_rdoDcdbOff = Radio("RdoDcdbOff", "ローカルＤＣＤＢは検索しない");
    m_chkMusicBrainz = Check("ChkMusicBrainz", "サーバーで見つからないときはMusicBrainzで検索する");
    m_chkMusicBrainzFirst = Check("ChkMusicBrainzFirst", "MusicBrainzをサーバーより先に検索する");
    m_chkCoverArt = Check("ChkCoverArt", "ジャケット画像を取得する（Cover Art Archive）");
    // The other two boxes depend on this one. They are only greyed out, not cleared, so their
    // ticks return when it is switched on again. The connection exists before ShowSettings runs
    // and so also follows the value filled in there.
    connect(m_chkMusicBrainz, &QCheckBox::toggled, this, [this](bool on) {
        m_chkMusicBrainzFirst->setEnabled(on);
        m_chkCoverArt->setEnabled(on);
    });
    // The search order and the automatic search are separate choices. In one frame only one of the
    // four radio buttons could be checked.
    return Page({Group("邦盤／洋盤の検索順序", {m_rdoWesternFirst, m_rdoJapaneseFirst}),
                 Group("", {m_rdoDcdbAuto, m_rdoDcdbOff}),
                 Group("MusicBrainz", {m_chkMusicBrainz, m_chkMusicBrainzFirst, m_chkCoverArt})});
}

QWidget* OptionsDialog::BuildServerPage() {
    m_lstServers = Named(new QListWidget, "LstServers");
    m_lstServersInUse = Named(new QListWidget, "LstServersInUse");
    m_lstServersInUse->setMaximumHeight(64);
    // Both lists are for reading only: ChosenSettings takes nothing from them, so no row can be
    // selected.
    for (QListWidget* l : {m_lstServers, m_lstServersInUse})
        l->setSelectionMode(QAbstractItemView::NoSelection);
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    // Laid out by hand instead of with Page, whose stretch at the bottom would take the height
    // that should go to the long list. The factor 1 gives it the spare room.
    v->addWidget(Group(" 洋盤ミラーサーバーの一覧 ", {m_lstServers}), 1);
    v->addWidget(Group("今回使用する洋盤サーバー", {m_lstServersInUse}));
    return page;
}

// Builds the three controls of one folder slot. The pages must call it once for each of the four
// slots, because ShowCurrentFolders and ConnectChanges run through all of them.
QWidget* OptionsDialog::FolderGroup(FolderSlot slot, const char* caption, const char* boxCaption) {
    // Rows follow FolderSlot: the first belongs to fsCollection. Columns are the label, the box
    // and the button.
    static constexpr const char* kNames[kFolderSlots][3] = {{"LblZoshoCurrent", "EdtZosho", "BtnZosho"},
                                                            {"LblDcdbCurrent", "EdtDcdb", "BtnDcdb"},
                                                            {"LblRecordCurrent", "EdtRecord", "BtnRecord"},
                                                            {"LblAttachCurrent", "EdtAttach", "BtnAttach"}};
    m_lblCurrent[slot] = Named(new QLabel, kNames[slot][0]);
    // A path is shown letter by letter; by default a label would render text that looks like
    // markup.
    m_lblCurrent[slot]->setTextFormat(Qt::PlainText);
    // Lets the user mark and copy the path.
    m_lblCurrent[slot]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblCurrent[slot]->setFrameShape(QFrame::StyledPanel);
    m_lblCurrent[slot]->setMinimumWidth(240);
    m_edtFolder[slot] = Named(new QLineEdit, kNames[slot][1]);
    m_btnBrowse[slot] = Named(new QPushButton(Ui("参照")), kNames[slot][2]);
    // Without a picker there is nothing to open. The box beside the button can still be typed in.
    m_btnBrowse[slot]->setEnabled(bool(m_env.pickFolder));
    auto* g = new QGroupBox(Ui(caption));
    auto* grid = new QGridLayout(g);
    // One caption width on every folder page, so the boxes line up.
    const int captionWidth = fontMetrics().horizontalAdvance(Ui("今回指定するﾌｫﾙﾀﾞｰ")) + 8;
    auto* current = new QLabel(Ui("現在のﾌｫﾙﾀﾞｰ"));
    auto* boxLabel = new QLabel(Ui(boxCaption));
    for (QLabel* l : {current, boxLabel})
        l->setMinimumWidth(captionWidth);
    grid->addWidget(current, 0, 0);
    // The path spans the box's and the button's columns, so it ends level with "参照" below it.
    grid->addWidget(m_lblCurrent[slot], 0, 1, 1, 2);
    grid->addWidget(boxLabel, 1, 0);
    grid->addWidget(m_edtFolder[slot], 1, 1);
    grid->addWidget(m_btnBrowse[slot], 1, 2);
    // Extra width goes to the middle column, leaving caption and button at their own size.
    grid->setColumnStretch(1, 1);
    return g;
}

QWidget* OptionsDialog::BuildFolderPage() {
    // Two of the four folder slots are here; fsRecord is on the thumbnail page and fsAttach on the
    // attach page.
    return Page({FolderGroup(fsCollection, " 蔵書録 ", "移動先のﾌｫﾙﾀﾞｰ"),
                 FolderGroup(fsDcdb, " ローカルＤＣＤＢデータ ", "今回指定するﾌｫﾙﾀﾞｰ")});
}

QWidget* OptionsDialog::BuildThumbnailPage() {
    // The row number is the value stored in ThumbTime, not the seconds: 0 is 5 seconds, 2 is 15.
    // Reordering the rows would change the meaning of stored settings.
    static constexpr const char* kTimes[4][2] = {
        {"RdoThumb5", "5秒"}, {"RdoThumb10", "10秒"}, {"RdoThumb15", "15秒"}, {"RdoThumb20", "20秒"}};
    auto* times = new QGroupBox(Ui("録音時間"));
    auto* th = new QHBoxLayout(times);
    for (int i = 0; i < 4; ++i) {
        m_rdoThumbTime[i] = Radio(kTimes[i][0], kTimes[i][1]);
        th->addWidget(m_rdoThumbTime[i]);
    }
    m_rdoThumbTop = Radio("RdoThumbTop", "先頭から");
    m_rdoThumbMiddle = Radio("RdoThumbMiddle", "曲の途中");
    // A frame of its own keeps the position apart from the recording time; otherwise choosing one
    // would clear the other.
    auto* pos = new QGroupBox(Ui("録音位置"));
    auto* ph = new QHBoxLayout(pos);
    ph->addWidget(m_rdoThumbTop);
    ph->addWidget(m_rdoThumbMiddle);
    return Page({FolderGroup(fsRecord, " SOUNDサムネイルの保存先 ", "移動先のﾌｫﾙﾀﾞｰ"), times, pos});
}

QWidget* OptionsDialog::BuildAttachPage() {
    // ShowSettings checks the second button for AttachType 1 and the first for any other value.
    m_rdoAttachText = Radio("RdoAttachText", "通常のﾃｷｽﾄﾃﾞｰﾀとして表示する");
    m_rdoAttachLyrics = Radio("RdoAttachLyrics", "歌詞ﾃﾞｰﾀとして表示し再生中は現在位置を示す");
    m_chkAttachBmp = Check("ChkAttachBmp", "JpgまたはBmpﾌｧｲﾙがあれば優先して表示する");
    m_chkAttachAuto = Check("ChkAttachAuto", "再生時に自動で開く");
    return Page({FolderGroup(fsAttach, " Attachファイルの場所 ", "今回指定するﾌｫﾙﾀﾞｰ"),
                 Group("", {m_rdoAttachText, m_rdoAttachLyrics}), m_chkAttachBmp, m_chkAttachAuto});
}

QWidget* OptionsDialog::BuildOtherPage() {
    m_chkDefault = Check("ChkDefault", "ディスクマインドを標準のプレーヤーとする");
    m_chkStop = Check("ChkStop", "終了時に再生を止める");
    m_chkStart = Check("ChkStart", "ＣＤ挿入時に再生を開始する");
    m_chkNotify = Check("ChkNotify", "曲が変わったらデスクトップに通知する");
    m_rdoNormal = Radio("RdoNormal", "通常");
    m_rdoMini = Radio("RdoMini", "小型化");
    m_rdoTray = Radio("RdoTray", "タスクトレイ");
    auto* start = new QGroupBox(Ui("起動タイプ"));
    auto* sh = new QHBoxLayout(start);
    // Sharing one frame makes the three exclusive. ChosenSettings stores them as three separate
    // flags and relies on this for at most one being true.
    for (QRadioButton* r : {m_rdoNormal, m_rdoMini, m_rdoTray})
        sh->addWidget(r);
    return Page({m_chkDefault, m_chkStop, m_chkStart, m_chkNotify, start});
}

} // namespace dm

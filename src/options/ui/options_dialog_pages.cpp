// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the options dialog but the font page: their controls and
// layout.
#include "options/ui/options_dialog.h"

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

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QRadioButton* Radio(const char* name, const char* caption) { return Named(new QRadioButton(U(caption)), name); }
QCheckBox* Check(const char* name, const char* caption) { return Named(new QCheckBox(U(caption)), name); }

// A framed group of the given widgets, one a line.
QGroupBox* Group(const char* caption, std::initializer_list<QWidget*> widgets) {
    auto* g = new QGroupBox(U(caption));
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
    v->addStretch(1);
    return page;
}

} // namespace

QWidget* OptionsDialog::BuildConnectPage() {
    RdoDialUP = Radio("RdoDialUP", "必要に応じて自動で接続する");
    RdoNoAuto = Radio("RdoNoAuto", "ﾎﾞﾀﾝを押して接続する");
    ChkPhone = Check("ChkPhone", "１枚のﾃﾞｰﾀをGETしたら切断する");
    LstProvide = Named(new QListWidget, "LstProvide");
    LstProvide->setSelectionMode(QAbstractItemView::SingleSelection);
    LstProvide->setMaximumHeight(76);
    ChkDirect = Check("ChkDirect", "専用線にて接続する");
    EdtMail1 = Named(new QLineEdit, "EdtMail1");
    EdtMail2 = Named(new QLineEdit, "EdtMail2");
    for (QLineEdit* e : {EdtMail1, EdtMail2}) {
        // Input method off: the address is plain ASCII.
        e->setAttribute(Qt::WA_InputMethodEnabled, false);
        e->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText | Qt::ImhEmailCharactersOnly);
    }
    ChkNext = Check("ChkNext", "次回以降もこの設定にする");

    auto* connect = Group("", {RdoDialUP, RdoNoAuto, ChkPhone});
    auto* dial = new QGroupBox(U("使用するダイヤルアップ"));
    auto* dv = new QVBoxLayout(dial);
    dv->addWidget(LstProvide);
    dv->addWidget(ChkDirect);
    auto* mail = new QGroupBox(U("あなたのメールアドレス"));
    auto* mh = new QHBoxLayout(mail);
    mh->addWidget(EdtMail1, 1);
    mh->addWidget(new QLabel(QStringLiteral("@")));
    mh->addWidget(EdtMail2, 1);
    return Page({connect, dial, mail, ChkNext});
}

QWidget* OptionsDialog::BuildSearchPage() {
    RdoWesternFirst = Radio("RdoWesternFirst", "洋盤  ---> 邦盤");
    RdoJapaneseFirst = Radio("RdoJapaneseFirst", "邦盤  ---> 洋盤");
    RdoDcdbAuto = Radio("RdoDcdbAuto", "ＣＤ挿入時に自動で検索する");
    RdoDcdbOff = Radio("RdoDcdbOff", "ローカルＤＣＤＢは検索しない");
    m_musicBrainzCheck = Check("ChkMusicBrainz", "サーバーで見つからないときはMusicBrainzで検索する");
    m_musicBrainzFirstCheck = Check("ChkMusicBrainzFirst", "MusicBrainzをサーバーより先に検索する");
    m_coverArtCheck = Check("ChkCoverArt", "ジャケット画像を取得する（Cover Art Archive）");
    connect(m_musicBrainzCheck, &QCheckBox::toggled, this, [this](bool on) {
        m_musicBrainzFirstCheck->setEnabled(on);
        m_coverArtCheck->setEnabled(on);
    });
    return Page({Group("邦盤／洋盤の検索順序", {RdoWesternFirst, RdoJapaneseFirst}),
                 Group("", {RdoDcdbAuto, RdoDcdbOff}),
                 Group("MusicBrainz", {m_musicBrainzCheck, m_musicBrainzFirstCheck, m_coverArtCheck})});
}

QWidget* OptionsDialog::BuildServerPage() {
    LstServers = Named(new QListWidget, "LstServers");
    LstServersInUse = Named(new QListWidget, "LstServersInUse");
    LstServersInUse->setMaximumHeight(64);
    for (QListWidget* l : {LstServers, LstServersInUse})
        l->setSelectionMode(QAbstractItemView::NoSelection);
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addWidget(Group(" 洋盤ミラーサーバーの一覧 ", {LstServers}), 1);
    v->addWidget(Group("今回使用する洋盤サーバー", {LstServersInUse}));
    return page;
}

QWidget* OptionsDialog::FolderGroup(FolderSlot slot, const char* caption, const char* boxCaption) {
    static constexpr const char* kNames[kFolderSlots][3] = {{"LblZoshoCurrent", "EdtZosho", "BtnZosho"},
                                                            {"LblDcdbCurrent", "EdtDcdb", "BtnDcdb"},
                                                            {"LblRecordCurrent", "EdtRecord", "BtnRecord"},
                                                            {"LblAttachCurrent", "EdtAttach", "BtnAttach"}};
    LblCurrent[slot] = Named(new QLabel, kNames[slot][0]);
    LblCurrent[slot]->setTextFormat(Qt::PlainText);
    LblCurrent[slot]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LblCurrent[slot]->setFrameShape(QFrame::StyledPanel);
    LblCurrent[slot]->setMinimumWidth(240);
    EdtFolder[slot] = Named(new QLineEdit, kNames[slot][1]);
    BtnBrowse[slot] = Named(new QPushButton(U("参照")), kNames[slot][2]);
    BtnBrowse[slot]->setEnabled(bool(m_env.pickFolder));
    auto* g = new QGroupBox(U(caption));
    auto* grid = new QGridLayout(g);
    // One caption width on every folder page, so the boxes line up.
    const int captionWidth = fontMetrics().horizontalAdvance(U("今回指定するﾌｫﾙﾀﾞｰ")) + 8;
    auto* current = new QLabel(U("現在のﾌｫﾙﾀﾞｰ"));
    auto* boxLabel = new QLabel(U(boxCaption));
    for (QLabel* l : {current, boxLabel})
        l->setMinimumWidth(captionWidth);
    grid->addWidget(current, 0, 0);
    grid->addWidget(LblCurrent[slot], 0, 1, 1, 2);
    grid->addWidget(boxLabel, 1, 0);
    grid->addWidget(EdtFolder[slot], 1, 1);
    grid->addWidget(BtnBrowse[slot], 1, 2);
    grid->setColumnStretch(1, 1);
    return g;
}

QWidget* OptionsDialog::BuildFolderPage() {
    return Page({FolderGroup(fsCollection, " 蔵書録 ", "移動先のﾌｫﾙﾀﾞｰ"),
                 FolderGroup(fsDcdb, " ローカルＤＣＤＢデータ ", "今回指定するﾌｫﾙﾀﾞｰ")});
}

QWidget* OptionsDialog::BuildThumbnailPage() {
    static constexpr const char* kTimes[4][2] = {
        {"RdoThumb5", "5秒"}, {"RdoThumb10", "10秒"}, {"RdoThumb15", "15秒"}, {"RdoThumb20", "20秒"}};
    auto* times = new QGroupBox(U("録音時間"));
    auto* th = new QHBoxLayout(times);
    for (int i = 0; i < 4; ++i) {
        RdoThumbTime[i] = Radio(kTimes[i][0], kTimes[i][1]);
        th->addWidget(RdoThumbTime[i]);
    }
    RdoThumbTop = Radio("RdoThumbTop", "先頭から");
    RdoThumbMiddle = Radio("RdoThumbMiddle", "曲の途中");
    auto* pos = new QGroupBox(U("録音位置"));
    auto* ph = new QHBoxLayout(pos);
    ph->addWidget(RdoThumbTop);
    ph->addWidget(RdoThumbMiddle);
    return Page({FolderGroup(fsRecord, " SOUNDサムネイルの保存先 ", "移動先のﾌｫﾙﾀﾞｰ"), times, pos});
}

QWidget* OptionsDialog::BuildAttachPage() {
    RdoAttachText = Radio("RdoAttachText", "通常のﾃｷｽﾄﾃﾞｰﾀとして表示する");
    RdoAttachLyrics = Radio("RdoAttachLyrics", "歌詞ﾃﾞｰﾀとして表示し再生中は現在位置を示す");
    ChkAttachBmp = Check("ChkAttachBmp", "JpgまたはBmpﾌｧｲﾙがあれば優先して表示する");
    ChkAttachAuto = Check("ChkAttachAuto", "再生時に自動で開く");
    return Page({FolderGroup(fsAttach, " Attachファイルの場所 ", "今回指定するﾌｫﾙﾀﾞｰ"),
                 Group("", {RdoAttachText, RdoAttachLyrics}), ChkAttachBmp, ChkAttachAuto});
}

QWidget* OptionsDialog::BuildOtherPage() {
    ChkDefault = Check("ChkDefault", "ディスクマインドを標準のプレーヤーとする");
    ChkStop = Check("ChkStop", "終了時に再生を止める");
    ChkStart = Check("ChkStart", "ＣＤ挿入時に再生を開始する");
    RdoNormal = Radio("RdoNormal", "通常");
    RdoMini = Radio("RdoMini", "小型化");
    RdoTray = Radio("RdoTray", "タスクトレイ");
    auto* start = new QGroupBox(U("起動タイプ"));
    auto* sh = new QHBoxLayout(start);
    for (QRadioButton* r : {RdoNormal, RdoMini, RdoTray})
        sh->addWidget(r);
    return Page({ChkDefault, ChkStop, ChkStart, start});
}

} // namespace dm

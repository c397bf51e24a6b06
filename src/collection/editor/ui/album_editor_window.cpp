// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/editor/ui/album_editor_window.h"

#include "desktop/ui/qt_sjis.h"
#include "collection/editor/ui/sjis_limit_validator.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace dm {

namespace {

// Geometry of the form, in pixels.
constexpr int kLabelX = 12;
constexpr int kFieldX = 104;
constexpr int kRowH = 22;
constexpr int kStep = 28;
constexpr int kReadingW = 72;
constexpr int kButtonX = 460;
constexpr int kClientW = 576;
constexpr int kClientH = 552;
constexpr int kListH = 260;
constexpr int kTrackFieldX = 120; // after the longer label "ｻﾌﾞｱｰﾃｨｽﾄ/備考"

// Top of a form row: row 0 is at 12 and row 7 at 12 + 7 * 28 = 208. The step of 28 leaves 6 pixels
// between controls 22 high.
int RowY(int row) { return 12 + row * kStep; }

QLabel* MakeLabel(QWidget* parent, const char* text, int x, int y, int w) {
    auto* l = new QLabel(Ui(text), parent);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(x, y, w, kRowH);
    return l;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, Field c, int x, int y, int w) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, y, w, kRowH);
    // The limit is read once, when the control is made. The validator is a child of the edit and
    // is deleted with it.
    e->setValidator(new SjisLimitValidator(InputLimit(c), e));
    return e;
}

QComboBox* MakeCombo(QWidget* parent, const char* name, Field c, int x, int y, int w, bool editable) {
    auto* b = new QComboBox(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, kRowH);
    b->setEditable(editable);
    // Without this, Enter in an editable combo would add the typed text to the list, which should
    // hold only what FillCombo() put there.
    b->setInsertPolicy(QComboBox::NoInsert);
    b->setMaxVisibleItems(16);
    if (editable) {
        // A combo has a line edit only while it is editable, so this has to follow setEditable().
        b->lineEdit()->setValidator(new SjisLimitValidator(InputLimit(c), b->lineEdit()));
        b->setCompleter(nullptr); // the text is what was typed or picked
    }
    return b;
}

// Alt and Ctrl combinations count as Other, so that Alt+Down, which opens a drop-down list, is not
// taken for a plain Down. Shift is not looked at: Shift+Enter is still Enter.
EditorKey KeyOf(const QKeyEvent* k) {
    if (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
        return EditorKey::Other;
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return EditorKey::Enter;
    case Qt::Key_Down: return EditorKey::Down;
    case Qt::Key_Up: return EditorKey::Up;
    default: return EditorKey::Other;
    }
}

} // namespace

// m_showHelp is copied out of `env` before `env` is moved into m_logic. That order comes from the
// declaration order of the members in the class, so swapping them there would copy from a
// moved-from object.
AlbumEditorWindow::AlbumEditorWindow(EditorEnv env, QWidget* parent)
    : QWidget(parent, Qt::Window), m_showHelp(env.showHelp), m_logic(std::move(env)) {
    setObjectName(QStringLiteral("FrmInsert"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Build() has to run first: the control pointers have no initial value, and ConnectEdits()
    // uses them through Control().
    Build();
    ConnectEdits();
}

AlbumEditorWindow::~AlbumEditorWindow() = default;

void AlbumEditorWindow::Build() {
    // Controls are placed at absolute positions without a layout, so the window must not be
    // resized.
    setFixedSize(kClientW, kClientH);

    MakeLabel(this, "アルバム名", kLabelX, RowY(0), 88);
    m_titleEdit = MakeEdit(this, "EdtAlbum", Field::Title, kFieldX, RowY(0), 228);
    m_readingLabels[0] = MakeLabel(this, "読み", kFieldX + 236, RowY(0), 28);
    m_titleReadingEdit = MakeEdit(this, "EdtAlbumY", Field::TitleReading, kFieldX + 264, RowY(0), kReadingW);

    MakeLabel(this, "アーティスト", kLabelX, RowY(1), 88);
    m_artistCombo = MakeCombo(this, "CboArtist", Field::Artist, kFieldX, RowY(1), 228, true);
    m_readingLabels[1] = MakeLabel(this, "読み", kFieldX + 236, RowY(1), 28);
    m_artistReadingEdit = MakeEdit(this, "EdtArtistY", Field::ArtistReading, kFieldX + 264, RowY(1), kReadingW);

    MakeLabel(this, "カテゴリー", kLabelX, RowY(2), 88);
    m_categoryCombo = MakeCombo(this, "CboCategory", Field::Category, kFieldX, RowY(2), 150, false);
    MakeLabel(this, "リリース年", kFieldX + 168, RowY(2), 72);
    m_yearEdit = MakeEdit(this, "EdtYear", Field::ReleaseYear, kFieldX + 264, RowY(2), kReadingW);

    MakeLabel(this, "ありか", kLabelX, RowY(3), 88);
    m_locationCombo = MakeCombo(this, "CboKeep", Field::Location, kFieldX, RowY(3), 228, true);
    MakeLabel(this, "発売元", kLabelX, RowY(4), 88);
    m_labelEdit = MakeEdit(this, "EdtProduct", Field::Label, kFieldX, RowY(4), 228);
    MakeLabel(this, "備考", kLabelX, RowY(5), 88);
    m_commentEdit = MakeEdit(this, "EdtComment", Field::Remarks, kFieldX, RowY(5), 336);
    MakeLabel(this, "関連URL", kLabelX, RowY(6), 88);
    m_lblHttp = MakeLabel(this, "http://", kFieldX, RowY(6), 44);
    m_urlEdit = MakeEdit(this, "EdtUrl", Field::Url, kFieldX + 44, RowY(6), 292);

    m_storeButton = new QPushButton(Ui("登録"), this);
    m_storeButton->setObjectName(QStringLiteral("BtnAdd"));
    m_storeButton->setGeometry(kButtonX, RowY(0), 104, 30);
    m_sendButton = new QPushButton(Ui("送信＆登録"), this);
    m_sendButton->setObjectName(QStringLiteral("BtnSend"));
    m_sendButton->setProperty("tag", 1);
    m_sendButton->setGeometry(kButtonX, RowY(0) + 38, 104, 30);
    m_cancelButton = new QPushButton(Ui("閉じる"), this);
    m_cancelButton->setObjectName(QStringLiteral("BtnCancel"));
    m_cancelButton->setGeometry(kButtonX, RowY(0) + 76, 104, 30);
    for (QPushButton* b : {m_storeButton, m_sendButton, m_cancelButton}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    m_trackList = new QTreeWidget(this);
    m_trackList->setObjectName(QStringLiteral("LsvInsert"));
    m_trackList->setGeometry(kLabelX, RowY(7) + 6, kClientW - 2 * kLabelX, kListH);
    m_trackList->setColumnCount(4);
    m_trackList->setHeaderLabels({Ui("曲名"), Ui("Tr"), Ui("長さ"), Ui("ｻﾌﾞｱｰﾃｨｽﾄ/備考")});
    m_trackList->setRootIsDecorated(false);
    m_trackList->setUniformRowHeights(true);
    m_trackList->setItemsExpandable(false);
    m_trackList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_trackList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_trackList->setFocusPolicy(Qt::NoFocus); // no keyboard navigation in the list
    m_trackList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_trackList->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_trackList->setContextMenuPolicy(Qt::CustomContextMenu);
    m_trackList->header()->setSectionsMovable(false);
    m_trackList->header()->setStretchLastSection(true);
    m_trackList->setColumnWidth(0, 230);
    m_trackList->setColumnWidth(1, 36);
    m_trackList->setColumnWidth(2, 64);
    // Mouse events of an item view arrive at its viewport, so a filter on the list itself would
    // not see the presses.
    m_trackList->viewport()->installEventFilter(this);

    m_rowMenu = new QMenu(this);
    m_rowMenu->setObjectName(QStringLiteral("PopMenu"));
    m_moveUpAction = m_rowMenu->addAction(Ui("上へ移動"));
    m_moveUpAction->setObjectName(QStringLiteral("PopUp"));
    m_moveDownAction = m_rowMenu->addAction(Ui("下へ移動"));
    m_moveDownAction->setObjectName(QStringLiteral("PopDown"));
    m_moveDownAction->setData(1);

    // Below the list: 208 + 6 + 260 + 10 = 484. The second track row then starts at 512 and ends
    // at 534, inside the client height of 552.
    const int trackY = RowY(7) + 6 + kListH + 10;
    MakeLabel(this, "曲名", kLabelX, trackY, 104);
    m_trackTitleEdit =
        MakeEdit(this, "EdtTitle", Field::TrackTitle, kTrackFieldX, trackY, kClientW - kTrackFieldX - kLabelX);
    MakeLabel(this, "ｻﾌﾞｱｰﾃｨｽﾄ/備考", kLabelX, trackY + kStep, 104);
    m_subArtistEdit = MakeEdit(this, "EdtSubArtist", Field::SubArtist, kTrackFieldX, trackY + kStep,
                               kClientW - kTrackFieldX - kLabelX);

    // Each call puts its second widget right after its first, so the chain works only when the
    // pairs are set in this order. The track list takes no focus and is left out.
    setTabOrder(m_titleEdit, m_titleReadingEdit);
    setTabOrder(m_titleReadingEdit, m_artistCombo);
    setTabOrder(m_artistCombo, m_artistReadingEdit);
    setTabOrder(m_artistReadingEdit, m_categoryCombo);
    setTabOrder(m_categoryCombo, m_yearEdit);
    setTabOrder(m_yearEdit, m_locationCombo);
    setTabOrder(m_locationCombo, m_labelEdit);
    setTabOrder(m_labelEdit, m_commentEdit);
    setTabOrder(m_commentEdit, m_urlEdit);
    setTabOrder(m_urlEdit, m_trackTitleEdit);
    setTabOrder(m_trackTitleEdit, m_subArtistEdit);
    setTabOrder(m_subArtistEdit, m_storeButton);
    setTabOrder(m_storeButton, m_sendButton);
    setTabOrder(m_sendButton, m_cancelButton);
}

// Gives the combo itself, not its inner line edit, and null for a field without a control.
// FieldOf(), ConnectEdits() and the sync code all rely on this mapping, so a new text field needs
// a case here.
QWidget* AlbumEditorWindow::Control(Field c) const {
    switch (c) {
    case Field::Title: return m_titleEdit;
    case Field::TitleReading: return m_titleReadingEdit;
    case Field::Artist: return m_artistCombo;
    case Field::ArtistReading: return m_artistReadingEdit;
    case Field::Category: return m_categoryCombo;
    case Field::ReleaseYear: return m_yearEdit;
    case Field::Location: return m_locationCombo;
    case Field::Label: return m_labelEdit;
    case Field::Remarks: return m_commentEdit;
    case Field::Url: return m_urlEdit;
    case Field::TrackTitle: return m_trackTitleEdit;
    case Field::SubArtist: return m_subArtistEdit;
    case Field::TrackList: return m_trackList;
    default: return nullptr;
    }
}

// The inverse of Control(), with one addition: the inner line edits of the two editable combos
// count as their combo's field. Any other object, the list's viewport included, gives None.
Field AlbumEditorWindow::FieldOf(QObject* o) const {
    if (o == m_artistCombo->lineEdit())
        return Field::Artist;
    if (o == m_locationCombo->lineEdit())
        return Field::Location;
    for (int i = 0; i < kTextFieldCount; ++i) {
        if (Control(Field(i)) == o)
            return Field(i);
    }
    return Field::None;
}

void AlbumEditorWindow::ConnectEdits() {
    // Relies on the fields below kTextFieldCount each having a control, since `w` is used without
    // a null check.
    for (int i = 0; i < kTextFieldCount; ++i) {
        const Field c = Field(i);
        QWidget* w = Control(c);
        w->installEventFilter(this);
        QLineEdit* edit = qobject_cast<QLineEdit*>(w);
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            edit = combo->lineEdit();
            // The combo and its line edit are both watched, so a key seen at either one is handled
            // for the same field.
            if (edit)
                edit->installEventFilter(this);
        }
        // A combo that is not editable has no line edit; its choices arrive through activated()
        // instead.
        if (edit) {
            // textEdited() reports only what the user changes, not setText(), so the texts written
            // by Sync() do not come back here as input.
            connect(edit, &QLineEdit::textEdited, this, [this, c](const QString& text) {
                if (m_syncing)
                    return;
                m_logic.SetText(c, ToSjis(text));
                Sync();
            });
        }
    }
    // activated() fires for a user's choice, even of the item already current, and not for the
    // setCurrentIndex() calls made by Sync().
    connect(m_categoryCombo, &QComboBox::activated, this, [this](int index) {
        m_logic.SelectCategory(index);
        Sync();
    });
    connect(m_artistCombo, &QComboBox::activated, this, [this](int index) {
        m_logic.PickArtist(index);
        Sync();
    });
    connect(m_locationCombo, &QComboBox::activated, this, [this](int index) {
        // Takes the editor's own Shift-JIS string for the item, which avoids converting the
        // displayed text back. An index outside the list changes nothing, and Sync() then restores
        // the display.
        if (index >= 0 && index < int(m_logic.KeepItems().size()))
            m_logic.SetText(Field::Location, m_logic.KeepItems()[std::size_t(index)]);
        Sync();
    });
    // A scroll area reports this position in viewport coordinates, hence the viewport's
    // mapToGlobal(). The menu actions pass only a direction; which row moves is up to the editor's
    // state.
    connect(m_trackList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_rowMenu->popup(m_trackList->viewport()->mapToGlobal(pos)); });
    connect(m_moveUpAction, &QAction::triggered, this, [this] {
        m_logic.MoveTitle(-1);
        Sync();
    });
    connect(m_moveDownAction, &QAction::triggered, this, [this] {
        m_logic.MoveTitle(+1);
        Sync();
    });
    connect(m_storeButton, &QPushButton::clicked, this, [this] { SaveAndMaybeClose(false); });
    connect(m_sendButton, &QPushButton::clicked, this, [this] { SaveAndMaybeClose(true); });
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
}

// The window is still hidden here, so this Sync() fills the controls but cannot move the focus.
// showEvent() syncs again once the window is visible.
void AlbumEditorWindow::LoadFromPlayer(EditorMode mode) {
    m_logic.LoadFromPlayer(mode);
    ApplyLayout();
    Sync();
}

bool AlbumEditorWindow::LoadStored(uint32_t discId, const std::string& fileName, const SuggestionSource& lists) {
    // On failure the widgets are left unfilled, and the caller disposes of the window.
    if (!m_logic.LoadStored(discId, fileName, lists))
        return false;
    ApplyLayout();
    Sync();
    return true;
}

bool AlbumEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_trackList->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_trackList->indexAt(m->position().toPoint());
        // A press on the empty area below the rows is passed on as row -1. The second argument
        // tells the left button from the others.
        m_logic.ListPressed(index.isValid() ? index.row() : -1, m->button() == Qt::LeftButton);
        Sync();
        return true; // the selection follows the editor, not the list's own handling
    }
    // Qt sends this in place of the second press of a quick pair. Swallowing it keeps the list
    // from acting on its own; the editor hears only of the first press.
    if (watched == m_trackList->viewport() && event->type() == QEvent::MouseButtonDblClick)
        return true;
    if (event->type() == QEvent::KeyPress) {
        const Field c = FieldOf(watched);
        // Tested before KeyDown(), so keys from objects that belong to no field get the default
        // treatment.
        if (c == Field::None)
            return QWidget::eventFilter(watched, event);
        const auto* k = static_cast<QKeyEvent*>(event);
        if (auto* combo = qobject_cast<QComboBox*>(Control(c)); combo && combo->view()->isVisible())
            return false; // the open drop-down list takes its keys
        // A key the editor consumes must not reach the control as well, or it would act twice.
        // Other keys go on to the control, and typed text then comes back through textEdited().
        const bool consumed = m_logic.KeyDown(c, KeyOf(k));
        if (consumed) {
            Sync();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// F1 (not taken by any control) shows the help of the window's topic.
void AlbumEditorWindow::keyPressEvent(QKeyEvent* event) {
    // Needs F1 without modifiers and a help callback; otherwise the key goes on to the base class.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && m_showHelp) {
        m_showHelp(m_logic.HelpTopic());
        return;
    }
    QWidget::keyPressEvent(event);
}

void AlbumEditorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events come again whenever a hidden window is shown, but Shown() must reach the editor
    // only once. The window already counts as visible here, so the Sync() that follows can set the
    // focus.
    if (!m_shown) {
        m_shown = true;
        m_logic.Shown();
        Sync();
    }
}

void AlbumEditorWindow::SaveAndMaybeClose(bool sending) {
    if (m_logic.Save(sending) == SaveOutcome::Close) {
        // Set before close(), which runs closeEvent() at once and would otherwise ask the editor
        // again through RequestClose().
        m_closingAfterSave = true;
        close();
        return;
    }
    // The window stays open, so anything Save() changed in the editor has to be shown.
    Sync();
}

void AlbumEditorWindow::closeEvent(QCloseEvent* event) {
    // With the mark set, RequestClose() is not called at all. Ignoring the event makes close()
    // return false, which is how AlbumEditorSlot::Close() learns that the window stayed open.
    if (!m_closingAfterSave && !m_logic.RequestClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // Sent while the window still exists: WA_DeleteOnClose deletes it later, from the event loop.
    // The slot clears its open flag on this signal.
    emit Closed();
}

} // namespace dm

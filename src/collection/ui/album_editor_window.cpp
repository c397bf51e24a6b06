/*
 * Builds the album editor form at fixed pixel positions and passes what the user does on to
 * AlbumEditor. The constructor creates the widgets first and connects them second, because
 * connectEdits walks the finished controls. Text edits, combo picks, list presses and keys the
 * editor consumes change m_logic, and sync() then writes its state back into the widgets. Ctl
 * values tie both sides together: control() maps one to its widget, ctlOf() maps a watched object
 * back. Saving, discarding and closing meet in m_closingAfterSave, which lets closeEvent skip the
 * editor's question.
 */
#include "collection/ui/album_editor_window.h"

#include "collection/ui/qt_sjis.h"
#include "collection/ui/sjis_limit_validator.h"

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
// The reading fields start at kFieldX + 264 and so end at 104 + 264 + 72 = 440, 20 pixels left of
// the buttons at kButtonX. Widening them means moving the buttons too.
constexpr int kReadingW = 72;
constexpr int kButtonX = 460;
constexpr int kClientW = 576;
// Must hold the last track field: it starts at 512 (RowY(7) + 6 + kListH + 10 + kStep) and ends at
// 534, which leaves 18 pixels below it.
constexpr int kClientH = 552;
constexpr int kListH = 260;
constexpr int kTrackFieldX = 120; // after the longer label "ｻﾌﾞｱｰﾃｨｽﾄ/備考"

// Row 0 lies at 12 and row 7, where the list begins, at 12 + 7 * 28 = 208. A step of 28 leaves 6
// pixels between controls of height kRowH.
int RowY(int row) { return 12 + row * kStep; }

// The text is fixed to plain format so that Qt does not look for markup in it. The parent owns the
// label, so callers keep the pointer just when they change the label later.
QLabel* MakeLabel(QWidget* parent, const char* text, int x, int y, int w) {
    auto* l = new QLabel(Ui(text), parent);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(x, y, w, kRowH);
    return l;
}

// The length limit belongs to the control, not to the call: InputLimit(c) gives it and the
// validator enforces it while typing. The validator is a child of the edit and is deleted with it.
QLineEdit* MakeEdit(QWidget* parent, const char* name, Ctl c, int x, int y, int w) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, y, w, kRowH);
    e->setValidator(new SjisLimitValidator(InputLimit(c), e));
    return e;
}

// An editable box gets the same input limit as a plain edit, placed on its inner line edit. That
// line edit exists only after setEditable(true), so the validator has to come later.
QComboBox* MakeCombo(QWidget* parent, const char* name, Ctl c, int x, int y, int w, bool editable) {
    auto* b = new QComboBox(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, kRowH);
    b->setEditable(editable);
    // Without this, Enter in an editable box would add the typed text to the drop-down list, which
    // is meant to mirror the editor's items.
    b->setInsertPolicy(QComboBox::NoInsert);
    b->setMaxVisibleItems(16);
    if (editable) {
        b->lineEdit()->setValidator(new SjisLimitValidator(InputLimit(c), b->lineEdit()));
        b->setCompleter(nullptr); // the text is what was typed or picked
    }
    return b;
}

// Reduces a Qt key to what the editor tells apart. The keypad's Enter counts as Return, and Shift
// is not looked at. With Alt or Ctrl held the key is Other, so Alt+Down, for example, is not taken
// for a plain Down.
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

// env.showHelp is copied before env is moved into m_logic. This depends on m_showHelp being
// declared ahead of m_logic in the class, since members are initialised in declaration order;
// swapping them would copy from a moved-from env.
AlbumEditorWindow::AlbumEditorWindow(EditorEnv env, QWidget* parent)
    : QWidget(parent, Qt::Window), m_showHelp(env.showHelp), m_logic(std::move(env)) {
    setObjectName(QStringLiteral("FrmInsert"));
    // An accepted close deletes the window, so a pointer kept elsewhere must be dropped when
    // Closed() arrives.
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    connectEdits();
}

AlbumEditorWindow::~AlbumEditorWindow() = default;

// Gives the public control pointers their values; until it has run they are uninitialised. It runs
// once, from the constructor, and the widgets become children of this window, which deletes them.
void AlbumEditorWindow::build() {
    // The controls have absolute positions and no layout, so a resized window would not rearrange
    // them.
    setFixedSize(kClientW, kClientH);

    MakeLabel(this, "アルバム名", kLabelX, RowY(0), 88);
    EdtAlbum = MakeEdit(this, "EdtAlbum", Ctl::EdtAlbum, kFieldX, RowY(0), 228);
    // Kept in a member, unlike the plain captions, because applyLayout hides the two reading
    // labels together with their fields.
    m_readingLabels[0] = MakeLabel(this, "読み", kFieldX + 236, RowY(0), 28);
    EdtAlbumY = MakeEdit(this, "EdtAlbumY", Ctl::EdtAlbumY, kFieldX + 264, RowY(0), kReadingW);

    MakeLabel(this, "アーティスト", kLabelX, RowY(1), 88);
    CboArtist = MakeCombo(this, "CboArtist", Ctl::CboArtist, kFieldX, RowY(1), 228, true);
    m_readingLabels[1] = MakeLabel(this, "読み", kFieldX + 236, RowY(1), 28);
    EdtArtistY = MakeEdit(this, "EdtArtistY", Ctl::EdtArtistY, kFieldX + 264, RowY(1), kReadingW);

    MakeLabel(this, "カテゴリー", kLabelX, RowY(2), 88);
    CboCategory = MakeCombo(this, "CboCategory", Ctl::CboCategory, kFieldX, RowY(2), 150, false);
    MakeLabel(this, "リリース年", kFieldX + 168, RowY(2), 72);
    EdtYear = MakeEdit(this, "EdtYear", Ctl::EdtYear, kFieldX + 264, RowY(2), kReadingW);

    MakeLabel(this, "ありか", kLabelX, RowY(3), 88);
    CboKeep = MakeCombo(this, "CboKeep", Ctl::CboKeep, kFieldX, RowY(3), 228, true);
    MakeLabel(this, "発売元", kLabelX, RowY(4), 88);
    EdtProduct = MakeEdit(this, "EdtProduct", Ctl::EdtProduct, kFieldX, RowY(4), 228);
    MakeLabel(this, "備考", kLabelX, RowY(5), 88);
    EdtComment = MakeEdit(this, "EdtComment", Ctl::EdtComment, kFieldX, RowY(5), 336);
    MakeLabel(this, "関連URL", kLabelX, RowY(6), 88);
    m_lblHttp = MakeLabel(this, "http://", kFieldX, RowY(6), 44);
    EdtUrl = MakeEdit(this, "EdtUrl", Ctl::EdtUrl, kFieldX + 44, RowY(6), 292);

    BtnAdd = new QPushButton(Ui("登録"), this);
    BtnAdd->setObjectName(QStringLiteral("BtnAdd"));
    BtnAdd->setGeometry(kButtonX, RowY(0), 104, 30);
    BtnSend = new QPushButton(Ui("送信＆登録"), this);
    BtnSend->setObjectName(QStringLiteral("BtnSend"));
    BtnSend->setProperty("tag", 1);
    BtnSend->setGeometry(kButtonX, RowY(0) + 38, 104, 30);
    BtnCancel = new QPushButton(Ui("閉じる"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->setGeometry(kButtonX, RowY(0) + 76, 104, 30);
    for (QPushButton* b : {BtnAdd, BtnSend, BtnCancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    LsvInsert = new QTreeWidget(this);
    LsvInsert->setObjectName(QStringLiteral("LsvInsert"));
    LsvInsert->setGeometry(kLabelX, RowY(7) + 6, kClientW - 2 * kLabelX, kListH);
    LsvInsert->setColumnCount(4);
    LsvInsert->setHeaderLabels({Ui("曲名"), Ui("Tr"), Ui("長さ"), Ui("ｻﾌﾞｱｰﾃｨｽﾄ/備考")});
    LsvInsert->setRootIsDecorated(false);
    LsvInsert->setUniformRowHeights(true);
    LsvInsert->setItemsExpandable(false);
    LsvInsert->setSelectionMode(QAbstractItemView::SingleSelection);
    LsvInsert->setSelectionBehavior(QAbstractItemView::SelectRows);
    LsvInsert->setFocusPolicy(Qt::NoFocus); // no keyboard navigation in the list
    LsvInsert->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LsvInsert->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Makes a context menu request arrive as the signal that opens PopMenu.
    LsvInsert->setContextMenuPolicy(Qt::CustomContextMenu);
    LsvInsert->header()->setSectionsMovable(false);
    LsvInsert->header()->setStretchLastSection(true);
    LsvInsert->setColumnWidth(0, 230);
    LsvInsert->setColumnWidth(1, 36);
    LsvInsert->setColumnWidth(2, 64);
    // Mouse events of a scrolling view go to its viewport, so a filter on the list itself would
    // not see the presses that eventFilter handles.
    LsvInsert->viewport()->installEventFilter(this);

    PopMenu = new QMenu(this);
    PopUp = PopMenu->addAction(Ui("上へ移動"));
    PopUp->setObjectName(QStringLiteral("PopUp"));
    PopDown = PopMenu->addAction(Ui("下へ移動"));
    PopDown->setObjectName(QStringLiteral("PopDown"));
    PopDown->setData(1);

    // The track fields follow the list: 208 + 6 + 260 + 10 = 484. Their width, 576 - 120 - 12 =
    // 444, ends them at 564, level with the right edge of the list.
    const int trackY = RowY(7) + 6 + kListH + 10;
    MakeLabel(this, "曲名", kLabelX, trackY, 104);
    EdtTitle = MakeEdit(this, "EdtTitle", Ctl::EdtTitle, kTrackFieldX, trackY, kClientW - kTrackFieldX - kLabelX);
    MakeLabel(this, "ｻﾌﾞｱｰﾃｨｽﾄ/備考", kLabelX, trackY + kStep, 104);
    EdtSubArtist = MakeEdit(this, "EdtSubArtist", Ctl::EdtSubArtist, kTrackFieldX, trackY + kStep,
                            kClientW - kTrackFieldX - kLabelX);

    // Each call places its second widget right after its first, so the calls have to run in chain
    // order. The list is left out because it takes no focus.
    setTabOrder(EdtAlbum, EdtAlbumY);
    setTabOrder(EdtAlbumY, CboArtist);
    setTabOrder(CboArtist, EdtArtistY);
    setTabOrder(EdtArtistY, CboCategory);
    setTabOrder(CboCategory, EdtYear);
    setTabOrder(EdtYear, CboKeep);
    setTabOrder(CboKeep, EdtProduct);
    setTabOrder(EdtProduct, EdtComment);
    setTabOrder(EdtComment, EdtUrl);
    setTabOrder(EdtUrl, EdtTitle);
    setTabOrder(EdtTitle, EdtSubArtist);
    setTabOrder(EdtSubArtist, BtnAdd);
    setTabOrder(BtnAdd, BtnSend);
    setTabOrder(BtnSend, BtnCancel);
}

// Gives nullptr for Ctl::None and for any other value without a widget here, so callers that may
// hold such a value, like applyFocus, must test the result.
QWidget* AlbumEditorWindow::control(Ctl c) const {
    switch (c) {
    case Ctl::EdtAlbum: return EdtAlbum;
    case Ctl::EdtAlbumY: return EdtAlbumY;
    case Ctl::CboArtist: return CboArtist;
    case Ctl::EdtArtistY: return EdtArtistY;
    case Ctl::CboCategory: return CboCategory;
    case Ctl::EdtYear: return EdtYear;
    case Ctl::CboKeep: return CboKeep;
    case Ctl::EdtProduct: return EdtProduct;
    case Ctl::EdtComment: return EdtComment;
    case Ctl::EdtUrl: return EdtUrl;
    case Ctl::EdtTitle: return EdtTitle;
    case Ctl::EdtSubArtist: return EdtSubArtist;
    case Ctl::LsvInsert: return LsvInsert;
    default: return nullptr;
    }
}

// The inverse of control() for watched objects. The inner line edits of the two editable combo
// boxes are objects of their own that control() does not return, so they are compared first and
// count as their box. The list and its viewport give Ctl::None.
Ctl AlbumEditorWindow::ctlOf(QObject* o) const {
    if (o == CboArtist->lineEdit())
        return Ctl::CboArtist;
    if (o == CboKeep->lineEdit())
        return Ctl::CboKeep;
    // Relies on the text controls holding the Ctl values 0 to kTextCtlCount - 1 without a gap.
    for (int i = 0; i < kTextCtlCount; ++i) {
        if (control(Ctl(i)) == o)
            return Ctl(i);
    }
    return Ctl::None;
}

// Runs after build(), since it uses the widgets without null checks. That also means control()
// must know every Ctl below kTextCtlCount.
void AlbumEditorWindow::connectEdits() {
    for (int i = 0; i < kTextCtlCount; ++i) {
        const Ctl c = Ctl(i);
        QWidget* w = control(c);
        w->installEventFilter(this);
        QLineEdit* edit = qobject_cast<QLineEdit*>(w);
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // A box that is not editable has no line edit, so edit becomes null here and the box
            // gets no text connection. For an editable box both objects are watched, and ctlOf
            // gives the same Ctl for either.
            edit = combo->lineEdit();
            if (edit)
                edit->installEventFilter(this);
        }
        if (edit) {
            // textEdited reports the user's changes and not setText, so showing the editor's state
            // does not come back as input. c is captured by value because it ends with the loop
            // pass.
            connect(edit, &QLineEdit::textEdited, this, [this, c](const QString& text) {
                if (m_syncing)
                    return;
                m_logic.SetText(c, FromQ(text));
                sync();
            });
        }
    }
    // activated, unlike currentIndexChanged, is sent for a choice by the user and not for
    // setCurrentIndex, so sync() can set the index without starting this handler.
    connect(CboCategory, &QComboBox::activated, this, [this](int index) {
        m_logic.SelectCategory(index);
        sync();
    });
    // An artist is passed on as an index, not as text, so the editor knows which list entry was
    // picked.
    connect(CboArtist, &QComboBox::activated, this, [this](int index) {
        m_logic.PickArtist(index);
        sync();
    });
    // Here the picked entry is handed over as plain text. The index is checked against the
    // editor's current list, which is the one being read.
    connect(CboKeep, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < int(m_logic.KeepItems().size()))
            m_logic.SetText(Ctl::CboKeep, m_logic.KeepItems()[std::size_t(index)]);
        sync();
    });
    connect(LsvInsert, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopMenu->popup(LsvInsert->viewport()->mapToGlobal(pos)); });
    // The two menu entries differ in the step alone: -1 moves the title up, +1 moves it down.
    // sync() then redraws the rows and the selection.
    connect(PopUp, &QAction::triggered, this, [this] {
        m_logic.MoveTitle(-1);
        sync();
    });
    connect(PopDown, &QAction::triggered, this, [this] {
        m_logic.MoveTitle(+1);
        sync();
    });
    connect(BtnAdd, &QPushButton::clicked, this, [this] { saveAndMaybeClose(false); });
    connect(BtnSend, &QPushButton::clicked, this, [this] { saveAndMaybeClose(true); });
    // Goes through closeEvent like the window's own close button, so the editor is asked in both
    // cases.
    connect(BtnCancel, &QPushButton::clicked, this, &QWidget::close);
}

// applyLayout has to come after the load, because widths, hidden reading fields, input modes and
// caption are read from the loaded state.
void AlbumEditorWindow::LoadFromPlayer(EditorMode mode) {
    m_logic.LoadFromPlayer(mode);
    applyLayout();
    sync();
}

bool AlbumEditorWindow::LoadStored(uint32_t discId, const std::string& fileName, const SuggestionSource& lists) {
    // On failure the widgets are not refreshed and the caller gets false, so it can decide not to
    // show the window.
    if (!m_logic.LoadStored(discId, fileName, lists))
        return false;
    applyLayout();
    sync();
    return true;
}

// Returning true ends the event here; anything else goes on to the watched widget. Presses in the
// list and keys in the text controls are offered to the editor first.
bool AlbumEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LsvInsert->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(event);
        const QModelIndex index = LsvInsert->indexAt(m->position().toPoint());
        // A press below the last row is reported as row -1. The button is passed as well, so the
        // editor can tell a left press from the right press that precedes the context menu.
        m_logic.ListPressed(index.isValid() ? index.row() : -1, m->button() == Qt::LeftButton);
        sync();
        return true; // the selection follows the editor, not the list's own handling
    }
    // The second press of a quick pair arrives as a double click, not as a press. It is dropped,
    // so the list does not select or activate by itself and ListPressed is not called for it.
    if (watched == LsvInsert->viewport() && event->type() == QEvent::MouseButtonDblClick)
        return true;
    if (event->type() == QEvent::KeyPress) {
        const Ctl c = ctlOf(watched);
        if (c == Ctl::None)
            return QWidget::eventFilter(watched, event);
        const auto* k = static_cast<QKeyEvent*>(event);
        if (auto* combo = qobject_cast<QComboBox*>(control(c)); combo && combo->view()->isVisible())
            return false; // the open drop-down list takes its keys
        // A key the editor does not consume falls through to the widget, which is how ordinary
        // typing reaches the field and comes back through textEdited.
        const bool consumed = m_logic.KeyDown(c, KeyOf(k));
        if (consumed) {
            sync();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// F1 (not taken by any control) shows the help of the window's topic.
void AlbumEditorWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && m_showHelp) {
        m_showHelp(m_logic.HelpTopic());
        return;
    }
    QWidget::keyPressEvent(event);
}

void AlbumEditorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A show event can come more than once, for example after hide() and show(), but Shown() must
    // run for the first one alone. The window already counts as visible here, so the sync() below
    // can set the focus.
    if (!m_shown) {
        m_shown = true;
        m_logic.Shown();
        sync();
    }
}

void AlbumEditorWindow::saveAndMaybeClose(bool sending) {
    if (m_logic.Save(sending) == SaveOutcome::Close) {
        // Must be set before close(), which calls closeEvent at once; otherwise the editor would
        // be asked about closing right after a successful save.
        m_closingAfterSave = true;
        close();
        return;
    }
    // The window stays open, so whatever Save changed in the editor, such as the focus it asks
    // for, has to be shown.
    sync();
}

void AlbumEditorWindow::closeEvent(QCloseEvent* event) {
    // RequestClose() is not called when the flag is set, whether by a save or by DiscardChanges().
    // Ignoring the event keeps the window open and also keeps it from being deleted.
    if (!m_closingAfterSave && !m_logic.RequestClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // Sent while the window still exists; the deletion follows after this handler has returned.
    emit Closed();
}

} // namespace dm

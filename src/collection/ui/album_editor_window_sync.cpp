// Showing the editor's state in the widgets.
#include "collection/ui/album_editor_window.h"
#include "collection/ui/qt_sjis.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace dm {

namespace {

// Rows are 17 pixels high: scrolling a row into view moves the list by
// whole rows of that height.
constexpr int kListRowHeight = 17;

QStringList ToList(const std::vector<std::string>& items) {
    QStringList out;
    out.reserve(qsizetype(items.size()));
    for (const std::string& s : items)
        out.push_back(ToQ(s));
    return out;
}

// Rebuilds the list only if an entry or the order differs, because sync() comes here after each
// keystroke. clear() also empties the text of an editable box, so that text is saved and put back.
// A box that is not editable loses its index instead, and the caller sets it again.
void FillCombo(QComboBox* combo, const std::vector<std::string>& items) {
    const QStringList wanted = ToList(items);
    QStringList have;
    for (int i = 0; i < combo->count(); ++i)
        have.push_back(combo->itemText(i));
    if (have == wanted)
        return;
    const QString text = combo->isEditable() ? combo->currentText() : QString();
    combo->clear();
    combo->addItems(wanted);
    if (combo->isEditable())
        combo->setEditText(text);
}

// setText moves the cursor to the end, even for an equal text. Since sync() runs while the user
// types, writing without the comparison would throw the cursor out of the middle of a word.
void SetEditText(QLineEdit* edit, const std::string& sjis) {
    const QString text = ToQ(sjis);
    if (edit->text() != text)
        edit->setText(text);
}

void ApplyInputMode(QWidget* w, ImeMode mode) {
    QWidget* target = w;
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
        target = combo->lineEdit();
    // For an editable box both the box and its inner line edit are set. For any other widget
    // target is w itself and the second pass repeats the same values without effect.
    for (QWidget* t : {w, target}) {
        // Qt knows no hint for half-width katakana: the reading fields keep
        // the input method on and the user picks half-width kana in it.
        t->setAttribute(Qt::WA_InputMethodEnabled, mode != ImeMode::Off);
        t->setInputMethodHints(mode == ImeMode::Off ? Qt::ImhLatinOnly : Qt::ImhNone);
    }
}

} // namespace

// Applies what depends on the loaded album rather than on single edits, so it runs after a load
// and not from sync().
void AlbumEditorWindow::applyLayout() {
    const bool western = m_logic.IsWestern();
    EdtAlbum->resize(m_logic.NameWidth(), EdtAlbum->height());
    CboArtist->resize(m_logic.NameWidth(), CboArtist->height());
    // Western albums have no reading fields; labels and edits are hidden in pairs so that no
    // caption is left alone.
    for (QWidget* w : {static_cast<QWidget*>(m_readingLabels[0]), static_cast<QWidget*>(m_readingLabels[1]),
                       static_cast<QWidget*>(EdtAlbumY), static_cast<QWidget*>(EdtArtistY)})
        w->setVisible(!western);
    for (int i = 0; i < kTextCtlCount; ++i)
        ApplyInputMode(control(Ctl(i)), m_logic.InputMode(Ctl(i)));
    setWindowTitle(ToQ(m_logic.Caption()));
    setProperty("helpTopic", m_logic.HelpTopic());
}

// Writes the whole editor state into the widgets and can be called after any change, since
// unchanged texts and lists are left alone. m_syncing is set meanwhile so that a text signal
// raised by these writes is not taken as input.
void AlbumEditorWindow::sync() {
    m_syncing = true;
    FillCombo(CboCategory, m_logic.CategoryItems());
    // Comes after FillCombo, because refilling the list resets the index.
    CboCategory->setCurrentIndex(m_logic.CategoryIndex());
    FillCombo(CboArtist, m_logic.ArtistItems());
    FillCombo(CboKeep, m_logic.KeepItems());
    for (Ctl c : {Ctl::EdtAlbum, Ctl::EdtAlbumY, Ctl::EdtArtistY, Ctl::EdtYear, Ctl::EdtProduct,
                  Ctl::EdtComment, Ctl::EdtUrl, Ctl::EdtTitle, Ctl::EdtSubArtist})
        SetEditText(static_cast<QLineEdit*>(control(c)), m_logic.Text(c));
    // Index -1 means the text matches no entry, and then the box keeps its old index.
    // setCurrentIndex also replaces the text in the box, so the editor's text has to be written
    // after it, not before.
    if (CboArtist->currentIndex() != m_logic.ArtistIndex() && m_logic.ArtistIndex() >= 0)
        CboArtist->setCurrentIndex(m_logic.ArtistIndex());
    SetEditText(CboArtist->lineEdit(), m_logic.Text(Ctl::CboArtist));
    if (CboKeep->currentIndex() != m_logic.KeepIndex() && m_logic.KeepIndex() >= 0)
        CboKeep->setCurrentIndex(m_logic.KeepIndex());
    SetEditText(CboKeep->lineEdit(), m_logic.Text(Ctl::CboKeep));
    syncRows();
    BtnSend->setEnabled(m_logic.SendEnabled());
    m_syncing = false;
    // Comes last, so that selecting the whole text of the focused field works on its final
    // content.
    applyFocus();
}

// Fits the number of items to the rows and then reuses them in place, so the list does not flicker
// or lose its scroll position as it would after a full rebuild. With 12 items and 10 rows, the
// last two are deleted.
void AlbumEditorWindow::syncRows() {
    const std::vector<TrackRow>& rows = m_logic.Rows();
    // takeTopLevelItem only detaches the item; the caller owns it then and has to delete it.
    while (LsvInsert->topLevelItemCount() > int(rows.size()))
        delete LsvInsert->takeTopLevelItem(LsvInsert->topLevelItemCount() - 1);
    while (LsvInsert->topLevelItemCount() < int(rows.size())) {
        auto* item = new QTreeWidgetItem(LsvInsert);
        item->setSizeHint(0, QSize(0, kListRowHeight));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int i = 0; i < int(rows.size()); ++i) {
        QTreeWidgetItem* item = LsvInsert->topLevelItem(i);
        const TrackRow& r = rows[std::size_t(i)];
        const QString texts[4] = {ToQ(r.title), ToQ(r.number), ToQ(r.length), ToQ(r.subArtist)};
        for (int col = 0; col < 4; ++col) {
            if (item->text(col) != texts[col])
                item->setText(col, texts[col]);
        }
    }
    const int sel = m_logic.SelectedRow();
    // A negative row means that nothing is selected.
    QTreeWidgetItem* want = sel >= 0 ? LsvInsert->topLevelItem(sel) : nullptr;
    // The current item and the selected item are separate states in Qt, so both are compared. An
    // item can be current and yet unselected after clearSelection().
    if (LsvInsert->currentItem() != want || (want && !want->isSelected())) {
        LsvInsert->clearSelection();
        if (want) {
            LsvInsert->setCurrentItem(want);
            want->setSelected(true);
        }
    }
    if (want)
        LsvInsert->scrollToItem(want, QAbstractItemView::EnsureVisible);
}

// Carries out a focus request of the editor once, told apart by its serial number. Without that
// check each sync() would pull the focus back and select the whole text, and the next key typed
// would replace it.
void AlbumEditorWindow::applyFocus() {
    if (m_appliedFocus == m_logic.FocusSerial())
        return;
    // Noted before the visibility test, so a request seen while the window is hidden counts as
    // done and is not repeated later.
    m_appliedFocus = m_logic.FocusSerial();
    if (QWidget* w = control(m_logic.Focus()); w && isVisible()) {
        w->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->selectAll();
    }
}

} // namespace dm

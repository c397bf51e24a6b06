// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the editor's state in the widgets.
#include "collection/editor/ui/album_editor_window.h"
#include "desktop/ui/qt_sjis.h"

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
        out.push_back(FromSjis(s));
    return out;
}

void FillCombo(QComboBox* combo, const std::vector<std::string>& items) {
    const QStringList wanted = ToList(items);
    QStringList have;
    for (int i = 0; i < combo->count(); ++i)
        have.push_back(combo->itemText(i));
    // Refilling resets the current item and the text, so an unchanged list is left alone; Sync()
    // runs after every edit.
    if (have == wanted)
        return;
    // clear() empties the edit field, and adding items to an empty combo selects the first one.
    // With "A" typed and a new list starting with "X", the field would show "X" if the text were
    // not put back.
    const QString text = combo->isEditable() ? combo->currentText() : QString();
    combo->clear();
    combo->addItems(wanted);
    if (combo->isEditable())
        combo->setEditText(text);
}

void SetEditText(QLineEdit* edit, const std::string& sjis) {
    const QString text = FromSjis(sjis);
    // setText() moves the cursor to the end, so writing the same text again would throw the cursor
    // there while the user types in the middle.
    if (edit->text() != text)
        edit->setText(text);
}

void ApplyInputMode(QWidget* w, ImeMode mode) {
    // For an editable combo the inner line edit needs the settings too. For other widgets both
    // entries are the same one, and setting it twice does no harm.
    QWidget* target = w;
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
        target = combo->lineEdit();
    for (QWidget* t : {w, target}) {
        // Qt knows no hint for half-width katakana: the reading fields keep
        // the input method on and the user picks half-width kana in it.
        t->setAttribute(Qt::WA_InputMethodEnabled, mode != ImeMode::Off);
        t->setInputMethodHints(mode == ImeMode::Off ? Qt::ImhLatinOnly : Qt::ImhNone);
    }
}

} // namespace

// Run once after each load and not by Sync(), as it applies what follows from the kind of album
// and the mode. The reading fields are hidden for a western album.
void AlbumEditorWindow::ApplyLayout() {
    const bool western = m_logic.IsWestern();
    m_titleEdit->resize(m_logic.NameWidth(), m_titleEdit->height());
    m_artistCombo->resize(m_logic.NameWidth(), m_artistCombo->height());
    for (QWidget* w : {static_cast<QWidget*>(m_readingLabels[0]), static_cast<QWidget*>(m_readingLabels[1]),
                       static_cast<QWidget*>(m_titleReadingEdit), static_cast<QWidget*>(m_artistReadingEdit)})
        w->setVisible(!western);
    for (int i = 0; i < kTextFieldCount; ++i)
        ApplyInputMode(Control(Field(i)), m_logic.InputMode(Field(i)));
    setWindowTitle(FromSjis(m_logic.Caption()));
    setProperty("helpTopic", m_logic.HelpTopic());
}

void AlbumEditorWindow::Sync() {
    // While this is set, the text handlers ignore changes, so showing the state cannot alter it.
    m_syncing = true;
    FillCombo(m_categoryCombo, m_logic.CategoryItems());
    m_categoryCombo->setCurrentIndex(m_logic.CategoryIndex());
    FillCombo(m_artistCombo, m_logic.ArtistItems());
    FillCombo(m_locationCombo, m_logic.KeepItems());
    // Only plain line edits may be listed here because of the static_cast; the combos are handled
    // separately.
    for (Field c : {Field::Title, Field::TitleReading, Field::ArtistReading, Field::ReleaseYear, Field::Label,
                    Field::Remarks, Field::Url, Field::TrackTitle, Field::SubArtist})
        SetEditText(static_cast<QLineEdit*>(Control(c)), m_logic.Text(c));
    // Selecting an item also writes its text into the edit field, so the index goes first and the
    // editor's text after it. A negative index is not applied, since typed text need not match any
    // item.
    if (m_artistCombo->currentIndex() != m_logic.ArtistIndex() && m_logic.ArtistIndex() >= 0)
        m_artistCombo->setCurrentIndex(m_logic.ArtistIndex());
    SetEditText(m_artistCombo->lineEdit(), m_logic.Text(Field::Artist));
    if (m_locationCombo->currentIndex() != m_logic.KeepIndex() && m_logic.KeepIndex() >= 0)
        m_locationCombo->setCurrentIndex(m_logic.KeepIndex());
    SetEditText(m_locationCombo->lineEdit(), m_logic.Text(Field::Location));
    SyncRows();
    m_sendButton->setEnabled(m_logic.SendEnabled());
    m_syncing = false;
    ApplyFocus();
}

void AlbumEditorWindow::SyncRows() {
    const std::vector<TrackRow>& rows = m_logic.Rows();
    // Rows are removed from the end, and takeTopLevelItem() hands over ownership, so the item must
    // be deleted here.
    while (m_trackList->topLevelItemCount() > int(rows.size()))
        delete m_trackList->takeTopLevelItem(m_trackList->topLevelItemCount() - 1);
    while (m_trackList->topLevelItemCount() < int(rows.size())) {
        // Constructing the item with the list as parent appends it and lets the list own it.
        auto* item = new QTreeWidgetItem(m_trackList);
        item->setSizeHint(0, QSize(0, kListRowHeight));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Items are reused and only texts that differ are written, so a sync does not rebuild the
    // list.
    for (int i = 0; i < int(rows.size()); ++i) {
        QTreeWidgetItem* item = m_trackList->topLevelItem(i);
        const TrackRow& r = rows[std::size_t(i)];
        const QString texts[4] = {FromSjis(r.title), FromSjis(r.number), FromSjis(r.length), FromSjis(r.subArtist)};
        for (int col = 0; col < 4; ++col) {
            if (item->text(col) != texts[col])
                item->setText(col, texts[col]);
        }
    }
    const int sel = m_logic.SelectedRow();
    QTreeWidgetItem* want = sel >= 0 ? m_trackList->topLevelItem(sel) : nullptr;
    // The list ignores presses itself, so its selection is set here from the editor's row. A
    // negative row, or one without an item, leaves nothing selected.
    if (m_trackList->currentItem() != want || (want && !want->isSelected())) {
        m_trackList->clearSelection();
        if (want) {
            m_trackList->setCurrentItem(want);
            want->setSelected(true);
        }
    }
    if (want)
        m_trackList->scrollToItem(want, QAbstractItemView::EnsureVisible);
}

void AlbumEditorWindow::ApplyFocus() {
    // Focus moves only when the editor's serial has changed. Otherwise the sync after each typed
    // character would select the whole text, and the next character would replace it.
    if (m_appliedFocus == m_logic.FocusSerial())
        return;
    m_appliedFocus = m_logic.FocusSerial();
    // A hidden window still records the serial, so that request is not repeated later; a new one
    // needs a new serial.
    if (QWidget* w = Control(m_logic.Focus()); w && isVisible()) {
        w->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->selectAll();
    }
}

} // namespace dm

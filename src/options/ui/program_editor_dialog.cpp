// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/program_editor_dialog.h"

#include "core/sjis.h"
#include "core/text_rules.h"
#include "core/track_row.h"
#include "desktop/ui/japanese_fonts.h"
#include "options/program_file_writer.h"
#include "options/ui/program_editor_drag_list.h"
#include "desktop/ui/qt_sjis.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

namespace dm {

namespace {


// Edits the program of the current disc in a modal dialog. Open asks ProgramEditorRefusal first
// and runs the dialog only if there is no objection. The program itself lives in m_list: a command
// or a drop changes m_list, and ShowProgram then rebuilds the right-hand rows from it, so the
// widgets are only a picture of the list. Save turns the list into a block for the file and the
// player, while reject asks before changes are lost.
QPushButton* Button(const char* name, const char* text, QWidget* parent) {
    auto* b = new QPushButton(Ui(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    b->setAutoDefault(false);
    return b;
}

// Column widths in full-width characters of the list's font; the list is
// as wide as its columns.
void SetColumnWidths(QTreeWidget* list, std::initializer_list<int> chars) {
    // U+3042 is a hiragana letter, and its width in the list's font stands for one full-width
    // character.
    const int em = list->fontMetrics().horizontalAdvance(QChar(0x3042));
    int column = 0, total = 0;
    for (int c : chars) {
        list->setColumnWidth(column++, c * em);
        total += c * em;
    }
    // Adds the frame on both sides and 4 pixels to spare. Widths of 3, 16 and 6 make 25
    // characters: at 12 pixels each and a frame of 1, that is 300 + 2 + 4 = 306.
    list->setMinimumWidth(total + 2 * list->frameWidth() + 4);
}

QString TwoDigits(int n) {
    char text[16];
    // The precision pads with zeros without cutting: 7 gives "07" and 100 gives "100".
    std::snprintf(text, sizeof text, "%.2d", n);
    return QString::fromLatin1(text);
}

} // namespace

ProgramEditorDialog::ProgramEditorDialog(ProgramEditorEnv env, QWidget* parent)
    : QDialog(parent), m_env(std::move(env)), m_list(m_env.player.CurrentTracks),
      m_fileName(m_env.player.CurrentAlbum.FileName.Str()), m_opened(m_env.player.program) {
    // By now `env` has been moved from, so the constructor works with m_env. m_env is declared
    // first in the class, which lets the initialisers of m_list, m_fileName and m_opened read it.
    setObjectName(QStringLiteral("ProgramEditorDialog"));
    setWindowTitle(Ui("[プログラムプレイリスト]"));
    BuildLayout();
    const AlbumRecord& album = m_env.player.CurrentAlbum;
    m_title->setText(FromSjis(album.Title.Str() + " / " + std::string(Trim(album.Artist.View()))));
    FillSource();
    m_list.Load(m_opened);
    // -1 selects no row; the call fills the list and the total from the block just loaded.
    ShowProgram(-1);
}

void ProgramEditorDialog::Open(ProgramEditorEnv env, QWidget* parent) {
    // The refusal is checked before a dialog exists, so the constructor runs only for a player
    // state that passed.
    if (const auto refusal = ProgramEditorRefusal(env.player)) {
        env.messages.MsgBox(refusal->line1, refusal->line2, "", mkWarning, MsgButtons::OkCancel);
        return;
    }
    // `env` is given away here; the warning above is the last use of it. exec() blocks until the
    // dialog closes, so a dialog on the stack lives long enough.
    ProgramEditorDialog dialog(std::move(env), parent);
    dialog.exec();
}

void ProgramEditorDialog::BuildLayout() {
    auto* outer = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("PnlProgTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFrameShape(QFrame::Panel);
    m_title->setFrameShadow(QFrame::Sunken);
    outer->addWidget(m_title);

    auto* lists = new QHBoxLayout;
    outer->addLayout(lists, 1);
    m_source = new ProgramEditorDragList(ProgramEditorDragList::kSourceFormat, this);
    m_source->setObjectName(QStringLiteral("LsvSrc"));
    m_source->setHeaderLabels({Ui("Tr"), Ui("曲名"), Ui("長さ")});
    SetColumnWidths(m_source, {3, 16, 6});
    lists->addWidget(m_source, 1);

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    QPushButton* send = Button("BBtnSend", "１曲送る", this);
    QPushButton* sendAll = Button("BBtnSendAll", "全曲送る", this);
    middle->addWidget(send);
    middle->addWidget(sendAll);
    middle->addStretch();
    lists->addLayout(middle);

    auto* right = new QVBoxLayout;
    m_program = new ProgramEditorDragList(ProgramEditorDragList::kProgramFormat, this);
    m_program->setObjectName(QStringLiteral("LsvDst"));
    m_program->setHeaderLabels({Ui("No"), Ui("曲名"), Ui("Tr"), Ui("長さ")});
    SetColumnWidths(m_program, {3, 16, 3, 6});
    // Rows of the program itself are welcome even when it is full, since moving one adds nothing.
    // The filter is asked during the drag and so sees the list as it is at that moment.
    m_program->SetDropFilter([this](const QString& format) {
        return format == QLatin1String(ProgramEditorDragList::kProgramFormat) || !m_list.Full();
    });
    right->addWidget(m_program, 1);
    auto* edits = new QHBoxLayout;
    QPushButton* up = Button("BtnUp", "Up", this);
    QPushButton* down = Button("BtnDown", "Down", this);
    QPushButton* del = Button("BtnDel", "Del", this);
    QPushButton* delAll = Button("BtnDelAll", "Del All", this);
    for (QPushButton* b : {up, down, del, delAll})
        edits->addWidget(b);
    edits->addStretch();
    auto* totalCaption = new QLabel(Ui("総時間："), this);
    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("PnlTotal"));
    m_total->setTextFormat(Qt::PlainText);
    m_total->setMinimumWidth(m_total->fontMetrics().horizontalAdvance(Ui("000：00")));
    edits->addWidget(totalCaption);
    edits->addWidget(m_total);
    right->addLayout(edits);
    lists->addLayout(right, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* ok = Button("BtnOK", "OK", this);
    QPushButton* cancel = Button("BtnCancel", "ｷｬﾝｾﾙ", this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);

    // Outside the visible area: the focus goes here after the send commands,
    // so no button keeps a focus frame and Enter does nothing.
    m_offscreen = new QLineEdit(this);
    m_offscreen->setObjectName(QStringLiteral("EdtDummy"));
    m_offscreen->setGeometry(-200, -200, 20, 20);

    connect(send, &QPushButton::clicked, this, &ProgramEditorDialog::Send);
    connect(sendAll, &QPushButton::clicked, this, &ProgramEditorDialog::SendAll);
    connect(up, &QPushButton::clicked, this, &ProgramEditorDialog::MoveUp);
    connect(down, &QPushButton::clicked, this, &ProgramEditorDialog::MoveDown);
    connect(del, &QPushButton::clicked, this, &ProgramEditorDialog::Delete);
    connect(delAll, &QPushButton::clicked, this, &ProgramEditorDialog::DeleteAll);
    connect(ok, &QPushButton::clicked, this, &ProgramEditorDialog::Save);
    connect(cancel, &QPushButton::clicked, this, &ProgramEditorDialog::reject);
    connect(m_program, &ProgramEditorDragList::rowDropped, this, &ProgramEditorDialog::Dropped);
    // The width follows from the minimum widths that SetColumnWidths gave the lists; only the
    // height is fixed.
    resize(sizeHint().width(), 420);
}

void ProgramEditorDialog::FillSource() {
    // "Tr" is the record's place on the disc, whatever its number field holds.
    int number = 0;
    for (const TrackRecord& t : m_env.player.CurrentTracks) {
        const TrackRow row = MakeTrackRow(t);
        auto* item = new QTreeWidgetItem(m_source);
        item->setText(0, TwoDigits(++number));
        item->setText(1, FromSjis(row.title));
        item->setText(2, FromSjis(row.length));
    }
}

// Clearing the rows also drops the selection, so callers pass the row to select afterwards. A
// value outside the list, such as -1, leaves none selected.
void ProgramEditorDialog::ShowProgram(int select) {
    m_program->clear();
    const auto& rows = m_list.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* item = new QTreeWidgetItem(m_program);
        item->setText(0, TwoDigits(int(i) + 1));
        item->setText(1, FromSjis(rows[i].title));
        item->setText(2, QString::number(rows[i].track));
        item->setText(3, FromSjis(rows[i].length));
    }
    if (select >= 0 && select < m_program->topLevelItemCount()) {
        QTreeWidgetItem* item = m_program->topLevelItem(select);
        m_program->setCurrentItem(item);
        m_program->scrollToItem(item);
    }
    m_total->setText(FromSjis(m_list.TotalText()));
}

// Returns the 0-based row, or -1 without a selection. The list allows a single selection, so the
// first item is the only one.
int ProgramEditorDialog::SelectedProgramRow() const {
    const QList<QTreeWidgetItem*> selected = m_program->selectedItems();
    return selected.isEmpty() ? -1 : m_program->indexOfTopLevelItem(selected.first());
}

void ProgramEditorDialog::Send() {
    const QList<QTreeWidgetItem*> selected = m_source->selectedItems();
    if (selected.isEmpty())
        return;
    // Append takes a track number counted from 1, so source row 4 is sent as track 5. The new row
    // is the last one and gets selected; if Append returns false the view is left as it is.
    if (m_list.Append(m_source->indexOfTopLevelItem(selected.first()) + 1))
        ShowProgram(m_list.size() - 1);
    m_offscreen->setFocus();
}

void ProgramEditorDialog::SendAll() {
    if (m_list.AppendAll())
        ShowProgram(m_list.size() - 1);
    m_offscreen->setFocus();
}

void ProgramEditorDialog::MoveUp() {
    // Without a selection Up is given -1. It returns the row to select, and a negative result
    // skips the rebuild, which keeps the present selection.
    const int row = m_list.Up(SelectedProgramRow());
    if (row >= 0)
        ShowProgram(row);
    m_program->setFocus();
}

void ProgramEditorDialog::MoveDown() {
    // Works as in MoveUp: a negative result leaves the rows and the selection alone.
    const int row = m_list.Down(SelectedProgramRow());
    if (row >= 0)
        ShowProgram(row);
    m_program->setFocus();
}

void ProgramEditorDialog::Delete() {
    const int selected = SelectedProgramRow();
    if (selected < 0)
        return;
    // Delete's result is the row to select next, so pressing Del again can go on from there.
    ShowProgram(m_list.Delete(selected));
    m_program->setFocus();
}

void ProgramEditorDialog::DeleteAll() {
    if (m_list.DeleteAll())
        ShowProgram(-1);
    m_offscreen->setFocus();
}

// A row from the left list is inserted as a new entry, and a row of the program is moved. Both
// rows count from 0.
void ProgramEditorDialog::Dropped(const QString& format, int row, int before) {
    if (format == QLatin1String(ProgramEditorDragList::kSourceFormat)) {
        // Insert wants a track number from 1, hence row + 1. A drop after the last of 5 rows has
        // `before` 5; with 6 rows afterwards, row 5 is selected. The minimum keeps the selection
        // inside the list.
        if (m_list.Insert(row + 1, before))
            ShowProgram(std::min(before, m_list.size() - 1));
    } else {
        // The row to select comes from Move and not from `before`, because taking a row out shifts
        // those after it. A negative result means there is nothing to redraw.
        const int to = m_list.Move(row, before);
        if (to >= 0)
            ShowProgram(to);
    }
}

void ProgramEditorDialog::Save() {
    // The block in memory holds the new program even if the file cannot be
    // written; that failure stays silent, as for the other side files.
    const ProgramBlock block = m_list.ToBlock(m_opened);
    // The path uses the file name noted when the editor opened, so the program goes to the edited
    // album's file even if the player now holds another disc.
    SaveProgramFile(ProgramFilePath(m_env.collectionFolder, m_fileName), block);
    // Another disc went in while the editor was open: its block stays.
    if (m_env.player.CurrentAlbum.FileName.View() == m_fileName) {
        m_env.player.program = block;
        // The callback is optional, and calling an empty std::function would throw. It runs after
        // the player has the new block, so it can read the new state.
        if (m_env.programSaved)
            m_env.programSaved();
    }
    // With the mark cleared, a later reject() would not ask about changes that are already saved.
    m_list.ClearChanged();
    accept();
}

void ProgramEditorDialog::reject() {
    // The question is asked only if something changed. Any answer but OK returns without calling
    // the base class, so the dialog stays open with its edits.
    if (m_list.Changed() &&
        m_env.messages.MsgBox(Sjis("内容が変更されていますが、破棄してもよろしいですか？"), "", "", mkConfirm,
                              MsgButtons::OkCancel) != MsgAnswer::Ok)
        return;
    QDialog::reject();
}

} // namespace dm

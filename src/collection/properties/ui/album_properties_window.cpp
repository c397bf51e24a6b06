// SPDX-License-Identifier: GPL-3.0-or-later
// The property window's controls, fonts and thumbnail playback; its menus
// and commands are in album_properties_window_menus.cpp.
#include "collection/properties/ui/album_properties_window.h"

#include "collection/list/ui/list_window_fonts.h"
#include "collection/properties/ui/picture_panel.h"
#include "collection/properties/ui/property_track_list.h"
#include "collection/properties/ui/property_windows.h"
#include "desktop/ui/qt_sjis.h"
#include "desktop/ui/japanese_fonts.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace dm {

namespace {
// Builds the property window of one album and runs its thumbnail playback. What it shows comes
// from m_props, while SlotData fetches the album copy in the owner's table by the current slot
// number. The play commands switch the window with SetPlaying and then hand over to the sequencer;
// Started moves the selection to a track and Ended switches the window back. While m_playing is
// set, both play entries serve as stop commands, so the other methods leave their enabled state
// alone.
constexpr int kPropertySource = 2;
} // namespace

AlbumPropertiesWindow::AlbumPropertiesWindow(AlbumPropertiesEnv& env, PropertyWindows& owner, const AlbumRecord& album,
                                             const TrackList& tracks)
    : m_env(env), m_owner(owner),
      m_props(std::make_unique<AlbumProperties>(album, tracks, env.state.settings.RecordFolder,
                                                env.state.settings.CollectionFolder)) {
    setObjectName(QStringLiteral("FrmPlopaty"));
    // Qt deletes the window after an accepted close, so it has to be created with new and nobody
    // else may delete it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(FromSjis(m_props->Caption()));

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    m_albumPanel = new QWidget(central);
    m_albumPanel->setObjectName(QStringLiteral("PnlAlbum"));
    BuildPanels(m_albumPanel);
    column->addWidget(m_albumPanel);

    m_list = new PropertyTrackList(central);
    std::vector<bool> thumbs;
    for (std::size_t i = 0; i < m_props->Rows().size(); ++i)
        thumbs.push_back(m_props->HasThumbnail(int(i)));
    m_list->SetRows(m_props->Rows(), thumbs);
    if (m_env.trackColumnWidths) {
        const std::vector<int> widths = m_env.trackColumnWidths();
        // The last column ("ｻﾌﾞｱｰﾃｨｽﾄ/備考") takes the room left, never
        // more: the player's list is wider than this one.
        for (std::size_t c = 0; c < widths.size() && c < 3; ++c)
            if (widths[c] > 0)
                m_list->setColumnWidth(int(c), widths[c]);
    }
    column->addWidget(m_list, 1);
    setCentralWidget(central);
    // Connected after SetRows, so filling the list cannot reach rowClicked while m_playOne is not
    // yet set.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] { rowClicked(); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { PlayOneThumbnail(false); });
    connect(m_list->header(), &QHeaderView::sectionClicked, this, [this](int s) { HeaderClicked(s); });

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StbPlopaty"));
    status->setSizeGripEnabled(false);
    m_statusTracks = new QLabel(FromSjis(m_props->TrackStatus()));
    m_statusCategory = new QLabel(FromSjis(m_props->CategoryStatus()));
    m_statusId = new QLabel(FromSjis(m_props->IdStatus()));
    int n = 0;
    for (QLabel* l : {m_statusTracks, m_statusCategory, m_statusId}) {
        l->setObjectName(QStringLiteral("StbPlopatyPanel%1").arg(n++));
        // With the default format, QLabel would render album text that looks like HTML as markup.
        l->setTextFormat(Qt::PlainText);
        status->addWidget(l, 1);
    }
    setStatusBar(status);

    // Has to come before the lines below, which use menu and action members that nothing above has
    // set.
    BuildMenus();
    ApplyFonts();

    const std::string picture = m_props->PictureFile();
    if (!picture.empty())
        LoadPicture(picture);
    if (m_props->IsDcdbEntry()) {
        m_albumPanel->hide();
        m_imageMenu->menuAction()->setVisible(false);
        m_playMenu->menuAction()->setVisible(false);
        m_playOne->setVisible(false);
    }
    m_playAll->setEnabled(m_props->AnyThumbnail() && m_env.sequencer);
    m_playOne->setEnabled(false);
    UpdatePrintEntries();
    // Measured for every album, though ClientHeight subtracts it only for a DCDB entry: a hint of
    // 88 plus the spacing of 2 gives 330 - 90 = 240. The menu bar is added because resize covers
    // it too.
    const int panelHeight = m_albumPanel->sizeHint().height() + column->spacing();
    resize(AlbumProperties::kClientWidth, m_props->ClientHeight(panelHeight) + menuBar()->sizeHint().height());
}

// The sequencer is told first, so that it does not go on using a window that is being destroyed.
// Leave may already have run in closeEvent and must bear a second call; this one covers a window
// deleted without being closed.
AlbumPropertiesWindow::~AlbumPropertiesWindow() {
    if (m_env.sequencer)
        m_env.sequencer->Forget(*this);
    m_owner.Leave(*this);
}

void AlbumPropertiesWindow::BuildPanels(QWidget* top) {
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);

    m_picture = new PicturePanel(top);
    row->addWidget(m_picture);

    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    const struct {
        const char* name;
        const char* label;
        std::string text;
    } panels[] = {{"PnlPlace", "ありか", m_props->Place()},
                  {"PnlRelease", "リリース", m_props->Release()},
                  {"PnlCompany", "発売元", m_props->Company()},
                  {"PnlOthers", "備考", m_props->Others()}};
    int i = 0;
    for (const auto& p : panels) {
        auto* caption = new QLabel(Ui(p.label), top);
        auto* value = new QLabel(FromSjis(p.text), top);
        value->setObjectName(QString::fromLatin1(p.name));
        value->setTextFormat(Qt::PlainText);
        value->setAutoFillBackground(true);
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setMinimumWidth(60);
        m_panels.append(value);
        // Two caption and value pairs to a row: i = 3 gives row 1, caption in column 2, value in
        // column 3. Only the value columns stretch.
        const int r = i / 2, c = (i % 2) * 2;
        grid->addWidget(caption, r, c);
        grid->addWidget(value, r, c + 1);
        grid->setColumnStretch(c + 1, 1);
        ++i;
    }
    row->addLayout(grid, 1);
}

void AlbumPropertiesWindow::ApplyFonts() {
    const OptionSettings& o = m_env.state.settings.option;
    ApplyTitlePanelFonts(o, m_panels);
    m_list->setFont(FontFromSetting(o.ListFontName, o.ListFontSize, o.ListBold, o.ListItalic));
    QPalette p = m_list->palette();
    p.setColor(QPalette::Text, ColorFromSetting(o.ListFontColor, p));
    m_list->setPalette(p);
}

void AlbumPropertiesWindow::SetSlot(int slot) {
    m_slot = slot;
    setProperty("tag", slot);
}

// Null when m_slot is not in the table, so callers must test the result. The number changes when
// an earlier slot is freed, so the pointer is looked up afresh for each command and not stored.
const PropertySlot* AlbumPropertiesWindow::SlotData() const { return m_owner.Table().At(m_slot); }

bool AlbumPropertiesWindow::LoadPicture(const std::string& path) { return m_picture->Load(path); }

void AlbumPropertiesWindow::RefreshThumbnails() {
    m_props->RefreshThumbnails();
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        m_list->topLevelItem(i)->setIcon(0, m_props->HasThumbnail(i) ? ThumbnailRowIcon() : TrackRowIcon());
    // During playback only the icons change; the play entries must stay enabled to stop it, and
    // SetPlaying(false, ...) works them out again at the end.
    if (!m_playing) {
        m_playAll->setEnabled(m_props->AnyThumbnail() && m_env.sequencer);
        rowClicked();
    }
}

void AlbumPropertiesWindow::rowClicked() {
    if (!m_playing)
        m_playOne->setEnabled(m_env.sequencer && m_props->HasThumbnail(m_list->SelectedRow()));
}

// Only a click on the first column's header acts, and it concerns the selected row. It does
// nothing without a selection, a slot or the hook.
void AlbumPropertiesWindow::HeaderClicked(int section) {
    const int row = m_list->SelectedRow();
    const PropertySlot* s = SlotData();
    if (section != 0 || row < 0 || !s || !m_env.openAttachment)
        return;
    const TrackRow& r = m_props->Rows()[std::size_t(row)];
    // The row number is text, so "07" becomes track 7.
    m_env.openAttachment(s->album, std::atoi(r.number.c_str()), r.title);
}

// Also true without a sequencer, which lets both play methods use m_env.sequencer unchecked after
// this test.
bool AlbumPropertiesWindow::RefusedWhileRecording() const {
    return !m_env.sequencer || (m_env.makingThumbnail && m_env.makingThumbnail());
}

// From the context menu the command stops a playback of this window. A double click passes false,
// so it goes on to stop whatever runs and starts the selected row instead.
void AlbumPropertiesWindow::PlayOneThumbnail(bool fromContextMenu) {
    if (RefusedWhileRecording())
        return;
    if (m_playing && fromContextMenu) {
        m_env.sequencer->RequestStop();
        return;
    }
    const int row = m_list->SelectedRow();
    const PropertySlot* s = SlotData();
    if (row < 0 || !s)
        return;
    // Waiting for a running playback to end is what stopping it now does.
    if (m_env.sequencer->Running()) {
        m_env.sequencer->StopNow();
        raise();
        activateWindow();
    }
    // Files may have come or gone since the last check. This renews the marks only; the row icons
    // change in the window's own RefreshThumbnails.
    m_props->RefreshThumbnails();
    if (!m_props->HasThumbnailFolder() || !m_props->HasThumbnail(row))
        return;
    // Set before the call, so an Ended arriving during PlayOne is not overwritten by a late switch
    // to playing. A refused start is undone below.
    SetPlaying(true, false);
    // Tracks count from 1: row 0 is track 1, whose file is "01.WAV".
    if (!m_env.sequencer->PlayOne(*this, kPropertySource, m_slot, m_props->ThumbnailPrefix(), row + 1))
        SetPlaying(false, false);
}

void AlbumPropertiesWindow::PlayAllThumbnails() {
    if (RefusedWhileRecording())
        return;
    if (m_playing) {
        m_env.sequencer->RequestStop();
        return;
    }
    // This window is not playing here, so what still runs was started elsewhere and has to end
    // first.
    if (m_env.sequencer->Running())
        m_env.sequencer->StopNow();
    m_props->RefreshThumbnails();
    if (!m_props->HasThumbnailFolder() || !m_props->AnyThumbnail())
        return;
    SetPlaying(true, true);
    // Passes the number of rows, not of thumbnails: an album of 12 tracks with 2 files still gives
    // 12.
    if (!m_env.sequencer->PlayAll(*this, kPropertySource, m_slot, m_props->ThumbnailPrefix(),
                                  int(m_props->Rows().size())))
        SetPlaying(false, true);
}

void AlbumPropertiesWindow::SetPlaying(bool playing, bool all) {
    // Must change first: rowClicked does nothing while m_playing is true, and the last branch
    // relies on it to set m_playOne again for the selected row.
    m_playing = playing;
    m_statusId->setText(playing ? QString::fromLatin1(ThumbPlayingStatus(all)) : FromSjis(m_props->IdStatus()));
    m_playAll->setText(Ui(playing ? "ｻﾑﾈｲﾙ再生停止(&S)" : "ｻﾑﾈｲﾙ全曲再生(&S)"));
    m_playOne->setText(Ui(playing ? "ｻﾑﾈｲﾙ再生停止" : "ｻﾑﾈｲﾙ１曲再生"));
    if (playing) {
        m_playAll->setEnabled(true);
        m_playOne->setEnabled(true);
    } else {
        m_playAll->setEnabled(m_props->AnyThumbnail() && m_env.sequencer);
        rowClicked();
    }
}

// Turns the track number into a 0-based row. The selection change also calls rowClicked, which
// ignores it while playing, so the stop entry stays enabled.
void AlbumPropertiesWindow::Started(int track) { m_list->SelectRow(track - 1); }

// The second argument matters only for the playing text, so one call ends both kinds of playback.
void AlbumPropertiesWindow::Ended() { SetPlaying(false, false); }

void AlbumPropertiesWindow::closeEvent(QCloseEvent* event) {
    if (m_owner.PropertyPlaybackRunning())
        m_env.sequencer->StopNow();
    // The owner hears of the close at once; the destructor runs later, because Qt defers the
    // deletion of a window closed this way.
    m_owner.Leave(*this);
    event->accept();
}

bool AlbumPropertiesWindow::event(QEvent* event) {
    // A label window may have opened or closed while another window was active, so the print
    // entries are set anew on each activation.
    if (event->type() == QEvent::WindowActivate)
        UpdatePrintEntries();
    return QMainWindow::event(event);
}

} // namespace dm

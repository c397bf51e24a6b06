// SPDX-License-Identifier: GPL-3.0-or-later
// The album property windows on the offscreen platform: the slot limit and
// renumbering, a DCDB entry's layout, thumbnail playback, the print
// entries and the picture association.
#include "collection/properties/ui/album_properties_window.h"
#include "collection/properties/ui/picture_dialog.h"
#include "collection/properties/ui/picture_panel.h"
#include "collection/properties/ui/property_track_list.h"
#include "collection/properties/ui/property_windows.h"

#include "core/collection_store.h"
#include "core/sjis.h"
#include "core/store_fixture.h"
#include "core/track_rows_payload.h"
#include "fakes/fake_message_box.h"
#include "player/engine/fake_player_display.h"
#include "player/engine/fake_thumb_wave.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QCoreApplication>
#include <QEvent>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using namespace dm;
using namespace dmtest;

namespace {

// Runs real property windows over albums stored in a temporary collection folder, with fakes for
// the message box, sound output and player display. Store writes an album, Open asks
// PropertyWindows for a window on it, and tests then call window methods or trigger actions and
// look at widgets, the shared ProgramState and the recorded callbacks. Playback runs through one
// ThumbSequencer shared by the windows; it moves on when a test calls Step. PropertyWindows keeps
// the slots, so closing one window affects the others.
struct WindowsFixture : ::testing::Test {
    WindowsFixture() {
        state.settings.CollectionFolder = dir.sub("col");
        state.settings.RecordFolder = dir.sub("rec");
        state.player.discState = DiscState::Present;
        env.sequencer = &sequencer;
        // Records what a print entry hands over instead of opening a label window.
        env.openLabel = [this](int tag, const AlbumRecord& a, const TrackList& t) {
            labelTags.push_back(tag);
            labelIds.push_back(uint32_t(a.DiscID));
            labelTracks = t.size();
        };
        env.labelWindowExists = [this] { return labelOpen; };
        env.closeOtherWindows = [this] { ++otherClosed; };
        windows = std::make_unique<PropertyWindows>(env);
    }
    // Members declared after windows would be destroyed before it, among them the ones the
    // callbacks write to. Resetting here lets the windows go while the whole fixture is still
    // alive.
    ~WindowsFixture() override { windows.reset(); }

    AlbumRecord Store(uint32_t id, int tracks, int dcdb = 0) {
        std::vector<int32_t> lengths(std::size_t(tracks), 60000);
        AlbumRecord a = MakeAlbum(id, 60000 * tracks, lengths, "Album " + std::to_string(id));
        a.DcdbEntry = dcdb;
        // Eight hex digits and the terminator fit; the album's files and its thumbnail folder go
        // by this name.
        char name[16];
        std::snprintf(name, sizeof name, "%08X", id);
        a.FileName = name;
        // The album must really be on disk, because Open reads the tracks from there. EXPECT is
        // used since ASSERT cannot leave a function that returns a value.
        EXPECT_TRUE(WriteAlbum(state.settings.CollectionFolder, a, MakeTracks(lengths), false, true));
        return a;
    }
    void Thumb(const AlbumRecord& a, const char* file) {
        std::filesystem::create_directories(state.settings.RecordFolder + a.FileName.Str());
        WriteBytes(state.settings.RecordFolder + a.FileName.Str() + "/" + file, "RIFF");
    }
    AlbumPropertiesWindow* Open(const AlbumRecord& a) { return windows->Open(state.settings.CollectionFolder, a); }
    // This panel shows the DiscID at rest and a playing message during playback, so tests read the
    // playback state from it.
    static QString Panel2(AlbumPropertiesWindow* w) {
        return w->findChild<QLabel*>(QStringLiteral("StbPlopatyPanel2"))->text();
    }
    static QAction* Action(QWidget* w, const char* name) { return w->findChild<QAction*>(QString::fromLatin1(name)); }

    TempDir dir;
    ProgramState state;
    FakeMessageBox box;
    FakeThumbWave wave;
    FakePlayerDisplay display;
    // Built from state, wave and display, so it has to be declared after them.
    ThumbSequencer sequencer{state.player, wave, display};
    AlbumPropertiesEnv env{state, box};
    // A test that sets further env callbacks builds a new PropertyWindows afterwards.
    std::unique_ptr<PropertyWindows> windows;
    std::vector<int> labelTags;
    std::vector<uint32_t> labelIds;
    std::size_t labelTracks = 0;
    bool labelOpen = false;
    int otherClosed = 0;
};

} // namespace

TEST_F(WindowsFixture, TheEleventhWindowIsRefusedUntilOneCloses) {
    const AlbumRecord a = Store(0x01020304, 3);
    // The same album may be open several times; each window takes its own slot.
    for (int k = 1; k <= 10; ++k)
        ASSERT_NE(Open(a), nullptr) << k;
    // The counter stands one above the number of open windows: 11 for ten, 1 for none.
    EXPECT_EQ(state.propertyWindowCount, 11);
    EXPECT_EQ(Open(a), nullptr);
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(box.messages[0].line1, "曲情報画面はこれ以上開けません。");
    EXPECT_EQ(box.messages[0].kind, mkWarning);
    windows->Window(5)->close();
    // The slot is free as soon as close() returns, with no event loop running.
    EXPECT_EQ(windows->Count(), 9);
    EXPECT_NE(Open(a), nullptr);
    EXPECT_EQ(box.messages.size(), 1u);
}

TEST_F(WindowsFixture, MissingTracksOpenNothing) {
    AlbumRecord a = Store(0x01020304, 3);
    // Only the track file goes. The record passed to Open is still complete, so the failure has to
    // come from reading the tracks.
    std::filesystem::remove(state.settings.CollectionFolder + "01020304.DCD");
    EXPECT_EQ(Open(a), nullptr);
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(box.messages[0].line1, "曲情報が見つかりません。");
    // A failed Open must not use up a slot.
    EXPECT_EQ(state.propertyWindowCount, 1);
}

TEST_F(WindowsFixture, ClosingSlotTwoOfFourRenumbersExportsPrintAndPlayback) {
    AlbumRecord albums[4];
    AlbumPropertiesWindow* w[4];
    for (int k = 0; k < 4; ++k) {
        // Window k gets k + 2 tracks and its own disc number, so the print check below can tell
        // whose album arrived.
        albums[k] = Store(0x10000000u + uint32_t(k), k + 2);
        w[k] = Open(albums[k]);
        ASSERT_NE(w[k], nullptr);
    }
    Thumb(albums[3], "01.WAV");
    // The file was written after the window opened, so the window has to look again before it can
    // play.
    w[3]->RefreshThumbnails();
    w[1]->close();
    EXPECT_EQ(w[0]->Slot(), 1);
    EXPECT_EQ(w[2]->Slot(), 2);
    EXPECT_EQ(w[3]->Slot(), 3);
    // The "tag" property has to follow the slot when the window is renumbered.
    EXPECT_EQ(w[3]->property("tag").toInt(), 3);
    EXPECT_EQ(state.propertyWindowCount, 4);

    // The print entry of the window now in slot 3 hands over its own album.
    w[3]->PrintLabel(2);
    ASSERT_EQ(labelIds.size(), 1u);
    EXPECT_EQ(labelIds[0], 0x10000003u);
    // Five tracks is 3 + 2, the album opened fourth, although its window is now in slot 3.
    EXPECT_EQ(labelTracks, 5u);

    // Its playback names slot 3.
    w[3]->PlayAllThumbnails();
    EXPECT_TRUE(sequencer.Running());
    EXPECT_EQ(state.player.thumbSequence.source, 2);
    EXPECT_EQ(state.player.thumbSequence.slot, 3);
    // Closing an earlier window stops the playback and keeps the slots right.
    w[0]->close();
    // The running sequence had recorded slot 3, but this window now moves to slot 2, so the
    // recorded number would no longer lead to it.
    EXPECT_FALSE(sequencer.Running());
    EXPECT_EQ(w[3]->Slot(), 2);
    EXPECT_EQ(Panel2(w[3]), QStringLiteral("DiscID：10000003"));
}

TEST_F(WindowsFixture, DcdbEntryHasNoAlbumPanelAndIsShorter) {
    const AlbumRecord stored = Store(0x0A0B0C0D, 4);
    AlbumPropertiesWindow* collection = Open(stored);
    // Both windows show the same disc and tracks; only this flag differs, so it accounts for each
    // difference below.
    AlbumRecord dcdb = stored;
    dcdb.DcdbEntry = 1;
    AlbumPropertiesWindow* entry = Open(dcdb);
    ASSERT_TRUE(collection && entry);
    QWidget* panel = entry->findChild<QWidget*>(QStringLiteral("PnlAlbum"));
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(collection->findChild<QWidget*>(QStringLiteral("PnlAlbum"))->isHidden());
    EXPECT_FALSE(entry->findChild<QAction*>(QStringLiteral("ThumbPlay"))->isVisible());
    EXPECT_TRUE(collection->findChild<QAction*>(QStringLiteral("ThumbPlay"))->isVisible());
    const int panelHeight = panel->sizeHint().height();
    EXPECT_GT(panelHeight, 0);
    const int fullCentral = collection->height() - entry->height();
    // At least the panel's height has to be gone; an exact figure is not asked for.
    EXPECT_GE(fullCentral, panelHeight);
    EXPECT_EQ(collection->width(), 420);
    // Its image and play menus are hidden.
    int hiddenMenus = 0;
    for (QAction* a : entry->menuBar()->actions())
        if (!a->isVisible())
            ++hiddenMenus;
    EXPECT_EQ(hiddenMenus, 2);
}

TEST_F(WindowsFixture, PlayAllStartsAtTheFirstTrackWithAFile) {
    const AlbumRecord a = Store(0x0A1B2C03, 6);
    // Tracks 4 and 6 have files and track 5 has none, so playback must both start late and skip a
    // row.
    Thumb(a, "04.WAV");
    Thumb(a, "06.WAV");
    AlbumPropertiesWindow* w = Open(a);
    ASSERT_NE(w, nullptr);
    auto* list = w->findChild<PropertyTrackList*>(QStringLiteral("LsvPlopaty"));
    QAction* all = Action(w, "MnuPloThumbAll");
    EXPECT_TRUE(all->isEnabled());
    w->PlayAllThumbnails();
    // The selection follows the playing track: 04.WAV is row 3.
    EXPECT_EQ(list->SelectedRow(), 3);
    ASSERT_EQ(wave.played.size(), 1u);
    EXPECT_NE(wave.played[0].find("0A1B2C03/04.WAV"), std::string::npos);
    EXPECT_EQ(Panel2(w), QStringLiteral("All Sound Playing !"));
    EXPECT_EQ(all->text(), QString::fromUtf8("ｻﾑﾈｲﾙ再生停止(&S)"));
    // The player's thumbnail mode is unavailable while thumbnails play, and comes back at the end.
    EXPECT_FALSE(display.modeAvailable[PlayMode::Thumb]);

    // Putting the position at the end makes the fake sound look finished; Step then does the work
    // of one timer tick and moves from row 3 to row 5.
    wave.position = wave.playLength;
    sequencer.Step();
    EXPECT_EQ(list->SelectedRow(), 5);
    wave.position = wave.playLength;
    sequencer.Step();
    // No file follows track 6, so this step ends the sequence and restores the panel and the menu
    // text.
    EXPECT_FALSE(sequencer.Running());
    EXPECT_EQ(Panel2(w), QStringLiteral("DiscID：0A1B2C03"));
    EXPECT_EQ(all->text(), QString::fromUtf8("ｻﾑﾈｲﾙ全曲再生(&S)"));
    EXPECT_TRUE(display.modeAvailable[PlayMode::Thumb]);
}

TEST_F(WindowsFixture, OneTrackOnlyWhenItsRowHasAFileAndNeverInThumbMode) {
    const AlbumRecord a = Store(0x0A1B2C03, 3);
    Thumb(a, "02.WAV");
    AlbumPropertiesWindow* w = Open(a);
    auto* list = w->findChild<PropertyTrackList*>(QStringLiteral("LsvPlopaty"));
    QAction* one = Action(w, "ThumbPlay");
    list->SelectRow(0);
    EXPECT_FALSE(one->isEnabled());
    // Calling the method directly goes past the disabled action, so the method has to check for
    // the file itself.
    w->PlayOneThumbnail(false);
    EXPECT_FALSE(sequencer.Running());

    list->SelectRow(1);
    EXPECT_TRUE(one->isEnabled());
    state.player.playMode = PlayMode::Thumb;
    env.makingThumbnail = [this] { return state.player.playMode == PlayMode::Thumb; };
    // The callback was set after the first PropertyWindows was built, so a new one takes its
    // place. The earlier w, list and one belong to the old windows and must not be used from here
    // on.
    windows = std::make_unique<PropertyWindows>(env);
    w = Open(a);
    w->findChild<PropertyTrackList*>(QStringLiteral("LsvPlopaty"))->SelectRow(1);
    // Row 1 has a file, so only the thumbnail mode can be what holds playback back.
    w->PlayOneThumbnail(false);
    EXPECT_FALSE(sequencer.Running());
    state.player.playMode = PlayMode::Normal;

    // The same call on the same row starts once the mode is back to normal.
    w->PlayOneThumbnail(false);
    EXPECT_TRUE(sequencer.Running());
    EXPECT_EQ(Panel2(w), QStringLiteral("Sound Playing !"));
    EXPECT_EQ(Action(w, "ThumbPlay")->text(), QString::fromUtf8("ｻﾑﾈｲﾙ再生停止"));
    // The context entry now stops it, on the next tick.
    w->PlayOneThumbnail(true);
    // The request alone does not end playback; the sequencer still counts as running until Step.
    EXPECT_TRUE(sequencer.Running());
    sequencer.Step();
    EXPECT_FALSE(sequencer.Running());
    EXPECT_EQ(Action(w, "ThumbPlay")->text(), QString::fromUtf8("ｻﾑﾈｲﾙ１曲再生"));
}

TEST_F(WindowsFixture, PrintEntriesAreOffWhileTheLabelWindowExists) {
    const AlbumRecord a = Store(0x01020304, 2);
    AlbumPropertiesWindow* w1 = Open(a);
    AlbumPropertiesWindow* w2 = Open(a);
    EXPECT_TRUE(Action(w1, "MnuPloCstPrint")->isEnabled());
    labelOpen = true;
    // One call has to reach every open window, not just the active one.
    windows->UpdatePrintEntries();
    for (AlbumPropertiesWindow* w : {w1, w2}) {
        EXPECT_FALSE(Action(w, "MnuPloCstPrint")->isEnabled());
        EXPECT_FALSE(Action(w, "MnuPloMDPrint")->isEnabled());
    }
    w1->PrintLabel(0);
    // The method refuses as well, not only the disabled action: openLabel was not called.
    EXPECT_TRUE(labelTags.empty());
    labelOpen = false;
    // UpdatePrintEntries is not called this time. Activating a window must be enough for it to ask
    // again whether the label window exists.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w2, &activate);
    EXPECT_TRUE(Action(w2, "MnuPloMDPrint")->isEnabled());
}

TEST_F(WindowsFixture, CloseAllClosesEveryWindowThenTheOthers) {
    const AlbumRecord a = Store(0x01020304, 2);
    Thumb(a, "01.WAV");
    // QPointer turns null when the widget is deleted, so the test can see the deletion without
    // touching freed memory.
    QPointer<AlbumPropertiesWindow> first = Open(a);
    Open(a)->PlayAllThumbnails();
    ASSERT_TRUE(sequencer.Running());
    // The action belongs to a window that is itself being closed, so deleting it at once would
    // destroy it in the middle of its own signal.
    Action(windows->Window(1), "MnuPloCloseAll")->trigger();
    EXPECT_FALSE(sequencer.Running());
    EXPECT_EQ(windows->Count(), 0);
    // Hidden at once but not yet deleted, so first may still be used here.
    EXPECT_TRUE(first->isHidden());
    // Deferred deletions need an event loop, and none runs here, so they are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(state.propertyWindowCount, 1);
    EXPECT_EQ(otherClosed, 1);
}

TEST_F(WindowsFixture, TrackRowsDragAsTheLabelWindowReadsThem) {
    const AlbumRecord a = Store(0x01020304, 3);
    AlbumPropertiesWindow* w = Open(a);
    auto* list = w->findChild<PropertyTrackList*>(QStringLiteral("LsvPlopaty"));
    ASSERT_TRUE(list->mimeTypes().contains(QString::fromLatin1(kTrackRowsMimeType)));
    // mimeData returns an object the caller owns.
    std::unique_ptr<QMimeData> data(list->mimeData({list->topLevelItem(1)}));
    ASSERT_TRUE(data);
    const QByteArray bytes = data->data(QString::fromLatin1(kTrackRowsMimeType));
    // The length is passed along, so a zero byte in the payload would not cut it short.
    const auto rows = DecodeTrackRows(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    ASSERT_TRUE(rows && rows->size() == 1);
    // Item 1 is the second row, which carries track number "02".
    EXPECT_EQ((*rows)[0].number, "02");
    EXPECT_EQ((*rows)[0].title, "Track 2");
}

TEST_F(WindowsFixture, PictureOverwriteAnsweredNoKeepsTheDialogAndThePicture) {
    const AlbumRecord a = Store(0x01020304, 2);
    const std::string target = state.settings.CollectionFolder + "01020304.JPG";
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The old picture has to exist before the window opens, both for the overwrite question and
    // for the window's picture label.
    ASSERT_TRUE(red.save(QString::fromStdString(target), "JPG"));
    const std::string old = ReadBytes(target);
    AlbumPropertiesWindow* w = Open(a);
    EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("LblJpg1"))->isHidden());

    const std::string chosen = dir.path() + "blue.jpg";
    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(QString::fromStdString(chosen), "JPG"));
    PictureDialog dialog(box, target, QStringLiteral("x"), w);
    dialog.ChoosePath(QString::fromStdString(chosen));
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("ImgJpg"))->isHidden());
    box.answers = {-1};
    dialog.Confirm();
    // 0 means the dialog was not accepted, so the user can still choose another file.
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(box.messages.back().line1, "ファイルは既に存在します。上書きしますか？");
    EXPECT_EQ(ReadBytes(target), old);

    // A file that only calls itself a JPEG is refused before any copy.
    const std::string fake = dir.path() + "fake.jpg";
    WriteBytes(fake, "not a picture");
    dialog.ChoosePath(QString::fromStdString(fake));
    // The name passes as a JPEG but the content cannot be decoded, so the preview goes away and
    // Confirm reports an error.
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("ImgJpg"))->isHidden());
    dialog.Confirm();
    EXPECT_EQ(box.messages.back().kind, mkError);
    EXPECT_EQ(ReadBytes(target), old);

    dialog.ChoosePath(QString::fromStdString(chosen));
    box.answers = {1};
    dialog.Confirm();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    // Equal bytes show that the chosen file was copied as it is, not encoded again.
    EXPECT_EQ(ReadBytes(target), ReadBytes(chosen));
}

TEST_F(WindowsFixture, ANewThumbnailReachesTheWindowsOfItsDisc) {
    const AlbumRecord a = Store(0x0A1B2C03, 3);
    const AlbumRecord other = Store(0x0A1B2C04, 3);
    AlbumPropertiesWindow* w = Open(a);
    AlbumPropertiesWindow* o = Open(other);
    EXPECT_FALSE(Action(w, "MnuPloThumbAll")->isEnabled());
    Thumb(a, "02.WAV");
    Thumb(other, "02.WAV");
    // Both discs now have a file, but only this one is announced. The other window keeps its
    // action disabled, which shows that the number selects the windows to refresh.
    windows->ThumbnailSaved(0x0A1B2C03);
    EXPECT_TRUE(Action(w, "MnuPloThumbAll")->isEnabled());
    EXPECT_FALSE(Action(o, "MnuPloThumbAll")->isEnabled());
    auto* list = w->findChild<PropertyTrackList*>(QStringLiteral("LsvPlopaty"));
    list->SelectRow(1);
    EXPECT_TRUE(Action(w, "ThumbPlay")->isEnabled());
}

TEST(ReadPicture, OnlyARegularFileIsRead) {
    dmtest::TempDir dir;
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(dir.path() + "a.JPG"), "JPG"));
    EXPECT_EQ(ReadPicture(dir.path() + "a.JPG").size(), QSize(4, 4));
    // Opening a FIFO for reading waits until something opens it for writing, so reading it like a
    // plain file would hang the test.
    ASSERT_EQ(::mkfifo((dir.path() + "b.JPG").c_str(), 0644), 0);
    EXPECT_TRUE(ReadPicture(dir.path() + "b.JPG").isNull()) << "and at once";
    EXPECT_TRUE(ReadPicture(dir.path() + "missing.JPG").isNull());
}

// The widths come from the player's wider track list: the last column takes
// the room left, so the list never scrolls sideways.
TEST_F(WindowsFixture, TheSubArtistColumnFitsTheList) {
    // These add up to 750, far more than a window 420 wide can show, so the last column has to
    // give way.
    env.trackColumnWidths = [] { return std::vector<int>{230, 36, 64, 420}; };
    windows = std::make_unique<PropertyWindows>(env);
    AlbumPropertiesWindow* w = Open(Store(0x01020304, 3));
    w->show();
    // The layout settles when events are handled after show(); measuring earlier could give sizes
    // from before it.
    QCoreApplication::processEvents();
    auto* list = w->findChild<PropertyTrackList*>(QStringLiteral("LsvPlopaty"));
    EXPECT_EQ(list->columnWidth(0), 230);
    EXPECT_EQ(list->columnWidth(1), 36);
    // A maximum of 0 means there is nothing to scroll to sideways.
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    int sum = 0;
    for (int c = 0; c < 4; ++c)
        sum += list->columnWidth(c);
    EXPECT_LE(sum, list->viewport()->width());
}

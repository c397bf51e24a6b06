// SPDX-License-Identifier: GPL-3.0-or-later
// A list window's thumbnail commands: album play, the per-track rows of
// the results walked one after the other, stop, and giving way.
#include "collection/thumbs/thumb_playback.h"

#include "core/sjis.h"
#include "core/store_fixture.h"
#include "player/engine/fake_player_display.h"
#include "player/engine/fake_thumb_wave.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace dm;
using namespace dmtest;

namespace {

// The cells a result table in its per-track layout has for each row.
class Rows : public ListTable {
public:
    // Each pair is the FileName cell and the TrNo. cell of one row.
    explicit Rows(std::vector<std::pair<std::string, std::string>> rows) : m_rows(std::move(rows)) {}
    int ColumnCount() const override { return 3; }
    // Columns 1 and 2 have the headings of the result table; column 0 has no heading and its cells
    // are empty.
    std::string Header(int c) const override { return c == 1 ? "FileName" : c == 2 ? "TrNo." : ""; }
    std::size_t RowCount() const override { return m_rows.size(); }
    std::string Cell(std::size_t r, int c) const override {
        // A row past the end reads as an empty cell, not as an error.
        if (r >= m_rows.size())
            return {};
        return c == 1 ? m_rows[r].first : c == 2 ? m_rows[r].second : "";
    }
    void Reorder(const std::vector<std::size_t>&) override {}

private:
    std::vector<std::pair<std::string, std::string>> m_rows;
};

// A real ThumbSequencer runs on a fake wave output and a fake display, so no sound device or timer
// is needed. Tests create the thumbnail files with Thumb(), start a ThumbPlayback on the sequencer
// and move it along with Tick().
struct PlaybackFixture : ::testing::Test {
    PlaybackFixture() {
        state.discState = DiscState::Present;
        record = dir.sub("rec");
    }
    void Thumb(const std::string& folder, const char* file) {
        std::filesystem::create_directories(record + folder);
        // Four bytes are enough: these tests turn on whether a file is there, not on its sound.
        WriteBytes(record + folder + "/" + file, "RIFF");
    }
    // The hooks write into the caller's log by reference, so the log has to be declared before the
    // ThumbPlayback that gets them. A start is logged as "all" or "one", the end as "end" in
    // either case.
    ThumbPlayback::Hooks HooksFor(std::vector<std::string>& log) {
        ThumbPlayback::Hooks h;
        h.show = [&log](bool playing, bool all) { log.push_back(playing ? (all ? "all" : "one") : "end"); };
        h.rowStarted = [&log](int i) { log.push_back("row" + std::to_string(i)); };
        h.raise = [&log] { log.push_back("raise"); };
        return h;
    }
    // Puts the wave at its end and steps once, which moves on to the next file or, after the last,
    // ends the sequence.
    void Tick() {
        wave.position = wave.playLength;
        seq.Step();
    }

    TempDir dir;
    std::string record;
    PlayerState state;
    FakeThumbWave wave;
    FakePlayerDisplay display;
    ThumbSequencer seq{state, wave, display};
};

} // namespace

// Only tracks 2 and 4 of five have a file. 02 starts with PlayAlbum, the first Tick goes to 04,
// and the second finds nothing for track 5 and ends.
TEST_F(PlaybackFixture, AlbumPlaysItsTracksWithFilesAndEnds) {
    Thumb("0A1B2C03", "02.WAV");
    Thumb("0A1B2C03", "04.WAV");
    std::vector<std::string> log;
    ThumbPlayback list(seq, state, 0, HooksFor(log));
    EXPECT_TRUE(list.PlayAlbum(record, "0A1B2C03", 5));
    // The number given to the ThumbPlayback's constructor, by which the player state tells the
    // windows apart.
    EXPECT_EQ(state.thumbSequence.source, 0);
    Tick();
    Tick();
    EXPECT_FALSE(seq.Running());
    ASSERT_EQ(wave.played.size(), 2u);
    EXPECT_EQ(wave.played[1], record + "0A1B2C03/04.WAV");
    EXPECT_EQ(log, (std::vector<std::string>{"one", "end"}));
    EXPECT_FALSE(list.Playing());
}

TEST_F(PlaybackFixture, NothingWithoutAFolderOrInThumbMode) {
    std::vector<std::string> log;
    ThumbPlayback list(seq, state, 0, HooksFor(log));
    // A folder that does not exist, a name leading out of the record folder, and an empty name.
    for (const char* name : {"0A1B2C03", "../x", ""})
        EXPECT_FALSE(list.PlayAlbum(record, name, 5)) << name;
    Thumb("0A1B2C03", "01.WAV");
    state.playMode = PlayMode::Thumb;
    // Refused because of the play mode alone, as the file now exists.
    EXPECT_FALSE(list.PlayAlbum(record, "0A1B2C03", 5));
    EXPECT_TRUE(log.empty());
    state.playMode = PlayMode::Normal;
    // A folder without a single file: shown and taken back at once.
    std::filesystem::create_directories(record + "EMPTY");
    EXPECT_FALSE(list.PlayAlbum(record, "EMPTY", 5));
    EXPECT_FALSE(list.Playing());
}

// Starts at row 0 and passes over rows without a file. rowStarted counts from 1, so the rows at
// index 1 and 3 are logged as "row2" and "row4". The last row names a path outside the record
// folder and is not played.
TEST_F(PlaybackFixture, PerTrackRowsAreWalkedAndTheRowSelected) {
    Thumb("AAAAAAAA", "03.WAV");
    Thumb("BBBBBBBB", "01.WAV");
    const Rows rows(
        {{"AAAAAAAA", "01"}, {"AAAAAAAA", "03"}, {"CCCCCCCC", "01"}, {"BBBBBBBB", "01"}, {"../BBBBBBBB", "01"}});
    std::vector<std::string> log;
    ThumbPlayback results(seq, state, 1, HooksFor(log));
    EXPECT_TRUE(results.PlayRows(ThumbRows(rows, record), 0, true));
    Tick();
    Tick();
    EXPECT_FALSE(seq.Running());
    EXPECT_EQ(wave.played, (std::vector<std::string>{record + "AAAAAAAA/03.WAV", record + "BBBBBBBB/01.WAV"}));
    EXPECT_EQ(log, (std::vector<std::string>{"all", "row2", "row4", "end"}));
}

// Without the "all" flag there is no search for a later row: row 0 has no file and nothing starts.
// Row 2 is refused since its track cell is a path, not a number. Row 1 plays and the sequence ends
// after it.
TEST_F(PlaybackFixture, OneRowOnlyAndOnlyWhenItsFileExists) {
    Thumb("AAAAAAAA", "03.WAV");
    const Rows rows({{"AAAAAAAA", "01"}, {"AAAAAAAA", "03"}, {"AAAAAAAA", "3/../03"}});
    std::vector<std::string> log;
    ThumbPlayback results(seq, state, 1, HooksFor(log));
    EXPECT_FALSE(results.PlayRows(ThumbRows(rows, record), 0, false));
    EXPECT_FALSE(results.PlayRows(ThumbRows(rows, record), 2, false));
    EXPECT_TRUE(results.PlayRows(ThumbRows(rows, record), 1, false));
    Tick();
    EXPECT_FALSE(seq.Running());
    EXPECT_EQ(wave.played.size(), 1u);
}

TEST_F(PlaybackFixture, TheSameCommandStopsAndAnotherWindowTakesOver) {
    Thumb("0A1B2C03", "01.WAV");
    Thumb("0A1B2C03", "02.WAV");
    std::vector<std::string> listLog, resultLog;
    ThumbPlayback list(seq, state, 0, HooksFor(listLog));
    ThumbPlayback results(seq, state, 1, HooksFor(resultLog));
    ASSERT_TRUE(list.PlayAlbum(record, "0A1B2C03", 2));
    EXPECT_FALSE(list.PlayAlbum(record, "0A1B2C03", 2)); // stop requested
    EXPECT_TRUE(seq.Running());
    // A plain Step without moving the wave: the requested stop takes effect in the middle of a
    // file.
    seq.Step();
    EXPECT_FALSE(seq.Running());
    EXPECT_EQ(listLog, (std::vector<std::string>{"one", "end"}));

    ASSERT_TRUE(list.PlayAlbum(record, "0A1B2C03", 2));
    // A command from the other window does not wait for a step. The list is told "end" at once,
    // and the results window is raised before it shows that it plays.
    EXPECT_TRUE(results.PlayAlbum(record, "0A1B2C03", 2));
    EXPECT_EQ(listLog.back(), "end");
    EXPECT_EQ(resultLog, (std::vector<std::string>{"raise", "one"}));
    EXPECT_EQ(state.thumbSequence.source, 1);
    // Unlike the repeated command, this ends the sequence without another step and gives the
    // display its thumbnail mode back.
    results.StopNow();
    EXPECT_FALSE(seq.Running());
    EXPECT_TRUE(display.modeAvailable[PlayMode::Thumb]);
}

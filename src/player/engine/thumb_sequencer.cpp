// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/engine/thumb_sequencer.h"

#include "player/engine/player_display.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace dm {

namespace {

// Plays thumbnail files in sequence on behalf of a source window. Begin records the source and
// range in the shared ThumbSequence and starts the first file; Step, run repeatedly, notices the
// end of a file and lets PlayFrom find the next one. A current of 0 means idle, and a last of -1
// asks Step to stop. The source is held by plain pointer, so it must outlive the playback or be
// passed to Forget.
bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

} // namespace

std::string ThumbSequenceSource::PathFor(int index, const std::string& prefix) {
    char name[16];
    std::snprintf(name, sizeof name, "%.2d.WAV", index);
    return prefix + name;
}

ThumbSequencer::ThumbSequencer(PlayerState& state, ThumbWave& wave, PlayerDisplay& display)
    : m_state(state), m_wave(wave), m_display(display) {}

bool ThumbSequencer::PlayOne(ThumbSequenceSource& source, int sourceKind, int slot, const std::string& prefix,
                             int track) {
    if (m_state.playMode == PlayMode::Thumb || track < 1)
        return false;
    // With last equal to track, the first end of file finishes the sequence: track 5 advances to
    // 6, which is past 5.
    Begin(source, sourceKind, slot, prefix, track, track);
    return true;
}

bool ThumbSequencer::PlayAll(ThumbSequenceSource& source, int sourceKind, int slot, const std::string& prefix,
                             int trackCount) {
    if (m_state.playMode == PlayMode::Thumb || trackCount < 1)
        return false;
    // The search comes before Begin, so an album without files leaves a running playback
    // undisturbed.
    int first = 0;
    for (int i = 1; i <= trackCount && first == 0; ++i)
        if (FileExists(source.PathFor(i, prefix)))
            first = i;
    if (first == 0)
        return false;
    Begin(source, sourceKind, slot, prefix, trackCount, first);
    return true;
}

void ThumbSequencer::Begin(ThumbSequenceSource& source, int sourceKind, int slot, const std::string& prefix, int last,
                           int track) {
    // Must precede the assignments below: stopping notifies the old source through m_source and
    // resets the sequence fields.
    if (Running())
        StopNow();
    ThumbSequence& seq = m_state.thumbSequence;
    seq.prefix = prefix;
    seq.last = last;
    m_display.SetModeAvailable(PlayMode::Thumb, false);
    seq.source = sourceKind;
    seq.slot = slot;
    m_source = &source;
    // A file that does not play is passed over by the next Step (its
    // position 0 is not below its length 0), which then ends the playback.
    m_wave.PlayThumbnail(source.PathFor(track, prefix), 0, -1);
    seq.current = track;
    source.Started(track);
}

void ThumbSequencer::StopNow() {
    if (!Running())
        return;
    m_state.thumbSequence.last = -1;
    Step();
}

void ThumbSequencer::Forget(ThumbSequenceSource& source) {
    if (m_source != &source)
        return;
    // Closes down without calling Ended, since the window is going away.
    if (Running()) {
        m_wave.CloseWave();
        m_state.thumbSequence.current = 0;
        m_state.thumbSequence.last = 0;
        if (m_state.HasDisc())
            m_display.SetModeAvailable(PlayMode::Thumb, true);
    }
    m_source = nullptr;
}

void ThumbSequencer::Step() {
    ThumbSequence& seq = m_state.thumbSequence;
    if (seq.current < 1)
        return;
    if (seq.last == -1) {
        m_wave.CloseWave();
        seq.current = 0;
        seq.last = 0;
        EndPlayback();
        return;
    }
    if (m_wave.WavePosition() < m_wave.WaveLength(std::string()))
        return;
    m_wave.CloseWave();
    ++seq.current;
    // PlayFrom skips missing files and sets current itself: after 4, with no file 5, it plays 6.
    if (seq.current > seq.last || !PlayFrom(seq.current)) {
        seq.current = 0;
        EndPlayback();
    }
}

bool ThumbSequencer::PlayFrom(int first) {
    ThumbSequence& seq = m_state.thumbSequence;
    if (!m_source)
        return false;
    for (int i = first; i <= seq.last; ++i) {
        const std::string path = m_source->PathFor(i, seq.prefix);
        if (!FileExists(path))
            continue;
        m_wave.PlayThumbnail(path, 0, -1);
        seq.current = i;
        m_source->Started(i);
        return true;
    }
    return false;
}

void ThumbSequencer::EndPlayback() {
    if (m_state.HasDisc())
        m_display.SetModeAvailable(PlayMode::Thumb, true);
    // Cleared before the callback, so a playback that Ended starts keeps its own source.
    ThumbSequenceSource* source = m_source;
    m_source = nullptr;
    if (source)
        source->Ended();
}

} // namespace dm

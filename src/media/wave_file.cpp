// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/wave_file.h"

#include "core/file_io.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace dm {

namespace {

// A WAV held in memory, for libsndfile's virtual I/O: files are read whole
// (bounded) and written whole, so libsndfile never opens a path itself.
struct MemoryFile {
    std::string bytes;
    // May lie past the end of `bytes`, since MemSeek refuses only positions below zero. MemRead
    // then gives nothing, and MemWrite fills the gap with zero bytes.
    sf_count_t pos = 0;
};

sf_count_t MemLength(void* user) { return sf_count_t(static_cast<MemoryFile*>(user)->bytes.size()); }

sf_count_t MemSeek(sf_count_t offset, int whence, void* user) {
    auto* m = static_cast<MemoryFile*>(user);
    const sf_count_t base = whence == SEEK_CUR ? m->pos : whence == SEEK_END ? sf_count_t(m->bytes.size()) : 0;
    const sf_count_t to = base + offset;
    if (to < 0)
        return -1;
    m->pos = to;
    return to;
}

sf_count_t MemRead(void* ptr, sf_count_t count, void* user) {
    auto* m = static_cast<MemoryFile*>(user);
    const sf_count_t size = sf_count_t(m->bytes.size());
    // Cut to what is left: with 100 bytes held and the position at 90, a request for 20 gives 10.
    // The next gives 0, which libsndfile takes as the end of the file.
    const sf_count_t n = m->pos >= size ? 0 : std::min(count, size - m->pos);
    if (n > 0)
        std::memcpy(ptr, m->bytes.data() + m->pos, std::size_t(n));
    m->pos += n;
    return n;
}

sf_count_t MemWrite(const void* ptr, sf_count_t count, void* user) {
    auto* m = static_cast<MemoryFile*>(user);
    // The buffer grows only when the write ends beyond it. libsndfile seeks back to put the final
    // sizes into the header, and those bytes must be overwritten in place, not appended.
    const std::size_t end = std::size_t(m->pos + count);
    if (end > m->bytes.size())
        m->bytes.resize(end, '\0');
    std::memcpy(m->bytes.data() + m->pos, ptr, std::size_t(count));
    m->pos += count;
    return count;
}

sf_count_t MemTell(void* user) { return static_cast<MemoryFile*>(user)->pos; }

SF_VIRTUAL_IO g_memoryIo{MemLength, MemSeek, MemRead, MemWrite, MemTell};

struct SndFile {
    SNDFILE* file = nullptr;
    SF_INFO info{};
    MemoryFile memory;
    // The header alone: an open descriptor of a regular file, never a FIFO.
    explicit SndFile(int fd) {
        if (fd >= 0)
            file = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
    }
    // The whole file, from memory.
    explicit SndFile(std::string bytes) : memory{std::move(bytes), 0} {
        file = sf_open_virtual(&g_memoryIo, SFM_READ, &info, &memory);
    }
    // Runs before the members are destroyed, so `memory` is still there for the calls libsndfile
    // makes while closing.
    ~SndFile() {
        if (file)
            sf_close(file);
    }
    // A copy would close the same handle twice, and libsndfile keeps the address of this object's
    // `memory`.
    SndFile(const SndFile&) = delete;
    SndFile& operator=(const SndFile&) = delete;
    // Also turns down a frame count too large for the bound, since LoadWave sizes its buffer from
    // that header value. For stereo the limit is 32800576 / 2 / 2 = 8200144 frames. `channels > 0`
    // has to be tested before the division.
    bool Ok() const {
        return file && info.frames > 0 && info.samplerate > 0 && info.channels > 0 &&
            info.frames <= int64_t(kMaxWaveBytes) / 2 / info.channels;
    }
};

// A regular file within the bound, opened without waiting; -1 otherwise.
int OpenBounded(const std::string& path) {
    const int fd = fileio::OpenRegular(path);
    struct stat st;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || st.st_size > off_t(kMaxWaveBytes))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::optional<WaveInfo> ReadWaveInfo(const std::string& path) {
    SndFile f(OpenBounded(path));
    if (!f.Ok())
        return std::nullopt;
    return WaveInfo{f.info.samplerate, f.info.channels, int64_t(f.info.frames)};
}

std::optional<WaveData> LoadWave(const std::string& path) {
    auto bytes = fileio::ReadWholeFile(path, kMaxWaveBytes);
    if (!bytes)
        return std::nullopt;
    SndFile f(std::move(*bytes));
    if (!f.Ok())
        return std::nullopt;
    const int channels = f.info.channels;
    std::vector<int16_t> all(std::size_t(f.info.frames) * std::size_t(channels));
    // Counts frames, not samples, and may give fewer than the header promised; from here on `got`
    // is the length that counts.
    const sf_count_t got = sf_readf_short(f.file, all.data(), f.info.frames);
    if (got <= 0)
        return std::nullopt;
    WaveData data;
    data.info = {f.info.samplerate, channels > 2 ? 2 : channels, int64_t(got)};
    if (channels <= 2) {
        all.resize(std::size_t(got) * std::size_t(channels));
        data.samples = std::move(all);
    } else {
        data.samples.resize(std::size_t(got) * 2);
        // Keeps the first two channels of each frame: with six channels, frame 1 takes samples 6
        // and 7 into places 2 and 3.
        for (sf_count_t i = 0; i < got; ++i) {
            data.samples[std::size_t(i) * 2] = all[std::size_t(i) * std::size_t(channels)];
            data.samples[std::size_t(i) * 2 + 1] = all[std::size_t(i) * std::size_t(channels) + 1];
        }
    }
    return data;
}

bool WriteWaveFile(const std::string& path, const std::vector<int16_t>& samples, int sampleRate, int channels,
                   std::string& error) {
    MemoryFile memory;
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open_virtual(&g_memoryIo, SFM_WRITE, &info, &memory);
    if (!file) {
        error = std::string(sf_strerror(nullptr)) + ": " + path;
        return false;
    }
    const sf_count_t written = sf_write_short(file, samples.data(), sf_count_t(samples.size()));
    const bool whole = written == sf_count_t(samples.size());
    // The message has to be fetched while the handle is open; sf_close below frees it.
    if (!whole)
        error = sf_strerror(file);
    // sf_close stands first so that the handle is closed after a short write too. It also
    // completes the header, so `memory.bytes` is a finished WAV only after it.
    if (sf_close(file) != 0 || !whole) {
        if (whole)
            error = "cannot finish " + path;
        return false;
    }
    // A link or FIFO planted at the name is replaced, never written
    // through or waited on; a full disk keeps the old file.
    if (!fileio::ReplaceFile(path, memory.bytes.data(), memory.bytes.size(), 0666)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace dm

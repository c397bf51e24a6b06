// SPDX-License-Identifier: GPL-3.0-or-later
// make_collection FOLDER N [SEED]: writes N synthetic albums (.DIX/.DCD)
// with Japanese and Western text and 8-20 tracks, as a collection folder
// for the store benchmarks. Several albums share identifiers, as real
// collections with reissues do.
#include "core/collection_store.h"
#include "core/sjis.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Fills a folder with made-up albums, each a header file and a track file under one base name.
// Every random choice comes from a single generator, drawn in program order, so adding or moving a
// draw changes all the data after it. Text is picked from these word tables, converted to
// Shift-JIS and set in the records, and the finished records are written out as raw bytes.
const char* kJapaneseWords[] = {"夏",   "の",   "恋", "歌", "空", "海",   "星",       "夜明け", "さくら", "ありがとう",
                                "東京", "物語", "風", "君", "僕", "永遠", "ひまわり", "雨",     "心",     "ロック"};
const char* kWesternWords[] = {"Love", "Night", "Blue",  "Road",  "Dream", "Fire", "Heart", "Sun",
                               "Moon", "Rain",  "Dance", "River", "Gold",  "Wild", "Time",  "Home"};
const char* kReadings[] = {"ﾅﾂ", "ｺｲ", "ｿﾗ", "ｳﾐ", "ﾎｼ", "ｻｸﾗ", "ｶｾﾞ", "ｷﾐ"};

// Joins the words as UTF-8 and converts the whole string once at the end. Japanese words run
// together without spaces; Western ones get a space between them.
std::string Words(std::mt19937& rng, bool japanese, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        if (japanese) {
            s += kJapaneseWords[rng() % std::size(kJapaneseWords)];
        } else {
            if (i)
                s += ' ';
            s += kWesternWords[rng() % std::size(kWesternWords)];
        }
    }
    return dm::Sjis(s);
}

// A short write counts as failure. The close comes first in the result so that the descriptor is
// released even when the write failed.
bool WriteRaw(const std::string& path, const void* data, std::size_t n) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, data, n) == ssize_t(n);
    return ::close(fd) == 0 && ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_collection FOLDER N [SEED]\n");
        return 2;
    }
    std::string folder = argv[1];
    if (folder.back() != '/')
        folder += '/';
    ::mkdir(folder.c_str(), 0755);
    const long n = std::atol(argv[2]);
    // The fixed default seed makes runs without SEED draw the same albums.
    std::mt19937 rng(argc > 3 ? unsigned(std::atol(argv[3])) : 1u);
    std::vector<uint32_t> ids;
    for (long k = 0; k < n; ++k) {
        const bool japanese = rng() % 2 == 0;
        const int tracks = 8 + int(rng() % 13);
        // About one album in fifty shares the identifier of an earlier one.
        const bool twin = !ids.empty() && rng() % 50 == 0;
        // A fresh identifier carries the track count in its low byte: 12 tracks end in 0C. A twin
        // takes an earlier identifier whole.
        const uint32_t id = twin ? ids[rng() % ids.size()] : (uint32_t(rng()) & 0xFFFFFF00u) | uint32_t(tracks);
        ids.push_back(id);
        dm::AlbumRecord a = dm::EmptyAlbum();
        a.DiscID = id;
        a.TrackCount = int8_t(tracks);
        a.Foreign = japanese ? 0 : 1;
        a.Title.Set(Words(rng, japanese, 2 + int(rng() % 3)));
        a.Artist.Set(Words(rng, japanese, 1 + int(rng() % 2)));
        if (japanese) {
            // Readings are drawn independently, so they do not spell the title or artist.
            a.TitleReading.Set(dm::Sjis(kReadings[rng() % std::size(kReadings)]));
            a.ArtistReading.Set(dm::Sjis(kReadings[rng() % std::size(kReadings)]));
            a.Category.Set(dm::Sjis("ﾎﾟｯﾌﾟｽ"));
        } else {
            a.Category.Set("rock");
        }
        a.Location.Set("Shelf " + std::to_string(rng() % 40));
        a.ReleaseYear.Set(std::to_string(1970 + rng() % 55));
        dm::TrackList t;
        int32_t total = 0;
        for (int i = 0; i < tracks; ++i) {
            dm::TrackRecord r = dm::EmptyTrack();
            r.TrackNo = uint8_t(i + 1);
            r.Length = 120000 + int32_t(rng() % 240000);
            // Taken before this track's length is added: 75 frames a second after a lead of 150,
            // so a first track of 200000 ms puts the second at 15150.
            r.StartFrame = 150 + total * 75 / 1000;
            r.Title.Set(Words(rng, japanese, 1 + int(rng() % 4)));
            total += r.Length;
            t.push_back(r);
        }
        a.TotalLength = total;
        // Name choice as the store does it, but without the per-file flush
        // (a generator of 100,000 albums does not need crash safety).
        std::string base = dm::DiscIdText(id);
        // Tries the plain name, then _2, _3 and so on, so twins and repeated runs into one folder
        // add files beside the existing ones.
        for (int s = 2; ::access((folder + base + ".DIX").c_str(), F_OK) == 0 && s <= 99; ++s)
            base = dm::DiscIdText(id) + "_" + std::to_string(s);
        // Must precede the normalised copy, which is what gets written.
        a.FileName.Set(base);
        const dm::AlbumRecord h = dm::Normalized(a);
        if (!WriteRaw(folder + base + ".DIX", h.Bytes(), dm::AlbumRecord::kSize) ||
            !WriteRaw(folder + base + ".DCD", t.data(), t.size() * dm::TrackRecord::kSize)) {
            std::fprintf(stderr, "make_collection: cannot write %s\n", (folder + base).c_str());
            return 1;
        }
    }
    return 0;
}

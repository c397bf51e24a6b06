// SPDX-License-Identifier: GPL-3.0-or-later
// A synthetic CD database dump in the public format, as an uncompressed
// tar on stdout (pipe it through zstd, xz or bzip2 for the other forms):
// category/xxxxxxxx record files with frame offsets, disc length, DTITLE,
// TTITLE, EXTD, EXTT and PLAYORDER lines; mostly Western ASCII and
// Latin-1 texts, some Japanese in EUC-JP and in UTF-8, a few continued
// DTITLE lines, and one bad record in every `bad-every` (no disc length).
//   make_dump RECORDS [SEED] [BAD_EVERY] > dump.tar
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

const char* const kCategories[] = {"blues", "classical", "country", "data",       "folk", "jazz",
                                   "misc",  "newage",    "reggae",  "soundtrack", "rock"};

// FreeDB disc identifier of the offsets (frames) and the disc length (s).
uint32_t FreedbId(const std::vector<long>& offsets, long seconds) {
    uint32_t sum = 0;
    for (long f : offsets)
        for (long s = f / 75; s > 0; s /= 10)
            sum += uint32_t(s % 10);
    const long total = seconds - offsets.front() / 75;
    return ((sum % 0xff) << 24) | (uint32_t(total) << 8) | uint32_t(offsets.size());
}

void Octal(char* field, std::size_t width, uint64_t value) {
    std::snprintf(field, width, "%0*llo", int(width - 1), static_cast<unsigned long long>(value));
}

void WriteTarFile(const std::string& name, const std::string& body) {
    char h[512] = {};
    std::memcpy(h, name.data(), std::min<std::size_t>(name.size(), 99));
    Octal(h + 100, 8, 0644);
    Octal(h + 108, 8, 0);
    Octal(h + 116, 8, 0);
    Octal(h + 124, 12, body.size());
    Octal(h + 136, 12, 1500000000);
    std::memset(h + 148, ' ', 8);
    h[156] = '0';
    std::memcpy(h + 257, "ustar", 6);
    std::memcpy(h + 263, "00", 2);
    unsigned sum = 0;
    for (unsigned char c : h)
        sum += c;
    std::snprintf(h + 148, 8, "%06o", sum);
    std::fwrite(h, 1, 512, stdout);
    std::fwrite(body.data(), 1, body.size(), stdout);
    static const char pad[512] = {};
    std::fwrite(pad, 1, (512 - body.size() % 512) % 512, stdout);
}

std::string Word(std::mt19937_64& rng) {
    static const char* const syll[] = {"ka", "ro", "mi", "the", "sun", "lo", "ve", "na", "ri", "blue", "st", "or"};
    std::string w;
    const int n = 1 + int(rng() % 3);
    for (int i = 0; i < n; ++i)
        w += syll[rng() % 12];
    w[0] = char(w[0] - 'a' + 'A');
    return w;
}

std::string Words(std::mt19937_64& rng, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += (i ? " " : "") + Word(rng);
    return s;
}

// "夏の歌" in EUC-JP and in UTF-8.
const std::string kEuc = "\xb2\xc6\xa4\xce\xb2\xce";
const std::string kUtf8 = "\xe5\xa4\x8f\xe3\x81\xae\xe6\xad\x8c";

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_dump RECORDS [SEED] [BAD_EVERY] > dump.tar\n");
        return 64;
    }
    const long records = std::atol(argv[1]);
    std::mt19937_64 rng(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
    const long badEvery = argc > 3 ? std::atol(argv[3]) : 10000;
    std::string r;
    for (long i = 0; i < records; ++i) {
        const int tracks = 1 + int(rng() % 20);
        std::vector<long> offsets;
        long f = 150 + long(rng() % 300);
        for (int t = 0; t < tracks; ++t) {
            offsets.push_back(f);
            f += 75 * (60 + long(rng() % 400)) + long(rng() % 75);
        }
        const long seconds = f / 75 + 2;
        const char* category = kCategories[rng() % 11];
        const int kind = int(rng() % 20); // 0: EUC-JP, 1: UTF-8, 2: Latin-1, else ASCII
        std::string artist = Words(rng, 2), title = Words(rng, 3);
        if (kind == 0)
            title = kEuc + " " + title;
        else if (kind == 1)
            title = kUtf8 + " " + title;
        else if (kind == 2)
            artist += " Caf\xe9";
        r = "# xmcd\n#\n# Track frame offsets:\n";
        for (long o : offsets)
            r += "#\t" + std::to_string(o) + "\n";
        r += "#\n";
        if (badEvery <= 0 || i % badEvery != badEvery - 1)
            r += "# Disc length: " + std::to_string(seconds) + " seconds\n";
        r += "#\n# Revision: " + std::to_string(rng() % 5) + "\n# Submitted via: synthetic 1.0\n#\n";
        char id[16];
        std::snprintf(id, sizeof id, "%08x", FreedbId(offsets, seconds));
        r += std::string("DISCID=") + id + "\n";
        if (rng() % 50 == 0) {
            const std::string whole = artist + " / " + title + " (" + Words(rng, 8) + ")";
            r += "DTITLE=" + whole.substr(0, 40) + "\nDTITLE=" + whole.substr(40) + "\n";
        } else {
            r += "DTITLE=" + artist + " / " + title + "\n";
        }
        r += "DYEAR=" + std::to_string(1960 + rng() % 60) + "\nDGENRE=" + Word(rng) + "\n";
        for (int t = 0; t < tracks; ++t)
            r += "TTITLE" + std::to_string(t) + "=" + Words(rng, 1 + int(rng() % 4)) + "\n";
        r += "EXTD=" + (rng() % 4 == 0 ? Words(rng, 5) : std::string()) + "\n";
        for (int t = 0; t < tracks; ++t)
            r += "EXTT" + std::to_string(t) + "=\n";
        r += "PLAYORDER=\n";
        // Several records of one identifier in a category are rare but real.
        WriteTarFile(std::string(category) + "/" + id, r);
    }
    static const char end[1024] = {};
    std::fwrite(end, 1, sizeof end, stdout);
    return 0;
}

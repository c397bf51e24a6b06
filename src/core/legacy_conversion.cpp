#include "core/legacy_conversion.h"

#include "core/collection_store.h"
#include "core/disc_id.h"
#include "core/file_io.h"
#include "core/sjis.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace dm {
namespace {

namespace fs = std::filesystem;

// A length-prefixed text of `capacity` bytes at `offset`; a length byte
// beyond the capacity reads as the whole capacity.
std::string_view LegacyText(std::span<const uint8_t, kLegacyAlbumSize> r, std::size_t offset, std::size_t capacity) {
    std::size_t len = r[offset];
    if (len > capacity) len = capacity;
    return {reinterpret_cast<const char*>(r.data() + offset + 1), len};
}

uint32_t U32At(std::span<const uint8_t> r, std::size_t offset) {
    return uint32_t(r[offset]) | uint32_t(r[offset + 1]) << 8 | uint32_t(r[offset + 2]) << 16 |
           uint32_t(r[offset + 3]) << 24;
}

bool WriteWhole(const fs::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(static_cast<const char*>(data), std::streamsize(size));
    return bool(out.flush());
}

// The point file: OutTrack at byte 8, OutPosition at 12; a shorter file
// leaves them unset (0 and -1).
bool HasOutMark(const fs::path& dcp) {
    std::ifstream in(dcp, std::ios::binary);
    std::array<uint8_t, 16> b{};
    in.read(reinterpret_cast<char*>(b.data()), std::streamsize(b.size()));
    const std::size_t got = in ? b.size() : std::size_t(in.gcount());
    const uint8_t outTrack = got > 8 ? b[8] : 0;
    const int32_t outPosition = got >= 16 ? int32_t(U32At(b, 12)) : -1;
    return outTrack != 0 && outPosition != -1;
}

void ConvertPointFile(const std::string& folder, const std::string& h) {
    const fs::path dcp = folder + h + ".DCP";
    std::error_code ec;
    if (!fs::exists(dcp, ec)) return;
    if (HasOutMark(dcp))
        fs::rename(dcp, folder + h + ".DPT", ec);
    else
        fs::remove(dcp, ec);
}

} // namespace

bool LegacyCollectionExists(const std::string& collectionFolder) {
    std::error_code ec;
    return fs::is_regular_file(collectionFolder + kLegacyCollectionName, ec);
}

std::string RenameLegacyCategory(std::string_view sjis) {
    static const std::string idol = Sjis("ｱｲﾄﾞﾙ");
    static const std::string reggae = Sjis("ﾚｹﾞｴ");
    static const std::string pops = Sjis("ﾎﾟｯﾌﾟｽ");
    static const std::string minyo = Sjis("民謡");
    static const std::string folk = Sjis("民族･伝統");
    if (sjis == idol || sjis == reggae) return pops;
    if (sjis == minyo) return folk;
    return std::string(sjis);
}

AlbumRecord AlbumFromLegacy(std::span<const uint8_t> record) {
    std::array<uint8_t, kLegacyAlbumSize> buf{};
    for (std::size_t i = 0; i < record.size() && i < buf.size(); ++i) buf[i] = record[i];
    const std::span<const uint8_t, kLegacyAlbumSize> r(buf);

    AlbumRecord a = EmptyAlbum();
    a.DiscID = U32At(r, 0);
    a.TrackCount = int8_t(r[4]);
    a.Foreign = r[5];
    const std::string_view title = LegacyText(r, 6, 64);
    const std::string_view artist = LegacyText(r, 71, 64);
    a.Title = title;
    // The readings did not exist: the first bytes of the texts stand in
    // until the user corrects them (never half a double-byte character).
    a.TitleReading = CutSjis(title, 8);
    a.Artist = artist;
    a.ArtistReading = CutSjis(artist, 8);
    a.TotalLength = int32_t(U32At(r, 136));
    a.Category = RenameLegacyCategory(LegacyText(r, 140, 20));
    a.ReleaseYear = LegacyText(r, 161, 6);
    a.Location = LegacyText(r, 168, 32);
    a.Label = LegacyText(r, 201, 32);
    a.Url = LegacyText(r, 234, 64);
    a.Remarks = CutSjis(LegacyText(r, 299, 128), 64);
    a.Sending = ssBlocked;
    a.DcdbEntry = 0;
    a.FileName = std::string_view{};
    return a;
}

LegacyConversionResult ConvertLegacyCollection(const std::string& collectionFolder) {
    LegacyConversionResult result;
    const fs::path legacy = collectionFolder + kLegacyCollectionName;
    {
        std::ifstream in(legacy, std::ios::binary);
        if (!in) return result;
        result.opened = true;
        std::vector<uint8_t> rec(kLegacyAlbumSize);
        for (;;) {
            in.read(reinterpret_cast<char*>(rec.data()), std::streamsize(rec.size()));
            const std::size_t got = std::size_t(in.gcount());
            if (got == 0) break;
            const AlbumRecord album = AlbumFromLegacy(std::span<const uint8_t>(rec.data(), got));
            const std::string h = DiscIdText(album.DiscID);

            AlbumRecord named = album;
            named.FileName = h;
            TrackList tracks;
            std::error_code ec;
            if (!fs::is_regular_file(collectionFolder + h + ".DCD", ec) ||
                ReadTracks(collectionFolder, named, tracks) < 0) {
                ++result.skipped;
            } else {
                const uint32_t id = album.DiscID;
                const uint8_t idBytes[4] = {uint8_t(id), uint8_t(id >> 8), uint8_t(id >> 16), uint8_t(id >> 24)};
                const bool marker = WriteWhole(collectionFolder + h + ".DXC", idBytes, 4);
                const AlbumRecord stored = Normalized(album);
                const bool header = fileio::ReplaceFile(collectionFolder + h + ".DIX", stored.bytes(), AlbumRecord::kSize);
                if (marker && header) ++result.converted;
                ConvertPointFile(collectionFolder, h);
            }
            if (got < kLegacyAlbumSize) break;
        }
    }
    std::error_code ec;
    fs::rename(legacy, collectionFolder + kLegacyDoneName, ec);
    return result;
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/search_scan.h"

#include "collection/search/album_file_scan.h"
#include "collection/search/category_filter.h"
#include "collection/search/search_term.h"
#include "core/collection_store.h"
#include "core/file_io.h"
#include "core/text_rules.h"

#include <array>
#include <unordered_map>

namespace dm {

namespace fio = fileio;

namespace {

constexpr std::string_view kDcd = ".DCD";

class Scanner {
public:
    Scanner(const std::string& folder, const SearchRequest& request, const SearchProgress& progress)
        : m_folder(folder), m_request(request), m_term(request.text, request.fullName),
          m_filter(request.scope, request.categories), m_progress(progress), m_files(folder),
          m_result(request.scope, request.mode) {}

    SearchResult Run() {
        if (m_term.empty())
            return std::move(m_result);
        m_total = int(m_files.Count());
        for (std::size_t i = 0; i < m_files.Count(); ++i) {
            ScanAlbum(i);
            ++m_done;
            Tick();
        }
        return std::move(m_result);
    }

private:
    void Tick() const {
        if (m_progress)
            m_progress(m_done, m_total);
    }

    void ScanAlbum(std::size_t file) {
        AlbumRecord a = EmptyAlbum();
        if (m_files.ReadHeader(file, a.Bytes(), AlbumRecord::kSize) <= 0)
            return;
        a.FileName.Set(BaseNameOf(m_files.Name(file)));
        if (a.DcdbEntry != WantedDcdbEntry(m_request.scope))
            return;
        const int foreign = WantedForeign(m_request.scope);
        if (foreign >= 0 && a.Foreign != foreign)
            return;
        if (!m_filter.Passes(a.Category.View()))
            return;
        switch (m_request.mode) {
        case SearchMode::TitleCd:
            if (m_term.Matches(a.Title.View()))
                m_result.AddAlbumRow(m_result.AddAlbum(a));
            break;
        case SearchMode::ArtistCd:
            if (!a.Title.empty() && m_term.Matches(a.Artist.View()))
                m_result.AddAlbumRow(m_result.AddAlbum(a));
            break;
        case SearchMode::SongCd:
            if (!a.Title.empty())
                ScanTracks(a, [&](const TrackRecord& t) { return m_term.Matches(t.Title.View()); });
            break;
        case SearchMode::ArtistSong:
            if (m_term.Matches(a.Artist.View()))
                ScanTracks(a, [](const TrackRecord& t) { return !t.Title.empty(); });
            break;
        }
    }

    template <typename Keep>
    void ScanTracks(const AlbumRecord& a, Keep keep) {
        const int count = ReadTracks(a.FileName.Str());
        if (count <= 0)
            return;
        const uint32_t index = m_result.AddAlbum(a);
        for (int i = 0; i < count; ++i) {
            const TrackRecord& t = m_tracks[std::size_t(i)];
            if (keep(t))
                m_result.AddTrackRow(index, t);
            Tick();
        }
        m_result.DropAlbum();
    }

    // Reads base + ".DCD" (any letter case) into m_tracks; the record count.
    int ReadTracks(const std::string& base) {
        const std::size_t want = m_tracks.size() * TrackRecord::kSize;
        long got = m_files.ReadOther((base + std::string(kDcd)).c_str(), m_tracks.data(), want);
        if (got < 0) {
            const std::string* other = OtherCaseName(base);
            got = other ? m_files.ReadOther(other->c_str(), m_tracks.data(), want) : -1;
        }
        return got < 0 ? 0 : int(std::size_t(got) / TrackRecord::kSize);
    }

    // A track file whose name differs from base + ".DCD" only in case.
    const std::string* OtherCaseName(const std::string& base) {
        if (!m_dcdIndexed) {
            for (std::string& n : fio::ListNames(m_folder, [](std::string_view n) { return fio::IEndsWith(n, kDcd); }))
                m_dcdNames.emplace(AsciiLower(n), std::move(n));
            m_dcdIndexed = true;
        }
        const auto it = m_dcdNames.find(AsciiLower(base + std::string(kDcd)));
        return it == m_dcdNames.end() ? nullptr : &it->second;
    }

    const std::string& m_folder;
    const SearchRequest& m_request;
    SearchTerm m_term;
    CategoryFilter m_filter;
    const SearchProgress& m_progress;
    AlbumFileScan m_files;
    SearchResult m_result;
    std::array<TrackRecord, kMaxSearchTracks> m_tracks{};
    std::unordered_map<std::string, std::string> m_dcdNames;
    bool m_dcdIndexed = false;
    int m_done = 0;
    int m_total = 0;
};

} // namespace

SearchResult ScanForSearch(const std::string& folder, const SearchRequest& request, const SearchProgress& progress) {
    return Scanner(folder, request, progress).Run();
}

} // namespace dm

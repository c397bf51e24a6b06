// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/search_scan.h"

#include "collection/search/category_filter.h"
#include "collection/search/search_term.h"
#include "core/album_index.h"
#include "core/text_rules.h"
#include "core/track_index.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace dm {

namespace {

constexpr std::string_view kDcd = ".DCD";

// Reads the header index of the folder (and, in the song modes, its
// track-title index): only files changed since the indexes were written
// are read again.
class Scanner {
public:
    Scanner(const std::string& folder, const SearchRequest& request, const SearchProgress& progress)
        : m_folder(folder), m_request(request), m_term(request.text, request.fullName),
          m_filter(request.scope, request.categories), m_progress(progress), m_result(request.scope, request.mode) {}

    SearchResult run() {
        if (m_term.empty())
            return std::move(m_result);
        m_albums = OpenAlbumIndex(m_folder);
        m_total = int(m_albums->size());
        if (m_request.mode == SearchMode::SongCd || m_request.mode == SearchMode::ArtistSong)
            openTracksOfCandidates();
        for (std::size_t i = 0; i < m_albums->size(); ++i) {
            scanAlbum(i);
            ++m_done;
            tick();
        }
        return std::move(m_result);
    }

private:
    void tick() const {
        if (m_progress)
            m_progress(m_done, m_total);
    }

    // The header of an album of the scope and categories asked for.
    const AlbumRecord* candidate(std::size_t entry) const {
        // Kind and origin come from the entry's summary: a header of the
        // wrong scope is never touched.
        const AlbumTag tag = AlbumTagOf(m_albums->tag(entry));
        if (tag.dcdbEntry != WantedDcdbEntry(m_request.scope))
            return nullptr;
        const int foreign = WantedForeign(m_request.scope);
        if (foreign >= 0 && tag.foreign != foreign)
            return nullptr;
        const AlbumRecord* header = IndexedAlbum(*m_albums, entry);
        return header && m_filter.passes(header->Category.view()) ? header : nullptr;
    }

    // Whether a song search reads the album's tracks.
    bool wantsTracks(const AlbumRecord& a) const {
        return m_request.mode == SearchMode::SongCd ? !a.Title.empty() : m_term.matches(a.Artist.view());
    }

    // The track-title index, checked for the albums whose tracks are read.
    void openTracksOfCandidates() {
        std::unordered_set<std::string> wanted;
        for (std::size_t i = 0; i < m_albums->size(); ++i)
            if (const AlbumRecord* a = candidate(i); a && wantsTracks(*a))
                wanted.insert(AsciiLower(a->FileName.str() + std::string(kDcd)));
        m_trackIndex =
            OpenTrackIndex(m_folder, [&](std::string_view name) { return wanted.count(AsciiLower(name)) > 0; });
    }

    void scanAlbum(std::size_t entry) {
        const AlbumRecord* header = candidate(entry);
        if (header == nullptr)
            return;
        const AlbumRecord& a = *header;
        switch (m_request.mode) {
        case SearchMode::TitleCd:
            if (m_term.matches(a.Title.view()))
                m_result.addAlbumRow(m_result.addAlbum(a));
            break;
        case SearchMode::ArtistCd:
            if (!a.Title.empty() && m_term.matches(a.Artist.view()))
                m_result.addAlbumRow(m_result.addAlbum(a));
            break;
        case SearchMode::SongCd:
            if (wantsTracks(a))
                scanTracks(a, [&](std::string_view title) { return m_term.matches(title); });
            break;
        case SearchMode::ArtistSong:
            if (wantsTracks(a))
                scanTracks(a, [](std::string_view title) { return !title.empty(); });
            break;
        }
    }

    template <typename Keep>
    void scanTracks(const AlbumRecord& a, Keep keep) {
        if (!findTracks(a.FileName.str()) || m_tracks.empty())
            return;
        const uint32_t index = m_result.addAlbum(a);
        for (const IndexedTrack& it : m_tracks) {
            if (keep(it.title))
                m_result.addTrackRow(index, it.trackNo, it.length, it.title);
            tick();
        }
        m_result.dropAlbum();
    }

    // The tracks of base + ".DCD" (any letter case) into m_tracks.
    bool findTracks(const std::string& base) {
        const FolderIndex& tracks = *m_trackIndex;
        const std::string want = base + std::string(kDcd);
        // Albums come in name order and so do track files: one cursor
        // finds most of them.
        while (m_cursor < tracks.size() && tracks.name(m_cursor) < want)
            ++m_cursor;
        std::size_t entry = m_cursor;
        if (entry >= tracks.size() || tracks.name(entry) != want) {
            const std::size_t* other = otherCaseEntry(want);
            if (!other)
                return false;
            entry = *other;
        }
        return tracks.readable(entry) && DecodeIndexedTracks(tracks.payload(entry), m_tracks);
    }

    // A track file whose name differs from `want` only in case.
    const std::size_t* otherCaseEntry(const std::string& want) {
        if (!m_lowerIndexed) {
            for (std::size_t i = 0; i < m_trackIndex->size(); ++i)
                m_lowerNames.emplace(AsciiLower(m_trackIndex->name(i)), i);
            m_lowerIndexed = true;
        }
        const auto it = m_lowerNames.find(AsciiLower(want));
        return it == m_lowerNames.end() ? nullptr : &it->second;
    }

    const std::string& m_folder;
    const SearchRequest& m_request;
    SearchTerm m_term;
    CategoryFilter m_filter;
    const SearchProgress& m_progress;
    SearchResult m_result;
    std::shared_ptr<const FolderIndex> m_albums;
    std::shared_ptr<const FolderIndex> m_trackIndex;
    std::size_t m_cursor = 0;
    std::vector<IndexedTrack> m_tracks;
    std::unordered_map<std::string, std::size_t> m_lowerNames;
    bool m_lowerIndexed = false;
    int m_done = 0;
    int m_total = 0;
};

} // namespace

SearchResult ScanForSearch(const std::string& folder, const SearchRequest& request, const SearchProgress& progress) {
    return Scanner(folder, request, progress).run();
}

} // namespace dm

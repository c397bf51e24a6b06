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

    SearchResult Run() {
        if (m_term.empty())
            return std::move(m_result);
        // The DCDB local store is only ever read: no lock, nothing set right.
        const FolderUse use = m_request.scope == SearchScope::DcdbLocal ? FolderUse::ReadOnly : FolderUse::Collection;
        m_albums = OpenAlbumIndex(m_folder, use);
        m_total = int(m_albums->Size());
        if (m_request.mode == SearchMode::SongCd || m_request.mode == SearchMode::ArtistSong)
            OpenTracksOfCandidates();
        FolderIndex::Pass pass(*m_albums);
        for (std::size_t i = 0; i < m_albums->Size(); ++i) {
            pass.Step(i);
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

    // The header of an album of the scope and categories asked for.
    const AlbumRecord* Candidate(std::size_t entry) const {
        // Kind and origin come from the entry's summary: a header of the
        // wrong scope is never touched.
        const AlbumTag tag = AlbumTagOf(m_albums->Tag(entry));
        if (tag.dcdbEntry != WantedDcdbEntry(m_request.scope))
            return nullptr;
        const int foreign = WantedForeign(m_request.scope);
        if (foreign >= 0 && tag.foreign != foreign)
            return nullptr;
        const AlbumRecord* header = IndexedAlbum(*m_albums, entry);
        return header && m_filter.Passes(header->Category.View()) ? header : nullptr;
    }

    // Whether a song search reads the album's tracks.
    bool WantsTracks(const AlbumRecord& a) const {
        return m_request.mode == SearchMode::SongCd ? !a.Title.empty() : m_term.Matches(a.Artist.View());
    }

    // The track-title index, checked for the albums whose tracks are read.
    void OpenTracksOfCandidates() {
        std::unordered_set<std::string> wanted;
        {
            FolderIndex::Pass pass(*m_albums);
            for (std::size_t i = 0; i < m_albums->Size(); ++i) {
                pass.Step(i);
                if (const AlbumRecord* a = Candidate(i); a && WantsTracks(*a))
                    wanted.insert(AsciiLower(a->FileName.Str() + std::string(kDcd)));
            }
        }
        m_trackIndex =
            OpenTrackIndex(m_folder, [&](std::string_view name) { return wanted.count(AsciiLower(name)) > 0; });
        m_trackPass = std::make_unique<FolderIndex::Pass>(*m_trackIndex);
        // Room for every track the scan may list, made once: growing the
        // rows of millions of songs step by step copies them over and over.
        std::size_t tracks = 0;
        for (std::size_t i = 0; i < m_trackIndex->Size(); ++i)
            if (wanted.count(AsciiLower(m_trackIndex->Name(i))))
                tracks += m_trackIndex->Tag(i);
        m_result.ReserveTracks(tracks);
    }

    void ScanAlbum(std::size_t entry) {
        const AlbumRecord* header = Candidate(entry);
        if (header == nullptr)
            return;
        const AlbumRecord& a = *header;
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
            if (WantsTracks(a))
                ScanTracks(a, [&](std::string_view title) { return m_term.Matches(title); });
            break;
        case SearchMode::ArtistSong:
            if (WantsTracks(a))
                ScanTracks(a, [](std::string_view title) { return !title.empty(); });
            break;
        }
    }

    template <typename Keep>
    void ScanTracks(const AlbumRecord& a, Keep keep) {
        if (!FindTracks(a.FileName.Str()) || m_tracks.empty())
            return;
        const uint32_t index = m_result.AddAlbum(a);
        for (const IndexedTrack& it : m_tracks) {
            if (keep(it.title))
                m_result.AddTrackRow(index, it.trackNo, it.length, it.title);
            Tick();
        }
        m_result.DropAlbum();
    }

    // The tracks of base + ".DCD" (any letter case) into m_tracks.
    bool FindTracks(const std::string& base) {
        const FolderIndex& tracks = *m_trackIndex;
        const std::string want = base + std::string(kDcd);
        // Albums come in name order and so do track files: one cursor
        // finds most of them.
        while (m_cursor < tracks.Size() && tracks.Name(m_cursor) < want)
            ++m_cursor;
        std::size_t entry = m_cursor;
        if (entry >= tracks.Size() || tracks.Name(entry) != want) {
            const std::size_t* other = OtherCaseEntry(want);
            if (!other)
                return false;
            entry = *other;
        }
        m_trackPass->Step(entry);
        return tracks.Readable(entry) && DecodeIndexedTracks(tracks.Payload(entry), m_tracks);
    }

    // A track file whose name differs from `want` only in case.
    const std::size_t* OtherCaseEntry(const std::string& want) {
        if (!m_lowerIndexed) {
            for (std::size_t i = 0; i < m_trackIndex->Size(); ++i)
                m_lowerNames.emplace(AsciiLower(m_trackIndex->Name(i)), i);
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
    std::unique_ptr<FolderIndex::Pass> m_trackPass; // the cursor's pass over it
    std::size_t m_cursor = 0;
    std::vector<IndexedTrack> m_tracks;
    std::unordered_map<std::string, std::size_t> m_lowerNames;
    bool m_lowerIndexed = false;
    int m_done = 0;
    int m_total = 0;
};

} // namespace

SearchResult ScanForSearch(const std::string& folder, const SearchRequest& request, const SearchProgress& progress) {
    return Scanner(folder, request, progress).Run();
}

} // namespace dm

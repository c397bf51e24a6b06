// SPDX-License-Identifier: GPL-3.0-or-later
// The search command: RunSearch over a folder, printed as the result
// window lists it.
#include "app/tool/tool_search.h"

#include "collection/search/search_run.h"
#include "collection/search/search_term.h"
#include "collection/search/search_texts.h"
#include "core/sjis.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace dmtool {

namespace {

// The options become one SearchRequest, with the search text and category names converted to
// Shift-JIS, and the cells of the result are converted back to UTF-8 as they are printed. ScopeArg
// and ModeArg turn a bad value into a UsageError before the search runs. The scope must be known
// before the categories are read, since it decides which names are allowed. Output is one line per
// row followed by a count line, while a search without rows fails with a message instead.
dm::SearchScope ScopeArg(const std::string& text) {
    const int64_t v = Args::ToInt(text, "--scope");
    if (v < 1 || v > 3)
        throw UsageError{"--scope takes 1, 2 or 3"};
    return dm::SearchScope(int(v));
}

// The match is exact and case-sensitive; any other spelling is a usage error.
dm::SearchMode ModeArg(const std::string& text) {
    if (text == "artist-cd")
        return dm::SearchMode::ArtistCd;
    if (text == "artist-song")
        return dm::SearchMode::ArtistSong;
    if (text == "song-cd")
        return dm::SearchMode::SongCd;
    if (text == "title-cd")
        return dm::SearchMode::TitleCd;
    throw UsageError{"--mode takes artist-cd, artist-song, song-cd or title-cd"};
}

// Rows are lines and cells are tab-separated, so stored control bytes
// (a tab inside a remark) print as blanks.
void PrintCell(const std::string& sjis) {
    std::string text = dm::SjisToUtf8(sjis);
    // The cast matters where char is signed: the bytes of a non-ASCII UTF-8 character would be
    // negative there, compare below 0x20 and be blanked.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    std::fputs(text.c_str(), stdout);
}

int CmdSearch(Args& args) {
    dm::SearchRequest request;
    const std::string folder = FolderArg(args.Option("folder"));
    request.scope = ScopeArg(args.Option("scope"));
    request.mode = ModeArg(args.Option("mode"));
    request.text = dm::Sjis(args.Option("text"));
    request.fullName = args.Flag("full");
    const auto scopeNames = dm::ScopeCategories(request.scope);
    // Each pass takes one more --category, so the option may be repeated. The names are compared
    // in Shift-JIS, the form ScopeCategories is searched in.
    while (auto name = args.OptionalOption("category")) {
        const std::string sjis = dm::Sjis(*name);
        if (std::find(scopeNames.begin(), scopeNames.end(), sjis) == scopeNames.end())
            throw UsageError{"--category " + *name + " is not a category of scope " +
                             std::to_string(int(request.scope))};
        request.categories.push_back(sjis);
    }
    const auto sort = args.OptionalOption("sort");
    const int64_t saved = sort ? Args::ToInt(*sort, "--sort") : 3;
    args.Finish();
    // The text is judged by the terms it yields, so one that is not empty but yields none is
    // refused too.
    if (dm::SearchTerm(request.text, false).empty())
        throw UsageError{"--text is blank"};
    // Clamping happens in 64 bits, before the cast to int, so a huge number cannot wrap:
    // 5000000000 becomes 99 and -7 becomes -1.
    request.order = dm::SearchOrderToApply(request.mode, true, int(std::clamp<int64_t>(saved, -1, 99)));

    const dm::SearchResult result = dm::RunSearch(folder, request);
    if (result.RowCount() == 0)
        return Fail(std::string(dm::kNoMatchMessage));
    const auto& columns = result.Layout().Columns();
    for (std::size_t r = 0; r < result.RowCount(); ++r) {
        bool first = true;
        // Column 0 is never printed, and neither are columns with a negative width. Because the
        // first printed column may therefore be any of them, the flag, not the index, decides
        // where a tab goes.
        for (std::size_t c = 1; c < columns.size(); ++c) {
            if (columns[c].width < 0)
                continue;
            if (!first)
                std::fputc('\t', stdout);
            first = false;
            PrintCell(result.Cell(r, int(c)));
        }
        std::fputc('\n', stdout);
    }
    std::printf("%s\n", result.CountText().c_str());
    return 0;
}

} // namespace

std::vector<Command> SearchCommands() {
    return {
        {"search",
         "--folder DIR --scope 1|2|3 --mode artist-cd|artist-song|song-cd|title-cd --text TEXT [--full] "
         "[--category NAME]... [--sort N]",
         CmdSearch},
    };
}

} // namespace dmtool

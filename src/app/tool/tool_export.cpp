// SPDX-License-Identifier: GPL-3.0-or-later
// The export command: the list and album writers and the list print of
// the windows, into a file a script names (the print through
// discmind-tool-gui). An existing file is replaced without a question;
// the file is written whole or not at all.
#include "app/tool/tool_export.h"

#include "app/tool/tool_album.h"
#include "app/tool/tool_gui_handover.h"
#include "app/tool/tool_list_rows.h"

#include "collection/export/album_writer.h"
#include "collection/export/csv_writer.h"
#include "collection/export/export_file.h"
#include "collection/export/list_table_export.h"
#include "collection/export/text_writer.h"
#include "collection/list/collection_list.h"
#include "core/collection_store.h"
#include "core/sjis.h"
#include "core/track_row.h"

#include <cstdio>
#include <stdexcept>

namespace dmtool {

namespace {

// Prints the path only after the write has succeeded, so a name on stdout stands for a written
// file. Failure is thrown, which spares the callers a check.
void Save(const std::string& path, const std::string& bytes) {
    if (!dm::WriteWholeFile(path, bytes))
        throw std::runtime_error("cannot write " + path);
    std::printf("%s\n", path.c_str());
}

int ExportAlbum(Args& args, bool csv, const std::string& out) {
    const StoredAlbum stored = ReadStoredAlbum(args);
    dm::TrackList tracks;
    if (dm::ReadTracks(stored.folder, stored.album, tracks) < 0)
        throw std::runtime_error("cannot read the tracks of " + stored.name);
    std::vector<dm::TrackRow> rows;
    for (const auto& t : tracks)
        rows.push_back(dm::MakeTrackRow(t));
    const std::string title = stored.album.Title.Str();
    const std::string artist = stored.album.Artist.Str();
    if (csv)
        Save(dm::CsvFileName(out), dm::AlbumCsv(title, artist, rows));
    else
        Save(out, dm::AlbumText(title, artist, rows));
    return 0;
}

// The rows and order of the list window of that kind and sort order.
int ExportList(Args& args, const std::string& format, const std::string& out) {
    dm::CollectionList list;
    if (const auto failed = LoadListRows(args, list))
        return *failed;
    const std::string title = dm::Sjis(dm::KindTitle(list.Kind()));
    if (format == "text") {
        Save(out, dm::ListTextOf(title, list));
    } else {
        Save(dm::CsvFileName(out), dm::ListCsvOf(list));
    }
    return 0;
}

int CmdExport(Args& args) {
    const std::string format = args.Option("format");
    const std::string out = args.Option("out");
    if (format == "album-text" || format == "album-csv")
        return ExportAlbum(args, format == "album-csv", out);
    if (format == "text" || format == "csv")
        return ExportList(args, format, out);
    // The print needs Qt Gui: discmind-tool-gui does it.
    if (format == "print")
        return RunInGuiTool();
    throw UsageError{"--format takes text, csv, print, album-text or album-csv"};
}

} // namespace

std::vector<Command> ExportCommands() { return {{"export", kExportUsage, CmdExport}}; }

} // namespace dmtool

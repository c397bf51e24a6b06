// SPDX-License-Identifier: GPL-3.0-or-later
// Label commands: label (a stored album's cassette or MD label as PDF or
// as its element list).
#include "app/tool/tool_label.h"

#include "app/tool/tool_album.h"
#include "app/tool/tool_gui_handover.h"
#include "core/collection_store.h"
#include "config/settings_file.h"
#include "config/xdg_paths.h"
#include "printing/album_label_content.h"
#include "printing/label_page.h"
#include "printing/label_settings_io.h"
#include "printing/ui/label_date.h"
#include "printing/ui/label_renderer.h"
#include "printing/ui/qt_text_metrics.h"
#include "desktop/ui/japanese_fonts.h"

#include <QGuiApplication>

#include <cstdio>
#include <stdexcept>

namespace dmtool {

namespace {

// Lays out the cassette or MD label of a stored album and writes it as a PDF, prints its element
// list, or does both. CmdLabel checks the options and reads the settings, album and tracks before
// it starts Qt, so bad input ends the command early. Settings, content and text metrics then meet
// in LayoutLabel, and one set of elements serves both outputs. KindArg takes exactly cassette or
// md and throws UsageError for anything else.
dm::LabelKind KindArg(const std::string& kind) {
    if (kind == "cassette")
        return dm::LabelKind::Cassette;
    if (kind == "md")
        return dm::LabelKind::Md;
    throw UsageError{"--kind is cassette or md, not " + kind};
}

int CmdLabel(Args& args) {
    const dm::LabelKind kind = KindArg(args.Option("kind"));
    const auto place = args.OptionalOption("place");
    const auto sideB = args.OptionalOption("side-b");
    const std::string settingsPath = args.OptionalOption("settings").value_or(dm::SettingsFile::DefaultPath());
    const auto out = args.OptionalOption("out");
    const bool layoutOnly = args.Flag("layout");
    // One output is enough, and both may be given together.
    if (!out && !layoutOnly)
        throw UsageError{"missing --out (or --layout)"};
    if (sideB && kind == dm::LabelKind::Md)
        throw UsageError{"--side-b is for cassette labels"};

    // The saved settings are the base; --place changes only this copy, which is not written back
    // here.
    dm::LabelSettings s = dm::LabelSettingsOf(dm::SettingsFile(settingsPath).Load(dm::DiscMindDataFolder()), kind);
    if (place) {
        const int64_t p = Args::ToInt(*place, "--place");
        // Places count from 0, so a kind with 4 places takes 0 to 3.
        if (p < 0 || p >= dm::PlaceCount(kind))
            throw UsageError{"--place is 0 to " + std::to_string(dm::PlaceCount(kind) - 1)};
        s.LastPosition = int32_t(p);
    }
    const int64_t b = sideB ? Args::ToInt(*sideB, "--side-b") : 0;
    if (b < 0)
        throw UsageError{"--side-b cannot be negative"};

    StoredAlbum stored = ReadStoredAlbum(args);
    dm::TrackList tracks;
    if (dm::ReadTracks(stored.folder, stored.album, tracks) < 0)
        throw std::runtime_error("cannot read the tracks of " + stored.name);
    // This check has to wait for the tracks. With 10 tracks, 10 passes and 11 is refused.
    if (b > int64_t(tracks.size()))
        throw UsageError{"--side-b " + std::to_string(b) + " is more than the album's " +
                         std::to_string(tracks.size()) + " tracks"};

    // Fonts need a GUI application; no window is ever shown, and the
    // platform's notices (no runtime folder, no session) are no output of
    // this command.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        // Debug, info and warning messages are dropped. The handler is installed before the
        // application object so that start-up messages pass through it too.
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", msg.toLocal8Bit().constData());
    });
    // Qt picks its platform while QGuiApplication is constructed, so this must come first. A
    // platform the user has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "discmind-tool";
    // QGuiApplication refers to argc and argv for its whole life, so they are locals declared
    // before it.
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    dm::InstallJapaneseFontSubstitutes();

    dm::LabelContent content = dm::AlbumLabelContent(stored.album, tracks, kind, int(b));
    content.date = dm::TodayLabelDate();
    const dm::QtTextMetrics metrics;
    const auto elements = dm::LayoutLabel(s, content, metrics);
    // Printed before the PDF is written, so the list appears even if that write fails.
    if (layoutOnly)
        std::fputs(dm::FormatLayout(elements).c_str(), stdout);
    if (out) {
        QString error;
        if (!dm::WriteLabelPdf(QString::fromLocal8Bit(out->c_str()), elements, &error))
            return Fail(error.toStdString());
    }
    return 0;
}

} // namespace

std::vector<Command> LabelCommands() { return {{"label", kLabelUsage, CmdLabel}}; }

} // namespace dmtool

// SPDX-License-Identifier: GPL-3.0-or-later
// The collection list window shown with every album of a folder, offscreen:
// the time from the opening command to the first painted table, the time
// to scroll to the last row, and the peak memory. Prints one JSON line.
//   QT_QPA_PLATFORM=offscreen DISCMIND_BENCH_FOLDER=DIR list_window_bench
#include "../store/bare_headers.h"
#include "../store/bench_env.h"
#include "collection/list/ui/collection_list_window.h"

#include "desktop/message_box.h"
#include "desktop/ui/japanese_fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

class NoMessages final : public dm::MessageBox {
public:
    dm::MsgAnswer MsgBox(std::string_view, std::string_view, std::string_view, dm::MsgKind, dm::MsgButtons) override {
        return dm::MsgAnswer::Ok;
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    dm::InstallJapaneseFontSubstitutes();
    const std::string folder = dmbench::BenchFolder("/tmp/discmind-bench-100000/");
    dm::ProgramState state;
    state.settings.CollectionFolder = folder;
    state.settings.RecordFolder = folder + "Rec/";
    NoMessages box;
    const long startRss = dmbench::MaxRssKb();

    QElapsedTimer t;
    t.start();
    auto* w = new dm::CollectionListWindow(dm::CollectionListEnv{state, box});
    w->resize(1000, 600);
    w->OpenKind(dm::kAllList);
    auto* table = w->findChild<QTableView*>(QStringLiteral("StgZosho"));
    table->viewport()->repaint();
    QCoreApplication::processEvents();
    const double shownMs = double(t.nsecsElapsed()) / 1e6;

    t.restart();
    table->scrollToBottom();
    table->viewport()->repaint();
    QCoreApplication::processEvents();
    const double scrollMs = double(t.nsecsElapsed()) / 1e6;

    std::printf("{\"rows\": %zu, \"shown_ms\": %.1f, \"scroll_ms\": %.1f, \"rss_kb\": %ld, \"rss_growth_kb\": %ld}\n",
                w->List().RowCount(), shownMs, scrollMs, dmbench::MaxRssKb(), dmbench::MaxRssKb() - startRss);
    delete w;
    return 0;
}

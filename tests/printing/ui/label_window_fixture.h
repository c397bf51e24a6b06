// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label window over a settings store and a printer that answer from the
// test, with fixed font metrics and a fixed date.
#include "fakes/fake_message_box.h"
#include "core/sjis.h"
#include "printing/fixed_metrics.h"
#include "printing/label_settings_store.h"
#include "printing/ui/label_printer.h"
#include "printing/ui/label_window.h"

#include <map>
#include <memory>
#include <vector>

namespace dmtest {

// Stands in for the surroundings of a label window so that tests can drive it without real
// settings, paper or dates. The store keeps one record per kind in memory and notes each save; the
// printer keeps the pages it is given and answers with a preset result. LabelWindowFixture hands
// both to a new window through LabelWindowEnv, and tests then read the same objects to see what
// the window did.
class FakeLabelStore : public dm::LabelSettingsStore {
public:
    FakeLabelStore() {
        m_records[dm::LabelKind::Cassette] = dm::DefaultLabelSettings(dm::LabelKind::Cassette);
        m_records[dm::LabelKind::Md] = dm::DefaultLabelSettings(dm::LabelKind::Md);
    }
    // Throws for a kind without a record; the constructor fills in Cassette and Md.
    dm::LabelSettings Get(dm::LabelKind kind) const override { return m_records.at(kind); }
    void Set(const dm::LabelSettings& s) override { m_records[s.kind] = s; }
    bool Save(dm::LabelKind kind) override {
        saved.push_back(kind);
        return true;
    }
    std::vector<dm::LabelKind> saved;

private:
    std::map<dm::LabelKind, dm::LabelSettings> m_records;
};

// Notes the page even when confirm is false, so a called-off print still counts in pages.
class FakeLabelPrinter : public dm::LabelPrinter {
public:
    bool Print(QWidget*, const std::vector<dm::LabelElement>& elements) override {
        pages.push_back(elements);
        return confirm;
    }
    bool confirm = true;
    std::vector<std::vector<dm::LabelElement>> pages;
};

// Titles run T1, T2 and so on, with numbers padded to two digits: 9 gives "09", 10 gives "10".
inline std::vector<dm::TrackRow> LabelRows(int n, const char* length = "03：30") {
    std::vector<dm::TrackRow> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back({"T" + std::to_string(i), (i < 10 ? "0" : "") + std::to_string(i), dm::Sjis(length), ""});
    return rows;
}

struct LabelWindowFixture {
    explicit LabelWindowFixture(dm::LabelKind kind) {
        dm::LabelWindowEnv env;
        env.settings = &store;
        env.messages = &messages;
        env.printer = &printer;
        env.metrics = &metrics;
        env.today = [] { return std::string("2026/12/20"); };
        // Deliberately unsorted, with an "@" face that the dialog must leave out.
        env.fontFaces = {QStringLiteral("IPAGothic"), QStringLiteral("@IPAGothic"), QStringLiteral("DejaVu Sans"),
                         QString::fromUtf8("ＭＳ Ｐゴシック"), QStringLiteral("Bitstream")};
        window = new dm::LabelWindow(kind, env);
    }
    // Runs before the members are destroyed, so the window goes while its store and printer still
    // exist. A window that already deleted itself has left the QPointer null, and deleting null
    // does nothing.
    ~LabelWindowFixture() { delete window.data(); }

    FakeLabelStore store;
    FakeMessageBox messages;
    FakeLabelPrinter printer;
    FixedMetrics metrics;
    QPointer<dm::LabelWindow> window;
};

} // namespace dmtest

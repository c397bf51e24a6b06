// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/ui/search_controller.h"

#include "collection/search/search_scan.h"
#include "collection/search/search_term.h"
#include "collection/search/search_texts.h"
#include "collection/search/ui/search_busy_guard.h"
#include "collection/search/ui/search_dialog.h"
#include "collection/search/ui/search_results_window.h"
#include "core/sjis.h"
#include "desktop/message_box.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

namespace dm {

// Runs a search from dialog to result window. OpenFindDialog shows the dialog, whose
// searchRequested signal leads to RunSearch; that takes the dialog's state, scans the folder and
// hands the rows to the window, or brings the dialog back when nothing was found. Both windows are
// created on first use and held by QPointer, and SearchBusy in the shared program state keeps a
// second search from starting inside a running one.
SearchController::SearchController(SearchEnv env) : m_env(std::move(env)) {}

SearchController::~SearchController() {
    // Both windows hold callbacks into this object, so they are deleted while its members still
    // exist. A QPointer whose window is already gone yields null, which delete accepts.
    delete m_results.data();
    delete m_dialog.data();
}

SearchDialog* SearchController::Dialog() const { return m_dialog; }

SearchResultsWindow* SearchController::ResultsWindow() const { return m_results; }

void SearchController::OpenFindDialog(SearchScope scope) {
    if (m_env.state.SearchBusy)
        return;
    if (!m_dialog) {
        m_dialog = new SearchDialog;
        // The dialog is also the context object, so the connection ends with it.
        QObject::connect(m_dialog, &SearchDialog::searchRequested, m_dialog, [this] { RunSearch(); });
        QObject::connect(m_dialog, &QDialog::finished, m_dialog, [this] { m_env.state.windowOpen[wfSearch] = false; });
    }
    m_env.state.windowOpen[wfSearch] = true;
    m_dialog->OpenForScope(scope);
}

SearchResultsWindow* SearchController::EnsureResultsWindow() {
    if (!m_results)
        m_results = new SearchResultsWindow(m_env, [this](SearchScope s) { OpenFindDialog(s); });
    if (m_results->isMinimized())
        m_results->showNormal();
    return m_results;
}

void SearchController::RunSearch() {
    if (!m_dialog || m_env.state.SearchBusy)
        return;
    const SearchDialogModel& model = m_dialog->TakeState();
    const SearchTerm term(model.text, model.fullName);
    // Blank text stops here, before the result window is created or changed.
    if (term.empty()) {
        m_dialog->FocusText();
        return;
    }
    const SearchRequest request = model.Request(m_env.state.settings.SortFind);
    const std::string categories = model.CategoryPanelText();
    const std::string contents = SjisToUtf8(term.Trimmed());

    SearchResultsWindow* window = EnsureResultsWindow();
    bool found = false;
    {
        // The progress callback below lets events run, so commands can arrive in mid-scan; the
        // guard's flag turns them away. The block ends the guard before the message box, which
        // thus appears with the normal cursor and the player enabled.
        SearchBusyGuard busy(m_env);
        m_dialog->RememberText();
        window->PlayStrip("dbsearch.avi");
        window->Prepare(request.scope, contents, categories, request.order);
        m_dialog->close();
        window->StartScan(request.mode);

        const Settings& s = m_env.state.settings;
        const std::string& folder = request.scope == SearchScope::DcdbLocal ? s.DcdbFolder : s.CollectionFolder;
        // Events run between albums and tracks, often enough to repaint and
        // to move the strip, not so often that they slow the scan.
        QElapsedTimer sinceEvents;
        sinceEvents.start();
        SearchResult result = ScanForSearch(folder, request, [&](int done, int total) {
            // Calls less than 30 ms after the last event run are dropped, except when done has
            // reached total: 5 of 200 after 12 ms is skipped, 200 of 200 is shown.
            if (sinceEvents.elapsed() < 30 && done < total)
                return;
            window->ShowProgress(done, total);
            QApplication::processEvents();
            sinceEvents.restart();
        });
        found = result.RowCount() > 0;
        window->ShowResult(std::move(result));
        if (found) {
            window->SortResults(request.order);
            window->StopStrip();
            window->RowChanged();
        } else {
            window->StopStrip();
        }
    }
    if (!found) {
        m_env.messages.MsgBox(Sjis(kNoMatchMessage), "", "", mkInfo, MsgButtons::OkCancel);
        window->hide();
        window->close();
        // Closing the dialog above cleared this flag through its finished signal, and show() does
        // not go through OpenFindDialog, so it is set again here.
        m_env.state.windowOpen[wfSearch] = true;
        m_dialog->show();
        m_dialog->raise();
        m_dialog->activateWindow();
    }
}

void SearchController::CloseAll() {
    if (m_results)
        m_results->close();
    if (m_dialog)
        m_dialog->close();
}

} // namespace dm

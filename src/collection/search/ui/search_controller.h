// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search of the program: the one search dialog, the one result window
// and RunSearch between them. The player's, the collection list's and the
// result window's "探す" commands call OpenFindDialog.
#include "collection/search/search_request.h"
#include "collection/search/ui/search_env.h"

#include <QPointer>

namespace dm {

class SearchDialog;
class SearchResultsWindow;

class SearchController {
public:
    explicit SearchController(SearchEnv env);
    ~SearchController();
    SearchController(const SearchController&) = delete;
    SearchController& operator=(const SearchController&) = delete;

    // OpenFindDialog: creates the dialog the first time and shows it for
    // the scope. Does nothing while a list window is busy.
    void OpenFindDialog(SearchScope scope);
    // RunSearch: the dialog's request, scanned, listed and sorted.
    void RunSearch();

    SearchDialog* Dialog() const;
    SearchResultsWindow* ResultsWindow() const;
    // Closes the dialog and the result window (the player's close-all).
    void CloseAll();

private:
    SearchResultsWindow* EnsureResultsWindow();

    SearchEnv m_env;
    QPointer<SearchDialog> m_dialog;
    QPointer<SearchResultsWindow> m_results;
};

} // namespace dm

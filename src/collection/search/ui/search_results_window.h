// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search result window (FrmFR): five information panels, the album
// home-page picture, the animation strip, the grid of results, the status
// bar and the menus. One window at a time; each search replaces its rows,
// layout, panels and caption. RunSearch itself lives in SearchController.
#include "collection/export/export_table.h"
#include "collection/search/search_request.h"
#include "collection/search/ui/search_env.h"
#include "desktop/ui/menu_table.h"
#include "player/display_settings_target.h"

#include <QMainWindow>

#include <array>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;

namespace dm {

class HomePagePicture;
class ListProgressStrip;
class SearchResult;
class SearchResultsModel;

class SearchResultsWindow : public QMainWindow, public DisplaySettingsTarget {
    Q_OBJECT
public:
    // The options changed: the fonts and colours again.
    void ApplyDisplaySettings() override { ApplyFonts(); }
    // `openFind` runs the dialog for a scope (the menu "探す(&R)").
    SearchResultsWindow(SearchEnv& env, std::function<void(SearchScope)> openFind, QWidget* parent = nullptr);
    ~SearchResultsWindow() override;

    // --- what RunSearch sets ---------------------------------------------
    // Before the scan: scope, panels and caption (texts in UTF-8).
    void Prepare(SearchScope scope, const std::string& contents, const std::string& categories, int order);
    // The layout of the mode with no rows, the thumbnail captions and the
    // sort items that the layout allows.
    void StartScan(SearchMode mode);
    // Scan progress in the count panel.
    void ShowProgress(int done, int total);
    // The rows found; the count panel shows their count.
    void ShowResult(SearchResult result);
    // Sorts the rows by `order` (1..8) as SortResults does: the strip,
    // the menu check, PnlSort, the window's and the saved order. False
    // when the rows are in that order already or it is not available.
    bool SortResults(int order);
    // The selection change: home-page picture, thumbnail state, focus.
    void RowChanged();
    // A thumbnail playback of this window started (`all`: every row of the
    // per-track layout) or ended: captions, tag, menus, the second panel.
    void ShowThumbPlaying(bool playing, bool all);
    bool ThumbPlaying() const { return m_thumbPlaying; }
    // Animation strip ("dbsearch.avi", "dbsort.avi"); Stop hides it.
    void PlayStrip(const char* name);
    void StopStrip();

    SearchScope Scope() const { return m_scope; }
    int CurrentOrder() const;
    int CurrentRow() const;
    void SelectRow(int row);
    const SearchResult& Result() const;
    // The heading panels as the exports print them.
    ResultPanels ExportPanels() const;


protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPanels(QWidget* top);
    void BuildMenus();
    static const MenuRow<SearchResultsWindow> kMenuRows[];
    bool CanOutput() const;
    void OpenFind(SearchScope scope);
    void PlayThumbnails(bool all);
    void ApplyFonts();
    void WriteLayout();
    void SortMenuChosen(int order);
    void OpenProperties();
    void HomePageClicked();
    // Asks before opening `address` (UTF-8) with the dial-up layer; refused
    // while the network is busy or thumbnails are being made.
    void OpenPageAsked(const std::string& question, const std::string& address);
    void KeyMove(int key);
    void CheckOrder(int order);

    // Widgets: each member is m_ and its objectName, the control name.
    QLabel* m_pnlTitle = nullptr;
    QLabel* m_pnlSort = nullptr;
    QLabel* m_pnlSearch = nullptr;
    QLabel* m_pnlContents = nullptr;
    QLabel* m_pnlCategory = nullptr;
    HomePagePicture* m_imgHome = nullptr;
    ListProgressStrip* m_aniFind = nullptr;
    QTableView* m_stgFR = nullptr;
    QLabel* m_stbFrCount = nullptr;
    QLabel* m_stbFrThumb = nullptr;
    QLineEdit* m_edtDummy = nullptr;
    QAction* m_mnuFrThumbPlay = nullptr;
    QAction* m_popThumbPlay = nullptr;
    QAction* m_popProperty = nullptr;
    QAction* m_popCopy = nullptr;
    std::array<QAction*, 8> m_mnuFrSort{};
    QAction* m_mnuFrFindJ = nullptr;
    QAction* m_mnuFrFindW = nullptr;
    QAction* m_mnuFrFindK = nullptr;
    QMenu* m_mnuOutput = nullptr;
    QMenu* m_mnuSort = nullptr;
    QMenu* m_mnuFind = nullptr;

    SearchEnv& m_env;
    std::function<void(SearchScope)> m_openFind;
    SearchScope m_scope = SearchScope::Japanese;
    SearchResultsModel* m_model;
    bool m_thumbPlaying = false;
};

} // namespace dm

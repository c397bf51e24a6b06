// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The collection list window (one at a time): the albums of the collection
// or of the DCDB local store in a table, sorted in one of six orders, with
// the commands that edit, delete, re-class, export and send them. The rows
// live in a CollectionList; the table view asks only for what it paints.
#include "collection/list/collection_list.h"
#include "collection/list/ui/collection_list_env.h"
#include "desktop/ui/menu_table.h"
#include "player/display_settings_target.h"

#include <QMainWindow>

#include <array>
#include <map>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QTableView;

namespace dm {

class CollectionListTableModel;
class HomePagePicture;
class ListProgressStrip;

class CollectionListWindow : public QMainWindow, public DisplaySettingsTarget {
    Q_OBJECT
public:
    // The options changed: the fonts and colours again.
    void ApplyDisplaySettings() override { ApplyFonts(); }
    explicit CollectionListWindow(CollectionListEnv env, QWidget* parent = nullptr);
    ~CollectionListWindow() override;

    // Opens a list of `kind`: only raises the window when it shows that
    // kind already. The window closes itself (deleted later) when the
    // source holds nothing of the kind.
    void OpenKind(int kind);
    // "最新の情報に更新".
    void Reload();
    // A sort order from the Sort menu (the order in force does nothing).
    void SortBy(int order);

    const CollectionList& List() const { return m_list; }
    int Kind() const { return m_list.Kind(); }
    // The selected row, -1 when none.
    int CurrentRow() const;
    void SelectRow(int row);

    // The commands, as the menus run them on the selected row.
    void EditSelected();
    void DeleteSelected();
    void ChangeSelectedToJapanese();
    void OpenAlbumHomePage();
    void OpenProductHomePage();
    void SendAllUnsent();
    void OpenSelectedProperties();
    // A thumbnail playback of this window started (restricted menus, stop
    // captions, "Sound Playing !") or ended (all of it restored).
    void ShowThumbPlaying(bool playing);
    bool ThumbPlaying() const { return m_thumbPlaying; }

    QAction* Action(const char* objectName) const;
    QMenu* Menu(const char* objectName) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // While the list loads, sorts or deletes: SearchBusy set, the player
    // disabled, the wait cursor, the home page picture ignored. Nests.
    class BusyScope {
    public:
        explicit BusyScope(CollectionListWindow& w);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        CollectionListWindow& m_w;
        bool m_wasBusy;
    };

    void BuildControls();
    void BuildMenus();
    static const MenuRow<CollectionListWindow> kMenuRows[];
    void RunTableOutput(const CollectionListEnv::TableOutput& out);
    void OpenSearchOf(int tag);
    void ApplyFonts();
    void SetKindTexts(int kind);
    // Opening steps 6 to 12 over the kind's folder; false when the window
    // closed itself.
    bool LoadKind(int kind);
    void ApplySort(int order);
    void ApplyMenusByKind();
    void RowUpdate();
    void SetCountPanel();
    void CloseLater();
    std::string FolderOf(int kind) const;
    std::string CellOf(int row, const char* header) const;
    void MoveSelection(int delta);
    void ScrollColumns(int delta);

    // Widgets; each objectName is its form name (StgZosho, PnlTitle,
    // PnlSort, StbZosho, AniFind, ImgHome, EdtDummy, PopMenu).
    QTableView* m_table = nullptr;
    QLabel* m_titlePanel = nullptr;
    QLabel* m_sortPanel = nullptr;
    QStatusBar* m_statusBar = nullptr;
    QLabel* m_countPanel = nullptr; // status panel 0: "N枚"
    QLabel* m_thumbPanel = nullptr; // status panel 1
    ListProgressStrip* m_progressStrip = nullptr;
    HomePagePicture* m_homePicture = nullptr;
    QLineEdit* m_focusBox = nullptr;
    QMenu* m_popupMenu = nullptr;

    CollectionListEnv m_env;
    CollectionList m_list;
    CollectionListTableModel* m_model = nullptr;
    MenuTable m_menuTable;
    int m_unsentAtLoad = 0;
    bool m_closing = false;
    bool m_thumbPlaying = false;
};

} // namespace dm

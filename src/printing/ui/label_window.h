// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label window (caption "印刷 -ｶｾｯﾄ-" or "印刷 -ＭＤ-"): the album title
// and artist, the track lists to print with their totals, the track edit
// strip, and "設定", "印刷", "閉じる". It owns the options dialog and the
// preview while they are open.
#include "printing/label_layout.h"
#include "printing/label_lists.h"
#include "printing/label_settings.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPushButton;

namespace dm {

class LabelOptionsDialog;
class LabelPreviewWindow;
class LabelPrinter;
class LabelSettingsStore;
class LabelTrackList;
class MessageBox;
class TextMetrics;

struct LabelWindowEnv {
    LabelSettingsStore* settings = nullptr;
    MessageBox* messages = nullptr;
    LabelPrinter* printer = nullptr;
    // Font measurements for the layout (default: Qt's at print resolution).
    const TextMetrics* metrics = nullptr;
    // Today's date as the label prints it (default: the system's short format).
    std::function<std::string()> today;
    // Installed font faces (default: QFontDatabase::families()).
    QStringList fontFaces;
};

class LabelWindow : public QWidget {
    Q_OBJECT
public:
    LabelWindow(LabelKind kind, LabelWindowEnv env, QWidget* parent = nullptr);
    ~LabelWindow() override;

    LabelKind Kind() const { return m_lists.Kind(); }
    const LabelLists& Lists() const { return m_lists; }

    // Fills the window before it is shown: title and artist (Shift-JIS,
    // trimmed here) and the rows for side A or the MD list.
    void Load(const std::string& title, const std::string& artist, std::vector<TrackRow> rows);

    // What the page holds now: the header fields and the lists.
    LabelContent Content() const;
    std::vector<LabelElement> layout() const;

    // "印刷": the printer dialog, then the page; the place moves on after
    // a confirmed print.
    void BtnPrintClick();
    // "設定".
    void BtnOptionClick();
    // The program's close-all command: false (with a warning) while the
    // preview is open.
    bool CloseForCloseAll();

    bool PreviewOpen() const;
    LabelOptionsDialog* OptionsDialog() const;
    LabelPreviewWindow* PreviewWindow() const;
    LabelTrackList* List(LabelList which) const;


    // The list commands, on the selected row of `which`.
    void PopEditClick(LabelList which);
    void PopDeleteClick(LabelList which);
    void PopPasteClick(LabelList which);
    void PopClearClick(LabelList which);
    void PopMoveClick(LabelList which);
    // The strip's "OK".
    void BtnEditOKClick();
    // Rows dropped on `which` before `before` (-1: at the end): row
    // `sourceRow` of one of this window's lists (`source`), or the rows of
    // the payload from another window.
    void RowsDropped(LabelList which, int before, const QMimeData* data, LabelTrackList* source, int sourceRow);

signals:
    // The window has closed (it is deleted soon after): the print commands
    // elsewhere may be enabled again.
    void Closed();
    // The preview opened (true) or closed.
    void PreviewShown(bool open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The pop-up menu of a list (PopA, PopB, PopMD) and its commands (PopAEdit ..).
    struct ListMenu {
        QMenu* m_menu = nullptr;
        QAction* m_edit = nullptr; // "修正"
        QAction* m_remove = nullptr; // "削除"
        QAction* m_paste = nullptr; // "削除した曲の貼り付け"
        QAction* m_clear = nullptr; // "全て削除"
        QAction* m_move = nullptr; // "Ｂ面へ移動" / "Ａ面へ移動" (cassette)
    };

    void Build();
    QWidget* BuildStrip();
    QWidget* BuildList(LabelList which, const char* name, const char* totalCaption, QLabel*& total);
    void BuildMenu(LabelList which);
    // The lists and totals again, with `select` selected in `which`.
    void Sync(LabelList which = LabelList::SideA, int select = -1);
    void SyncTotals();
    void SetEditing(bool on);
    // While the preview is open: brings it forward, warns, returns true.
    bool RefusedForPreview();
    void ShowPreview();
    void Warn(const char* utf8);

    // Widgets: each member is m_ and its objectName, the control name.
    QLineEdit* m_edtAlbum = nullptr;
    QLineEdit* m_edtArtist = nullptr;
    QLabel* m_imgMedia = nullptr;
    QLabel* m_lblNo = nullptr;
    QLineEdit* m_edtTitle = nullptr;
    QLineEdit* m_edtRemarks = nullptr;
    QPushButton* m_btnEditOK = nullptr;
    LabelTrackList* m_lsvCstA = nullptr;
    LabelTrackList* m_lsvCstB = nullptr;
    LabelTrackList* m_lsvMD = nullptr;
    QLabel* m_lblTotalA = nullptr;
    QLabel* m_lblTotalB = nullptr;
    QLabel* m_lblTotalMD = nullptr;
    QPushButton* m_btnOption = nullptr;
    QPushButton* m_btnPrint = nullptr;
    QPushButton* m_btnClose = nullptr;

    LabelWindowEnv m_env;
    LabelLists m_lists;
    std::map<LabelList, ListMenu> m_menus;
    QPointer<LabelOptionsDialog> m_options;
    QPointer<LabelPreviewWindow> m_preview;
    // The row being edited through the strip.
    LabelList m_editList = LabelList::SideA;
    int m_editRow = -1;
};

} // namespace dm

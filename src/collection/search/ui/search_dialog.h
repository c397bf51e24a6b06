// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search dialog (FrmFind): mode, restriction, whole-name and sort
// switches, the scope's categories with their check pictures, the search
// text with its history. Non-modal; created once and only hidden
// afterwards, so it keeps its state while the scope stays the same. The
// state itself lives in SearchDialogModel; the widgets show and change it.
#include "collection/search/search_dialog_model.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace dm {

class SearchDialog : public QDialog {
    Q_OBJECT
public:
    explicit SearchDialog(QWidget* parent = nullptr);

    // OpenFindDialog: closes a visible dialog first, then follows the
    // scope (caption, input method, and on a change of scope a fresh
    // category list, restriction, history and text) and shows it.
    void OpenForScope(SearchScope scope);

    SearchDialogModel& Model() { return m_model; }
    // The model after the widgets' current text has been taken in.
    const SearchDialogModel& TakeState();
    // Records the typed text in the history (newest first) and refreshes
    // the drop-down list, keeping the text.
    void RememberText();
    // Gives the search text the focus.
    void FocusText();


signals:
    // OK or Enter in the search text: RunSearch.
    void searchRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void FillCategories();
    void FillHistory();
    void ShowModel();
    void CategoryClicked(QTreeWidgetItem* item);

    // Widgets: each member is m_ and its objectName, the control name.
    QRadioButton* m_rdbArtCD = nullptr;
    QRadioButton* m_rdbArtMusic = nullptr;
    QRadioButton* m_rdbMusicCD = nullptr;
    QRadioButton* m_rdbCDName = nullptr;
    QCheckBox* m_chkCategory = nullptr;
    QCheckBox* m_chkFullName = nullptr;
    QCheckBox* m_chkSort = nullptr;
    QTreeWidget* m_lsvCategory = nullptr;
    QComboBox* m_cboFind = nullptr;
    QPushButton* m_bBtnOK = nullptr;
    QPushButton* m_bBtnCansel = nullptr;

    SearchDialogModel m_model;
};

} // namespace dm

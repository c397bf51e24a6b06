// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder and file picker (TFrmFldSel): a tree of the file system from
// "/", "OK" and "ｷｬﾝｾﾙ". Every change, click or double click in the tree
// keeps the full path of that item. The tag says who asked: 4 the
// file-name dialog (folders and files; the path is taken as it is), 2, 5,
// 6 and 7 the options dialog's folder fields (folders only; the path gets a
// trailing "/").
#include <QDialog>
#include <QString>

#include <optional>

class QFileSystemModel;
class QPushButton;
class QTreeView;

namespace dm {

class FolderPickerDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFileTag = 4;

    // `startPath` is where the tree opens (empty: nothing chosen yet).
    FolderPickerDialog(int tag, const QString& startPath, QWidget* parent = nullptr);

    int Tag() const { return m_tag; }
    // The path of the last item chosen in the tree.
    const QString& ChosenPath() const { return m_chosen; }
    // What "OK" hands back: nothing when no item was chosen.
    std::optional<QString> Answer() const;

    // File mode with the caption "ファイル選択".
    static std::optional<QString> PickFile(QWidget* parent);
    // Folder mode for the options dialog; the answer ends in "/".
    static std::optional<QString> PickFolder(int tag, const QString& current, QWidget* parent);

    // Chooses the item of `path` as a click would, opening the tree there.
    void ChoosePath(const QString& path);


protected:
    void showEvent(QShowEvent* e) override;

private:
    void KeepPath(const QModelIndex& index);
    void ShowChosen();

    // Widgets: each member is m_ and its objectName, the control name.
    QTreeView* m_folderTreeView = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;

    int m_tag;
    QString m_chosen;
    QFileSystemModel* m_model;
    bool m_followChosen = true;
};

} // namespace dm

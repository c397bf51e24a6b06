// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture association dialog: a folder tree that lists the ".jpg"
// files, a 40×40 preview, "OK" to copy the chosen picture to the album's
// picture file and "ｷｬﾝｾﾙ". A refusal, a kept picture, a failed copy or an
// unreadable picture leave it open.
#include "collection/properties/picture_association.h"

#include <QDialog>

#include <string>

class QFileSystemModel;
class QLabel;
class QTreeView;

namespace dm {

class PicturePanel;

class PictureDialog : public QDialog {
    Q_OBJECT
public:
    // `target`: collection folder + FileName + ".JPG".
    PictureDialog(MessageBox& messages, std::string target, const QString& caption, QWidget* parent = nullptr);

    // What selecting an entry of the tree does.
    void ChoosePath(const QString& path);
    const std::string& ChosenPath() const { return m_chosen; }
    // "OK".
    void Confirm();

private:
    PictureAssociation m_association;
    std::string m_target;
    std::string m_chosen;
    QFileSystemModel* m_model = nullptr;
    QTreeView* m_tree = nullptr;
    PicturePanel* m_preview = nullptr;
    QLabel* m_selected = nullptr; // LblFldSel
};

} // namespace dm

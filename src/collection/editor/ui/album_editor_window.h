// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The album editor window. Every user action goes to AlbumEditor; after
// each one the window shows the editor's state again (sync).
#include "collection/editor/album_editor.h"

#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;

namespace dm {

class AlbumEditorWindow : public QWidget {
    Q_OBJECT
public:
    explicit AlbumEditorWindow(EditorEnv env, QWidget* parent = nullptr);
    ~AlbumEditorWindow() override;

    AlbumEditor& Logic() { return m_logic; }

    // Fill before showing.
    void LoadFromPlayer(EditorMode mode);
    bool LoadStored(uint32_t discId, const std::string& fileName, const SuggestionSource& lists);

    QWidget* Control(Field c) const;

    // The next close asks nothing (the user has agreed to lose changes).
    void DiscardChanges() { m_closingAfterSave = true; }

signals:
    // The window has agreed to close (it is deleted soon after).
    void Closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Controls, by their names, for the player and for tests.
    QLineEdit* m_titleEdit;
    QLineEdit* m_titleReadingEdit;
    QComboBox* m_artistCombo;
    QLineEdit* m_artistReadingEdit;
    QComboBox* m_categoryCombo;
    QLineEdit* m_yearEdit;
    QComboBox* m_locationCombo;
    QLineEdit* m_labelEdit;
    QLineEdit* m_commentEdit;
    QLineEdit* m_urlEdit;
    QLineEdit* m_trackTitleEdit;
    QLineEdit* m_subArtistEdit;
    QTreeWidget* m_trackList;
    QPushButton* m_storeButton;
    QPushButton* m_sendButton;
    QPushButton* m_cancelButton;
    QMenu* m_rowMenu;
    QAction* m_moveUpAction;
    QAction* m_moveDownAction;

    void Build();
    void ConnectEdits();
    void ApplyLayout();
    void Sync();
    void SyncRows();
    void ApplyFocus();
    void BtnAddClick();
    void BtnSendClick();
    void SaveAndMaybeClose(bool sending);
    Field FieldOf(QObject* o) const;

    std::function<void(int)> m_showHelp;
    AlbumEditor m_logic;
    std::array<QLabel*, 2> m_readingLabels{};
    QLabel* m_lblHttp = nullptr;
    bool m_shown = false;
    bool m_syncing = false;
    bool m_closingAfterSave = false;
    unsigned m_appliedFocus = 0;
};

} // namespace dm

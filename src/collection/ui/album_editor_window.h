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

    AlbumEditor& logic() { return m_logic; }

    // Fill before showing.
    void LoadFromPlayer(EditorMode mode);
    bool LoadStored(uint32_t discId, const std::string& fileName, const SuggestionSource& lists);

    // Controls, by their names, for the player and for tests.
    QLineEdit* EdtAlbum;
    QLineEdit* EdtAlbumY;
    QComboBox* CboArtist;
    QLineEdit* EdtArtistY;
    QComboBox* CboCategory;
    QLineEdit* EdtYear;
    QComboBox* CboKeep;
    QLineEdit* EdtProduct;
    QLineEdit* EdtComment;
    QLineEdit* EdtUrl;
    QLineEdit* EdtTitle;
    QLineEdit* EdtSubArtist;
    QTreeWidget* LsvInsert;
    QPushButton* BtnAdd;
    QPushButton* BtnSend;
    QPushButton* BtnCancel;
    QMenu* PopMenu;
    QAction* PopUp;
    QAction* PopDown;

    QWidget* control(Ctl c) const;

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
    void build();
    void connectEdits();
    void applyLayout();
    void sync();
    void syncRows();
    void applyFocus();
    void BtnAddClick();
    void BtnSendClick();
    void saveAndMaybeClose(bool sending);
    Ctl ctlOf(QObject* o) const;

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

#pragma once
// The one album editor window of the program: opens it from the player or
// from the collection list, knows whether it is open, and closes it at
// shutdown. Owned by the application next to the player window.
#include "collection/editor/album_editor.h"
#include "collection/editor/editor_env.h"

#include <QPointer>

class QWidget;

namespace dm {

class TFrmInsert;

class InsertWindowSlot {
public:
    explicit InsertWindowSlot(EditorEnv env);
    ~InsertWindowSlot();
    InsertWindowSlot(const InsertWindowSlot&) = delete;
    InsertWindowSlot& operator=(const InsertWindowSlot&) = delete;

    // The player's "邦盤" (AddJapanese), "洋盤" (AddWestern), "修正" (Correct).
    void OpenFromPlayer(EditorMode mode);
    // The collection list's "修正": the album `fileName` of the collection
    // folder, with suggestions built from the list's rows.
    void OpenStored(uint32_t discId, const std::string& fileName, const EditorSuggestions& lists);

    bool IsOpen() const;
    TFrmInsert* window() const { return m_window.data(); }

    // Closes the window, asking first about unsaved changes. True when no
    // editor is open afterwards.
    bool Close();

    // A converted album was given a new identifier while open here.
    void AlbumRekeyed(uint32_t oldId, uint32_t newId, int32_t sending);
    // The collection list deleted the album `fileName`.
    void AlbumDeleted(const std::string& fileName);

private:
    bool raiseOpen();

    EditorEnv m_env;
    QPointer<TFrmInsert> m_window;
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one album editor window of the program: opens it from the player or
// from the collection list, knows whether it is open, and closes it at
// shutdown. Owned by the application next to the player window.
#include "collection/editor/album_editor.h"
#include "collection/editor/editor_env.h"

#include <QPointer>

#include <functional>
#include <string>

class QWidget;

namespace dm {

class AlbumEditorWindow;

class AlbumEditorSlot {
public:
    // `openFlag` (the application's window-open flag of the editor, may be
    // null) is kept true while the window is open.
    explicit AlbumEditorSlot(EditorEnv env, bool* openFlag = nullptr);
    ~AlbumEditorSlot();
    AlbumEditorSlot(const AlbumEditorSlot&) = delete;
    AlbumEditorSlot& operator=(const AlbumEditorSlot&) = delete;

    // The player's "邦盤" (AddJapanese), "洋盤" (AddWestern), "修正" (Correct).
    void OpenFromPlayer(EditorMode mode);
    // The collection list's "修正": the album `fileName` of the collection
    // folder, with suggestions built from the list's rows, e.g.
    //   [&](int foreign) { EditorSuggestions s;
    //                      BuildSuggestionListsFromGrid(cells, foreign, s); return s; }
    void OpenStored(uint32_t discId, const std::string& fileName, const SuggestionSource& lists);

    bool IsOpen() const;

    // Where the collection folder is read from at each opening (the
    // options dialog may move it); without one, the folder of the env.
    void SetFolderSource(std::function<std::string()> source) { m_folderSource = std::move(source); }
    // How windows opened from now on show help (F1) for a topic.
    void SetHelp(std::function<void(int topic)> showHelp) { m_env.showHelp = std::move(showHelp); }
    AlbumEditorWindow* Window() const;

    // Closes the window, asking first about unsaved changes. True when no
    // editor is open afterwards.
    bool Close();
    // Closes the window without asking (shutdown has asked already).
    void CloseDiscarding();

    // A converted album was given a new identifier while open here.
    void AlbumRekeyed(uint32_t oldId, uint32_t newId, int32_t sending);
    // The collection list deleted the album `fileName`.
    void AlbumDeleted(const std::string& fileName);

private:
    bool RaiseOpen();
    EditorEnv CurrentEnv() const;
    void Adopt(AlbumEditorWindow* w);

    EditorEnv m_env;
    bool* m_openFlag;
    std::function<std::string()> m_folderSource;
    QPointer<AlbumEditorWindow> m_window;
};

} // namespace dm

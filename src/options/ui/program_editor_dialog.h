// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ProgramEditorDialog: the program playlist editor ("[プログラムプレイリスト]").
// The album's tracks on the left, the program on the right; OK saves the
// program block and the playlist file. The editing rules are ProgramList's.
#include "desktop/message_box.h"
#include "options/program_list.h"
#include "player/engine/player_state.h"

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dm {

class ProgramEditorDragList;

struct ProgramEditorEnv {
    PlayerState& player;
    std::string collectionFolder; // ending in "/"
    MessageBox& messages;
    // The block was saved: the player's no-program indicator again.
    std::function<void()> programSaved;
};

class ProgramEditorDialog : public QDialog {
    Q_OBJECT
public:
    ProgramEditorDialog(ProgramEditorEnv env, QWidget* parent = nullptr);

    // The player's "ﾌﾟﾛｸﾞﾗﾑﾌﾟﾚｲﾘｽﾄ": the checks with their warnings, then
    // the editor, modal.
    static void Open(ProgramEditorEnv env, QWidget* parent);

    const ProgramList& List() const { return m_list; }

public slots:
    // "ｷｬﾝｾﾙ", Escape and the close button: asks before dropping changes.
    void reject() override;

private:
    void BuildLayout();
    void FillSource();
    // The program rows again from m_list; `select`: the row to select.
    void ShowProgram(int select);
    int SelectedProgramRow() const;
    void Send();
    void SendAll();
    void MoveUp();
    void MoveDown();
    void Delete();
    void DeleteAll();
    void Dropped(const QString& format, int row, int before);
    void Save();

    ProgramEditorEnv m_env;
    ProgramList m_list;
    // The album being edited and its block as opened: the timer keeps
    // running under the modal editor, so the disc may change meanwhile.
    std::string m_fileName;
    ProgramBlock m_opened;
    QLabel* m_title;
    ProgramEditorDragList* m_source;
    ProgramEditorDragList* m_program;
    QLabel* m_total;
    QLineEdit* m_offscreen; // takes the focus after the send commands
};

} // namespace dm

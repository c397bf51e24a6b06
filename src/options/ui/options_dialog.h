// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OptionsDialog (TFrmOption, "[オプション]"): eight pages over the settings
// of section Option and the four data folders, "OK", "ｷｬﾝｾﾙ" and "更新".
// It is made for each opening. What it applies stays applied whichever
// button closes it; the applying itself is OptionsApplier's.
#include "options/options_apply.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace dm {

class DesktopIntegration;
class MessageBox;
class SettingsFile;
struct ProgramState;

struct OptionsDialogEnv {
    ProgramState& state;
    const SettingsFile& file;
    MessageBox& messages;
    // null: no default-player association on this machine.
    DesktopIntegration* desktop = nullptr;
    // "使用するダイヤルアップ": the system's entries (Shift-JIS).
    std::vector<std::string> dialEntries;
    // " 洋盤ミラーサーバーの一覧 ": every entry of the server list file;
    // "今回使用する洋盤サーバー": the three of this run.
    std::vector<std::string> mirrorEntries;
    std::array<std::string, 3> serversInUse;
    // The installed faces (UTF-8); empty: asked of the font database.
    std::vector<std::string> fontFamilies;
    // "参照": the folder picker at `current` (tag 2, 5, 6 or 7); the
    // answer ends in "/".
    std::function<std::optional<QString>(int tag, const QString& current, QWidget* parent)> pickFolder;
    // Step 3 of applying; default: every open window.
    std::function<void()> applyDisplay;
};

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit OptionsDialog(OptionsDialogEnv env, QWidget* parent = nullptr);

    // What the controls hold, as step 1 of applying takes it.
    OptionSettings ChosenSettings() const;
    FolderBoxes ChosenFolderBoxes() const;
    // The working copies of the four colours (title, list, collection-list
    // font, collection-list background).
    std::array<int32_t, 4> WorkingColors() const { return m_colors; }


    // The slots of the folder groups (ﾌｫﾙﾀﾞｰ, ｻﾑﾈｲﾙ, Attach) and of the
    // font groups (title, list and collection-list).
    enum FolderSlot { fsCollection, fsDcdb, fsRecord, fsAttach, kFolderSlots };
    enum FontSlot { ftTitle, ftList, ftZosho, kFontSlots };

    // The commands, as the buttons run them.
    void BtnOKClick();
    void BtnApplyClick();
    void BtnDefaultClick();
    // "色" of a font group (slot 0..2) or "リストの背景色" (slot 3).
    void ChooseColor(int slot);
    void Browse(int slot);

private:
    QWidget* BuildConnectPage();
    QWidget* BuildSearchPage();
    QWidget* BuildServerPage();
    QWidget* BuildFolderPage();
    QWidget* BuildThumbnailPage();
    QWidget* BuildAttachPage();
    QWidget* BuildFontPage();
    QWidget* BuildOtherPage();
    // ＦＬＡＣ保存: the settings of saving discs as FLAC (section Rip).
    QWidget* BuildRipPage();
    void ShowRipSettings();
    void TakeRipSettings();
    void ConnectRipChanges();
    QWidget* FolderGroup(FolderSlot slot, const char* caption, const char* boxCaption);
    QWidget* FontGroup(FontSlot slot, const char* caption);

    void ShowSettings();
    void ShowDisplaySettings(const OptionSettings& o);
    void ShowCurrentFolders();
    void ShowColor(int slot);
    void ConnectChanges();
    void MarkChanged();
    void FolderBoxLeft(int slot);
    // The mail check; false (after its error) keeps the dialog as it is.
    bool MailCheck();
    void Apply();
    const std::string& CurrentFolder(int slot) const;

    // Widgets: each member is m_ and its objectName, the control name.
    QTabWidget* m_pageControl = nullptr;
    // 接続
    QRadioButton* m_rdoDialUP = nullptr;
    QRadioButton* m_rdoNoAuto = nullptr;
    QCheckBox* m_chkPhone = nullptr;
    QListWidget* m_lstProvide = nullptr;
    QCheckBox* m_chkDirect = nullptr;
    QLineEdit* m_edtMail1 = nullptr;
    QLineEdit* m_edtMail2 = nullptr;
    QCheckBox* m_chkNext = nullptr;
    // 検索
    QRadioButton* m_rdoWesternFirst = nullptr;
    QRadioButton* m_rdoJapaneseFirst = nullptr;
    QRadioButton* m_rdoDcdbAuto = nullptr;
    QRadioButton* m_rdoDcdbOff = nullptr;
    QCheckBox* m_chkMusicBrainz = nullptr;
    QCheckBox* m_chkMusicBrainzFirst = nullptr;
    QCheckBox* m_chkCoverArt = nullptr;
    // ＦＬＡＣ保存
    QLineEdit* m_edtMusicFolder = nullptr;
    QLineEdit* m_edtNamePattern = nullptr;
    QComboBox* m_cboFlacLevel = nullptr;
    QSpinBox* m_spnReadOffset = nullptr;
    QLineEdit* m_edtAccurateRip = nullptr;
    QCheckBox* m_chkHiddenTrack = nullptr;
    // ｻｰﾊﾞｰ
    QListWidget* m_lstServers = nullptr;
    QListWidget* m_lstServersInUse = nullptr;
    // ﾌｫﾙﾀﾞｰ, ｻﾑﾈｲﾙ, Attach: current folder, box and "参照" of each.
    std::array<QLabel*, kFolderSlots> m_lblCurrent{};
    std::array<QLineEdit*, kFolderSlots> m_edtFolder{};
    std::array<QPushButton*, kFolderSlots> m_btnBrowse{};
    std::array<QRadioButton*, 4> m_rdoThumbTime{};
    QRadioButton* m_rdoThumbTop = nullptr;
    QRadioButton* m_rdoThumbMiddle = nullptr;
    QRadioButton* m_rdoAttachText = nullptr;
    QRadioButton* m_rdoAttachLyrics = nullptr;
    QCheckBox* m_chkAttachBmp = nullptr;
    QCheckBox* m_chkAttachAuto = nullptr;
    // ﾌｫﾝﾄ: title, list and collection-list groups.
    std::array<QComboBox*, kFontSlots> m_cboFontName{};
    std::array<QComboBox*, kFontSlots> m_cboFontSize{};
    std::array<QCheckBox*, kFontSlots> m_chkBold{};
    std::array<QCheckBox*, kFontSlots> m_chkItalic{};
    std::array<QPushButton*, kFontSlots> m_btnColor{};
    QPushButton* m_btnZoshoBack = nullptr;
    QGroupBox* m_grpBackPattern = nullptr;
    QButtonGroup* m_patterns = nullptr;
    QPushButton* m_btnDefault = nullptr;
    // その他
    QCheckBox* m_chkDefault = nullptr;
    QCheckBox* m_chkStop = nullptr;
    QCheckBox* m_chkStart = nullptr;
    QCheckBox* m_chkNotify = nullptr;
    QRadioButton* m_rdoNormal = nullptr;
    QRadioButton* m_rdoMini = nullptr;
    QRadioButton* m_rdoTray = nullptr;
    // Under the pages.
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnApply = nullptr;

    OptionsDialogEnv m_env;
    std::array<int32_t, 4> m_colors{};
    std::vector<QString> m_faces;
};

} // namespace dm

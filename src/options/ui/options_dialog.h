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
    OptionSettings chosenSettings() const;
    FolderBoxes folderBoxes() const;
    // The working copies of the four colours (title, list, collection-list
    // font, collection-list background).
    std::array<int32_t, 4> workingColors() const { return m_colors; }

    QTabWidget* PageControl;
    // 接続
    QRadioButton* RdoDialUP;
    QRadioButton* RdoNoAuto;
    QCheckBox* ChkPhone;
    QListWidget* LstProvide;
    QCheckBox* ChkDirect;
    QLineEdit* EdtMail1;
    QLineEdit* EdtMail2;
    QCheckBox* ChkNext;
    // 検索
    QRadioButton* RdoWesternFirst;
    QRadioButton* RdoJapaneseFirst;
    QRadioButton* RdoDcdbAuto;
    QRadioButton* RdoDcdbOff;
    QCheckBox* m_musicBrainzCheck = nullptr;
    QCheckBox* m_musicBrainzFirstCheck = nullptr;
    QCheckBox* m_coverArtCheck = nullptr;
    // ｻｰﾊﾞｰ
    QListWidget* LstServers;
    QListWidget* LstServersInUse;
    // ﾌｫﾙﾀﾞｰ, ｻﾑﾈｲﾙ, Attach: current folder, box and "参照" of each.
    enum FolderSlot { fsCollection, fsDcdb, fsRecord, fsAttach, kFolderSlots };
    std::array<QLabel*, kFolderSlots> LblCurrent{};
    std::array<QLineEdit*, kFolderSlots> EdtFolder{};
    std::array<QPushButton*, kFolderSlots> BtnBrowse{};
    std::array<QRadioButton*, 4> RdoThumbTime{};
    QRadioButton* RdoThumbTop;
    QRadioButton* RdoThumbMiddle;
    QRadioButton* RdoAttachText;
    QRadioButton* RdoAttachLyrics;
    QCheckBox* ChkAttachBmp;
    QCheckBox* ChkAttachAuto;
    // ﾌｫﾝﾄ: title, list and collection-list groups.
    enum FontSlot { ftTitle, ftList, ftZosho, kFontSlots };
    std::array<QComboBox*, kFontSlots> CboFontName{};
    std::array<QComboBox*, kFontSlots> CboFontSize{};
    std::array<QCheckBox*, kFontSlots> ChkBold{};
    std::array<QCheckBox*, kFontSlots> ChkItalic{};
    std::array<QPushButton*, kFontSlots> BtnColor{};
    QPushButton* BtnZoshoBack;
    QGroupBox* GrpBackPattern;
    QButtonGroup* m_patterns;
    QPushButton* BtnDefault;
    // その他
    QCheckBox* ChkDefault;
    QCheckBox* ChkStop;
    QCheckBox* ChkStart;
    QRadioButton* RdoNormal;
    QRadioButton* RdoMini;
    QRadioButton* RdoTray;
    // Under the pages.
    QPushButton* BtnOK;
    QPushButton* BtnCancel;
    QPushButton* BtnApply;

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

    OptionsDialogEnv m_env;
    std::array<int32_t, 4> m_colors{};
    std::vector<QString> m_faces;
};

} // namespace dm

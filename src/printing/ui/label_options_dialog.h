// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print options dialog ("印刷オプション"): the page of the label's kind
// with its marks, fonts, mark before the title and place on the sheet.
// Opening keeps a copy of the settings, which "ｷｬﾝｾﾙ" puts back (all but the
// place a print made meanwhile moved on).
#include "printing/label_options.h"
#include "printing/label_settings.h"

#include <QWidget>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dm {

class LabelSettingsStore;

struct LabelOptionsHooks {
    // True when the preview is open: it has been brought to the front and
    // the warning shown, and the dialog stays as it is.
    std::function<bool()> refusedForPreview;
    // Shows (or redraws) the preview.
    std::function<void()> showPreview;
};

class LabelOptionsDialog : public QWidget {
    Q_OBJECT
public:
    LabelOptionsDialog(LabelKind kind, LabelSettingsStore& store, const QStringList& fontFaces, LabelOptionsHooks hooks,
                       QWidget* parent = nullptr);

    // A confirmed print moved the place on: shown, and kept by "ｷｬﾝｾﾙ" (the
    // sheet's used place is not given back).
    void PlaceAdvanced(int place);

    // One font's controls.
    struct FontControls {
        QComboBox* m_face = nullptr;
        QComboBox* m_size = nullptr;
        QCheckBox* m_bold = nullptr;
        QCheckBox* m_italic = nullptr;
    };


signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildCassettePage();
    QWidget* BuildMdPage();
    QWidget* BuildPlaces(int count, int columns);
    QWidget* AssemblePage(QWidget* page, QLayout* marks, int places, int columns, QGridLayout* fonts);
    FontControls BuildFont(const char* name, LabelFontRole role, bool sortedFaces);
    void Load(const LabelSettings& s);
    void ShowPlace(int place);
    void LoadFont(const FontControls& c, const LabelFont& f, LabelFontRole role);
    LabelFont ReadFont(const FontControls& c, const LabelFont& old) const;
    // The dialog's values into the settings.
    void Store();
    void BtnOKClick();
    void BtnCancelClick();
    void BtnPreviewClick();

    // Widgets: each member is m_ and its objectName, the control name.
    QCheckBox* m_chkTrack = nullptr;
    QCheckBox* m_chkDate = nullptr;
    QCheckBox* m_chkNR = nullptr; // cassette
    QComboBox* m_cboNR = nullptr; // cassette
    QCheckBox* m_chkTape = nullptr; // cassette
    QComboBox* m_cboTape = nullptr; // cassette
    QRadioButton* m_rdoClassic = nullptr; // cassette
    QRadioButton* m_rdoSlim = nullptr; // cassette
    QLineEdit* m_edtOffset = nullptr;
    QButtonGroup* m_places = nullptr; // BtnPlace0 .. BtnPlace2 / 5
    FontControls m_titleFont;
    FontControls m_artistFont; // MD
    FontControls m_musicFont;
    QComboBox* m_cboMark = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnPreview = nullptr;

    LabelKind m_kind;
    LabelSettingsStore& m_store;
    QStringList m_faces;
    LabelOptionsHooks m_hooks;
    LabelSettings m_copy;
};

} // namespace dm

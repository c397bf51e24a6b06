// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AboutDialog: the version window. Fixed size, centred on the screen; one
// second after it opens it plays the "verlogo.avi" animation area once
// when that file is in the program's folder.
#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace dm {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(const std::string& programFolder, QWidget* parent = nullptr);

    // The animation area is running its frames.
    bool Animating() const;

protected:
    void showEvent(QShowEvent* e) override;

private slots:
    void TmrLogoTimer();
    void NextFrame();

private:
    // Widgets; each has its spec name as objectName.
    QLabel* m_picture; // the program picture
    QLabel* m_captionLabel; // "ディスクマインドプレーヤー"
    QLabel* m_versionLabel; // "Version 1.51   September 1998"
    QLabel* m_logoAnimation; // the animation area
    QPushButton* m_okButton;
    QTimer* m_logoTimer; // one second after showing

    std::string m_programFolder;
    QTimer* m_frames;
    int m_frame = 0;
};

// The program picture: a disc, drawn at `size` pixels.
QPixmap ProgramPicture(int size, double angleDegrees = 0);

} // namespace dm

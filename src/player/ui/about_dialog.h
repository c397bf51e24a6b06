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

    QLabel* ImgTitle;   // the program picture
    QLabel* LblCaption; // "ディスクマインドプレーヤー"
    QLabel* LblVersion; // "Version 1.51   September 1998"
    QLabel* AniLogo;    // the animation area
    QPushButton* BtnOK;
    QTimer* TmrLogo;    // one second after showing

    // The animation area is running its frames.
    bool animating() const;

protected:
    void showEvent(QShowEvent* e) override;

private slots:
    void TmrLogoTimer();
    void NextFrame();

private:
    std::string m_programFolder;
    QTimer* m_frames;
    int m_frame = 0;
};

// The program picture: a disc, drawn at `size` pixels.
QPixmap ProgramPicture(int size, double angleDegrees = 0);

} // namespace dm

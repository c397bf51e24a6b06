// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/about_dialog.h"

#include "desktop/ui/japanese_fonts.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QScreen>
#include <QTimer>

namespace dm {

// Draws the disc picture and runs the version window that shows it. The constructor builds the
// child widgets and two timers but starts neither. Showing the window starts the one-shot timer;
// its slot looks for the animation file and, if it is there, starts the frame timer, which redraws
// the disc at a new angle until one turn is complete. The still picture and the moving frames both
// come from ProgramPicture, where only the coloured sweep turns with the angle.
QPixmap ProgramPicture(int size, double angle) {
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter g(&pix);
    g.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size / 2.0, size / 2.0);
    // One pixel short of half the size, so the outline stays inside the pixmap: for 64 the radius
    // is 31 and the pen reaches 31.5 of the 32 available.
    const double r = size / 2.0 - 1;
    QConicalGradient shine(c, angle);
    shine.setColorAt(0.0, QColor(200, 210, 255));
    shine.setColorAt(0.25, QColor(255, 220, 240));
    shine.setColorAt(0.5, QColor(190, 255, 230));
    shine.setColorAt(0.75, QColor(255, 250, 200));
    // Repeats the colour at 0.0, so the sweep closes without a visible seam.
    shine.setColorAt(1.0, QColor(200, 210, 255));
    g.setPen(QPen(QColor(90, 90, 120), 1));
    g.setBrush(shine);
    g.drawEllipse(c, r, r);
    g.setBrush(QColor(0, 0, 128));
    g.drawEllipse(c, r * 0.36, r * 0.36);
    g.setBrush(Qt::white);
    g.drawEllipse(c, r * 0.12, r * 0.12);
    return pix;
}

AboutDialog::AboutDialog(const std::string& programFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_programFolder(programFolder) {
    setObjectName(QStringLiteral("FrmTitle"));
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    // No delete-on-close: every caller runs it modally and owns it (most
    // on the stack, where a deferred delete would free it twice).
    setFixedSize(360, 180);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("ImgTitle"));
    m_picture->setGeometry(16, 16, 64, 64);
    m_picture->setPixmap(ProgramPicture(64));

    m_captionLabel = new QLabel(QStringLiteral("ディスクマインドプレーヤー"), this);
    m_captionLabel->setObjectName(QStringLiteral("LblCaption"));
    m_captionLabel->setGeometry(96, 20, 248, 28);
    m_captionLabel->setFont(PixelFont("ＭＳ Ｐゴシック", 20, true));

    m_versionLabel = new QLabel(QStringLiteral("Version 1.51   September 1998"), this);
    m_versionLabel->setObjectName(QStringLiteral("LblVersion"));
    m_versionLabel->setGeometry(96, 56, 248, 20);
    m_versionLabel->setFont(PixelFont("ＭＳ Ｐゴシック", 13));

    m_logoAnimation = new QLabel(this);
    m_logoAnimation->setObjectName(QStringLiteral("AniLogo"));
    m_logoAnimation->setGeometry(16, 96, 64, 64);

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("BtnOK"));
    m_okButton->setGeometry(254, 136, 89, 25);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    m_logoTimer = new QTimer(this);
    m_logoTimer->setObjectName(QStringLiteral("TmrLogo"));
    // One showing leads to one run of the animation; a repeating timer would restart it every
    // second.
    m_logoTimer->setSingleShot(true);
    m_logoTimer->setInterval(1000);
    connect(m_logoTimer, &QTimer::timeout, this, &AboutDialog::TmrLogoTimer);

    m_frames = new QTimer(this);
    m_frames->setInterval(40);
    connect(m_frames, &QTimer::timeout, this, &AboutDialog::NextFrame);
}

// Centres on the primary screen's available area, which leaves out taskbars. For an area of 1920 x
// 1040 at the origin, the 360 x 180 window goes to 780, 430.
void AboutDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    m_logoTimer->start();
}

bool AboutDialog::Animating() const { return m_frames->isActive(); }

// The file name is appended without a separator, so the folder must end in a slash.
void AboutDialog::TmrLogoTimer() {
    // The animation file is the signal to play; its frames are drawn here
    // rather than decoded, so no media backend is needed.
    if (!QFileInfo::exists(QString::fromStdString(m_programFolder + "verlogo.avi")))
        return;
    // Counting from zero again gives a later showing its full turn.
    m_frame = 0;
    m_frames->start();
}

void AboutDialog::NextFrame() {
    ++m_frame;
    // Frames 1 to 30 show 12 to 360 degrees, so the last one matches the unturned disc. At 40 ms
    // each, the turn takes about 1.2 seconds.
    m_logoAnimation->setPixmap(ProgramPicture(64, m_frame * 12.0));
    if (m_frame >= 30)
        m_frames->stop(); // once round
}

} // namespace dm

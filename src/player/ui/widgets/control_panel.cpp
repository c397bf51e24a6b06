// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/widgets/control_panel.h"

#include "player/ui/art/glyphs.h"
#include "player/ui/art/panel_art.h"
#include "player/ui/widgets/image_button.h"
#include "player/ui/widgets/info_panel.h"
#include "player/ui/widgets/mini_title_bar.h"
#include "player/ui/widgets/picture_widget.h"
#include "player/ui/widgets/point_mark_strip.h"
#include "player/ui/widgets/position_bar.h"
#include "player/ui/widgets/strip_area.h"

namespace dm {

// Builds the control panel: picture, buttons, point marks, position bar, strip area and the parts
// for mini mode, at fixed places in a 256 by 80 area. SetHint notes how a child behaves in mini
// mode, and ShowMini later walks that list to shift or hide the children and, on the way back, to
// undo it. The mini title bar and the two mini panels stay out of the list, since they are visible
// in mini mode only. The children have the panel as parent, which deletes them with itself.
ControlPanel::ControlPanel(QWidget* parent, bool animateStrips, const QString& caption) : QWidget(parent) {
    setObjectName(QStringLiteral("ImgControlBack"));
    setGeometry(QRect(QPoint(8, 8), QSize(256, 80)));
    m_picture = new PictureWidget(this);
    m_picture->setGeometry(0, 0, 256, 80);
    m_picture->SetPicture([](qreal dpr) { return art::ControlBackPicture(dpr); });

    using art::Glyph;
    // The x values leave no gaps in the first group: six buttons 32 wide from x 6 end at 198.
    // Repeat, 48 wide, stands 4 further on, from 202 to 250.
    m_ejectButton = MakeButton(Glyph::Eject, "BtnEject", "ｲｼﾞｪｸﾄ", 6, 4, 32);
    m_stopButton = MakeButton(Glyph::Stop, "BtnStop", "停止", 38, 4, 32);
    m_playButton = MakeButton(Glyph::Play, "BtnPlay", "再生", 70, 4, 32);
    m_pauseButton = MakeButton(Glyph::Pause, "BtnPause", "一時停止", 102, 4, 32);
    m_prevButton = MakeButton(Glyph::Prev, "BtnPrev", "前の曲へ", 134, 4, 32);
    m_nextButton = MakeButton(Glyph::Next, "BtnNext", "次の曲へ", 166, 4, 32);
    m_repeatButton = MakeButton(Glyph::Repeat, "BtnRepeat", "ﾘﾋﾟｰﾄ", 202, 4, 48);
    m_pointInButton = MakeButton(Glyph::In, "BtnIn", "In", 6, 23, 32);
    m_pointOutButton = MakeButton(Glyph::Out, "BtnOut", "Out", 218, 23, 32);
    m_backButton = MakeButton(Glyph::Back, "BtnBack", "戻る", 6, 39, 32);
    m_stepButton = MakeButton(Glyph::Step, "BtnStep", "進む", 218, 39, 32);
    // MakeButton leaves its button disabled; eject alone is usable at the start.
    m_ejectButton->SetLook(ButtonLook::Normal);

    m_pointMarks = new PointMarkStrip(this);
    m_pointMarks->setObjectName(QStringLiteral("ImgPoints"));
    m_pointMarks->move(38, 23);
    SetHint(m_pointMarks, MiniHint::Hidden);

    m_positionBar = new PositionBar(this);
    m_positionBar->setObjectName(QStringLiteral("PnlIndiBack"));
    m_positionBar->move(38, 39);
    m_positionBar->SetMarker(0, MarkerLook::Disabled);
    // lower() puts a widget at the very bottom, so the last call wins: the picture is lowest, the
    // position bar next, the rest above. The other way round the picture would cover the bar.
    m_positionBar->lower();
    m_picture->lower();
    SetHint(m_positionBar, MiniHint::Hidden);

    m_stripArea = new StripArea(this);
    m_stripArea->setObjectName(QStringLiteral("PnlStrip"));
    m_stripArea->move(6, 58);
    m_stripArea->SetAnimationEnabled(animateStrips);
    SetHint(m_stripArea, MiniHint::Down12);

    // Mini mode only: the title strip and the two mini panels between the
    // buttons, where the point marks and the position bar were.
    m_miniTitleBar = new MiniTitleBar(this);
    m_miniTitleBar->setObjectName(QStringLiteral("ImgMiniBackOn"));
    m_miniTitleBar->move(0, 0);
    m_miniTitleBar->SetCaption(caption);
    m_miniTitleBar->hide();
    auto miniPanel = [this](const char* name, int y) {
        auto* p = new InfoPanel(Qt::AlignLeft, this);
        p->setObjectName(QString::fromLatin1(name));
        p->setGeometry(38, y, 180, 16);
        p->hide();
        return p;
    };
    // Two rows of 16 without a gap, y 34 to 50 and 50 to 66.
    m_miniTitlePanel = miniPanel("PnlMiniTitle", 34);
    m_miniTrackPanel = miniPanel("PnlMiniMusic", 50);
}

ImageButton* ControlPanel::MakeButton(art::Glyph glyph, const char* name, const char* tip, int x, int y, int w) {
    auto* b = new ImageButton(glyph, QSize(w, 16), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromUtf8(tip));
    b->move(x, y);
    b->SetLook(ButtonLook::Disabled);
    SetHint(b, MiniHint::Down11);
    return b;
}

// A widget with the hint None is not listed, so ShowMini neither moves nor hides it. The list
// keeps plain pointers and does not own the widgets.
void ControlPanel::SetHint(QWidget* w, MiniHint hint) {
    if (hint != MiniHint::None)
        m_hinted.emplace_back(w, hint);
}

ImageButton* ControlPanel::Button(PlayerButton b) const {
    switch (b) {
    case PlayerButton::Eject: return m_ejectButton;
    case PlayerButton::Stop: return m_stopButton;
    case PlayerButton::Play: return m_playButton;
    case PlayerButton::Pause: return m_pauseButton;
    case PlayerButton::Prev: return m_prevButton;
    case PlayerButton::Next: return m_nextButton;
    case PlayerButton::Repeat: return m_repeatButton;
    case PlayerButton::In: return m_pointInButton;
    case PlayerButton::Out: return m_pointOutButton;
    case PlayerButton::Back: return m_backButton;
    case PlayerButton::Step: return m_stepButton;
    }
    return nullptr;
}

// Calls have to alternate between on and off, because the children are moved by MiniShift() from
// where they stand; ShowMiniMode's first test is an example of how a caller sees to this. The way
// back subtracts the same amount: a child at y 58 with a shift of 12 goes to 70 and returns to 58.
void ControlPanel::ShowMini(bool on, bool active, const QString& albumTitle) {
    if (on) {
        m_picture->SetPicture([](qreal dpr) { return art::MiniBackPicture(dpr); });
        m_picture->setGeometry(0, 0, kMiniWidth, kMiniHeight);
        setGeometry(0, 0, kMiniWidth, kMiniHeight);
        for (auto& [w, hint] : m_hinted) {
            w->move(w->x(), w->y() + MiniShift(hint));
            if (!VisibleInMini(hint))
                w->hide();
        }
        m_miniTitleBar->SetActive(active);
        m_miniTitleBar->show();
        m_miniTitleBar->raise();
        m_miniTitlePanel->setText(albumTitle);
        m_miniTitlePanel->show();
        m_miniTrackPanel->show();
        return;
    }
    m_miniTitleBar->hide();
    m_miniTitlePanel->hide();
    m_miniTrackPanel->hide();
    m_picture->SetPicture([](qreal dpr) { return art::ControlBackPicture(dpr); });
    m_picture->setGeometry(0, 0, 256, 80);
    for (auto& [w, hint] : m_hinted) {
        w->move(w->x(), w->y() - MiniShift(hint));
        // Brings back the children that mini mode hid; those that stayed visible are not changed
        // by it.
        w->show();
    }
}

} // namespace dm

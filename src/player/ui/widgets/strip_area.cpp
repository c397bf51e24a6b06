// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/widgets/strip_area.h"

#include "player/ui/art/strip_art.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

namespace dm {
namespace {

// Shows one of three button strips and turns clicks on its zones into actions. A click goes
// through StripHit to a strip switch, an indicatorClicked or an actionTriggered. SwitchBy starts a
// switch, the timer counts its frames, and FinishSwitch ends it and announces the new strip; until
// then m_strip is still the old one and clicks are ignored. The switch plays loaded frames if
// there are enough of them, otherwise it slides the new strip in. Ensure must run before painting,
// since it fills the pictures paintEvent uses.
constexpr int kTransitionFrames = 8;
// Eight steps of 22 ms make a slide of about 176 ms.
constexpr int kTransitionMs = 22;

// The texts are UTF-8 and are decoded where they are shown. Null means the zone has no tip, and
// event then hides any tip still showing.
const char* ZoneTip(StripAction a) {
    switch (a) {
    case StripAction::ToggleMini: return "小型化";
    case StripAction::Lookup: return "サーバー検索";
    case StripAction::Tray: return "タスクトレイへ";
    case StripAction::MenuFile: return "File";
    case StripAction::MenuPrint: return "Print";
    case StripAction::MenuControl: return "Control";
    case StripAction::MenuOption: return "Opt";
    case StripAction::MenuSearch: return "Search";
    case StripAction::MenuHelp: return "Help";
    case StripAction::ModeRandom: return "Random";
    case StripAction::ModeIntro: return "Intro";
    case StripAction::ModeProgram: return "Program";
    case StripAction::ModePoint: return "Point";
    case StripAction::ModeOnce: return "Once";
    case StripAction::ModeThumb: return "Thumb";
    default: return nullptr;
    }
}

} // namespace

StripArea::StripArea(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("PnlStrip"));
    setFixedSize(kStripWidth, kStripHeight);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // A nonzero m_aviFrame means the loaded frames are playing; 0 means the slide, which
        // counts in m_frame.
        if (m_aviFrame) {
            // The last frame is still shown: with a range of 5 to 8, the ticks show 6, 7 and 8,
            // and the fourth one ends the switch.
            if (++m_aviFrame > m_range.last)
                FinishSwitch();
        } else if (++m_frame >= kTransitionFrames) {
            FinishSwitch();
        }
        update();
    });
}

// Renders all pictures again when the pixel ratio differs from the last one. The order of m_strips
// must match the indexes used in Picture.
void StripArea::Ensure() {
    const qreal dpr = devicePixelRatioF();
    if (dpr == m_dpr)
        return;
    m_dpr = dpr;
    m_strips[0] = art::StripPicture(Strip::Default, true, dpr);
    m_strips[1] = art::StripPicture(Strip::Default, false, dpr);
    m_strips[2] = art::StripPicture(Strip::Menu, true, dpr);
    m_strips[3] = art::StripPicture(Strip::Mode, true, dpr);
    m_strips[4] = art::StripPicture(Strip::Mode, false, dpr);
    for (int m = 1; m <= 7; ++m) {
        // A mode without a button leaves its two entries as they are; nothing draws them.
        if (auto b = ModeButtonOf(m)) {
            m_lit[std::size_t(m)] = art::ModeIndicatorPicture(*b, dpr);
            m_covers[std::size_t(m)] = art::ModeCoverPicture(*b, dpr);
        }
    }
}

QPixmap StripArea::Picture(Strip s) const {
    switch (s) {
    // The enabled picture needs both flags; either one being off shows the other picture.
    case Strip::Default: return m_strips[m_stripsEnabled && m_searchEnabled ? 0 : 1];
    case Strip::Menu: return m_strips[2];
    case Strip::Mode: return m_strips[m_stripsEnabled ? 3 : 4];
    }
    return {};
}

void StripArea::SetStripsEnabled(bool enabled) {
    m_stripsEnabled = enabled;
    update();
}

void StripArea::SetSearchEnabled(bool enabled) {
    m_searchEnabled = enabled;
    update();
}

void StripArea::SetIndicator(int playMode, bool visible) {
    if (visible)
        m_indicator = ModeButtonOf(playMode) ? playMode : 0;
    else if (playMode == m_indicator || playMode == 0 || playMode == 5)
        m_indicator = 0;
    update();
}

void StripArea::SetModeAvailable(int playMode, bool available) {
    if (playMode == 6)
        m_program = available;
    if (playMode == 3)
        m_point = available;
    if (playMode == 7)
        m_thumb = available;
    update();
}

// Only modes 6, 3 and 7 can be unavailable; every other number returns true.
bool StripArea::ModeAvailable(int playMode) const {
    if (playMode == 6)
        return m_program;
    if (playMode == 3)
        return m_point;
    if (playMode == 7)
        return m_thumb;
    return true;
}

void StripArea::SwitchBy(StripAction side) {
    // A second request during a running switch is dropped, not queued.
    if (m_switching || (side != StripAction::SwitchLeft && side != StripAction::SwitchRight))
        return;
    const Strip to = StripAfter(m_strip, side);
    // The sign is the side the new strip comes from: 1 starts it beyond the right edge, -1 beyond
    // the left.
    m_direction = side == StripAction::SwitchLeft ? 1 : -1;
    m_target = to;
    m_switching = true;
    m_frame = 0;
    update();
    // Without animation the switch ends at once, and stripChanged is emitted before SwitchBy
    // returns.
    if (!m_animate) {
        FinishSwitch();
        return;
    }
    m_range = SwitchFrames(m_strip, side);
    // Frame numbers count from 1, so the list needs at least range.last entries. With fewer,
    // m_aviFrame stays 0 and the slide runs instead.
    if (int(m_avi.frames.size()) >= m_range.last) {
        m_aviFrame = m_range.first;
        m_timer->start(m_avi.frameMs);
        return;
    }
    m_timer->start(kTransitionMs);
}

// Also completes a running animation early when called from outside the timer; with no switch
// running it does nothing.
void StripArea::FinishSwitch() {
    if (!m_switching)
        return;
    m_timer->stop();
    m_aviFrame = 0;
    FinishSwitchTo(m_target);
}

void StripArea::FinishSwitchTo(Strip s) {
    // The state is updated before the signal, so a directly connected slot sees the new strip and
    // may start another switch.
    m_switching = false;
    m_strip = s;
    update();
    emit stripChanged(int(s));
}

void StripArea::ClickAt(int x, int y) {
    if (m_switching)
        return;
    const StripAction a = StripHit(m_strip, x, y, height());
    if (a == StripAction::None)
        return;
    if (a == StripAction::SwitchLeft || a == StripAction::SwitchRight) {
        SwitchBy(a);
        return;
    }
    // StripHit found the action on this same strip, so ZoneOf is expected to have its zone; the
    // left edge is passed on with the action.
    const int left = ZoneOf(m_strip, a)->left;
    if (a == StripAction::Lookup && !(m_stripsEnabled && m_searchEnabled))
        return;
    // A nonzero result marks a mode button; other actions skip this block.
    if (const int mode = PlayModeOf(a)) {
        if (!m_stripsEnabled)
            return;
        // This comes before the availability test, so a lit mode still reports its click even when
        // it is marked unavailable.
        if (mode == m_indicator) {
            emit indicatorClicked(mode);
            return;
        }
        if (!ModeAvailable(mode))
            return; // the cover swallows it
    }
    emit actionTriggered(a, left);
}

void StripArea::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton)
        return;
    ClickAt(int(e->position().x()), int(e->position().y()));
}

bool StripArea::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const char* tip = ZoneTip(StripHit(m_strip, help->pos().x(), help->pos().y(), height()));
        if (tip)
            QToolTip::showText(help->globalPos(), QString::fromUtf8(tip), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

void StripArea::paintEvent(QPaintEvent*) {
    Ensure();
    QPainter p(this);
    if (m_switching && m_aviFrame) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // m_aviFrame counts from 1, the vector from 0.
        p.drawImage(rect(), m_avi.frames[std::size_t(m_aviFrame - 1)]);
        return;
    }
    if (m_switching) {
        // The old strip and its overlays are gone; the new one slides in.
        p.fillRect(rect(), QColor(0x10, 0x12, 0x18));
        // At frame 0 the strip is a full width away with opacity 1/9, at frame 4 half a width with
        // 5/9, and at frame 7 an eighth with 8/9; the next tick ends the switch and draws it in
        // place.
        const int shift = (kTransitionFrames - m_frame) * width() / kTransitionFrames;
        p.setOpacity(double(m_frame + 1) / (kTransitionFrames + 1));
        p.drawPixmap(m_direction * shift, 0, Picture(m_target));
        return;
    }
    p.drawPixmap(0, 0, Picture(m_strip));
    // Covers and indicator belong to the Mode strip alone, and its disabled picture is shown
    // without them.
    if (m_strip != Strip::Mode || !m_stripsEnabled)
        return;
    // Covers are drawn first, so a lit indicator on the same button stays on top.
    for (int mode : {6, 3, 7}) {
        if (ModeAvailable(mode))
            continue;
        p.drawPixmap(ZoneOf(Strip::Mode, *ModeButtonOf(mode))->left, 0, m_covers[std::size_t(mode)]);
    }
    if (m_indicator)
        p.drawPixmap(ZoneOf(Strip::Mode, *ModeButtonOf(m_indicator))->left, 0, m_lit[std::size_t(m_indicator)]);
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/player_window_harness.h"

#include "player/ui/widgets/position_bar.h"

#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <filesystem>

namespace dmtest {

// Ties a PlayerWindow and a PlayerEngine together in both directions: the window comes first
// because the engine is built with its Display and Timers, and AttachEngine then hands the engine
// back to the window. Discs and time go in through the drive and the clock, mouse input through
// the window's widgets. Wait asks TmrBar before each tick, so the engine is ticked only while it
// wants to be.
PlayerWindowHarness::PlayerWindowHarness(dm::ServerLookup* serverLookup) {
    app.settings = dm::DefaultSettings(dir.str());
    for (const std::string& f :
         {app.settings.CollectionFolder, app.settings.DcdbFolder, app.settings.RecordFolder, app.settings.AttachFolder})
        std::filesystem::create_directories(f);
    app.settings.option.AttachAuto = false;
    drive.Open();
    window = std::make_unique<dm::PlayerWindow>(app, msg, hooks);
    // Past the first tick, and so slow that the real timer never fires
    // during a test: whether it runs says whether the engine wants ticks.
    window->StartTimer(3'600'000);
    engine = std::make_unique<dm::PlayerEngine>(app.player, drive, app.settings, window->Display(), window->Timers(),
                                                msg, serverLookup ? *serverLookup : lookup, wave);
    window->AttachEngine(engine.get());
}

// Members are destroyed in reverse order, the engine before the window, so the window has to let
// go of its engine pointer here, while both still exist.
PlayerWindowHarness::~PlayerWindowHarness() {
    window->findChild<QTimer*>("TmrBar")->stop();
    window->AttachEngine(nullptr);
}

void PlayerWindowHarness::Insert(const std::vector<int32_t>& lengthsMs) {
    // The disc is kept as a member because Start reads the track starts from it.
    disc = dm::SimDisc::FromLengths(lengthsMs);
    drive.InsertDisc(disc);
    Tick();
}

void PlayerWindowHarness::Remove() {
    drive.RemoveDisc();
    Tick();
}

void PlayerWindowHarness::Tick() { engine->Tick(); }

void PlayerWindowHarness::Wait(int ms) {
    // The time is rounded up to whole steps: Wait(1200) advances the clock by 1500 ms.
    for (int t = 0; t < ms; t += 500) {
        clock.Advance(500);
        // Asked again at every step, since a tick can stop the timer. The clock moves on even when
        // no tick is made.
        if (window->findChild<QTimer*>("TmrBar")->isActive())
            engine->Tick();
    }
}

void PlayerWindowHarness::Click(QWidget* w, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    QTest::mouseClick(w, button, mods, w->rect().center());
}

void PlayerWindowHarness::ClickAt(QWidget* w, QPoint pos) { QTest::mouseClick(w, Qt::LeftButton, {}, pos); }

// The argument is the x the marker should reach, not a distance. With the marker at 10 and left
// 50, the press is at 4 and the move at 44, which is 40 pixels.
void PlayerWindowHarness::DragMarkerTo(int left) {
    QWidget* marker = window->findChild<dm::PositionBar*>("PnlIndiBack")->Marker();
    const int from = marker->x();
    QTest::mousePress(marker, Qt::LeftButton, {}, QPoint(4, 8));
    // The mouse moves `left - from` pixels; Qt reports x relative to the marker.
    const QPointF at(4 + left - from, 8);
    // The event is built by hand because QTest::mouseMove takes no button, and a drag needs the
    // left button reported as held.
    QMouseEvent move(QEvent::MouseMove, at, marker->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(marker, &move);
    QTest::mouseRelease(marker, Qt::LeftButton, {}, at.toPoint());
}

} // namespace dmtest

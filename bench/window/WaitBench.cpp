// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game costs while it waits: CPU use and wake-ups in each state where a tick could not
// act, and, to compare, at level 0 in play. Each state is reached as a player reaches it.
// Usage: kalvera-bench-wait [seconds per state, default 10]

#include "Measure.h"
#include "ProbeApplication.h"
#include "RealWindows.h"
#include "game/KeyTable.h"

#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

using namespace kalvera;
using namespace kalvera::bench;

namespace {

int measureMs = 10'000;

void Press(QWidget& window, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
}

// Runs the event loop for the measuring time and prints one line for the state: CPU use,
// Timer1's events and every other event delivered meanwhile, the one that ends it left out.
void Measure(ProbeApplication& app, const char* name) {
    RunFor(300); // let the change settle
    QEventLoop loop;
    QTimer end; // its one timer event is the only event the measuring adds
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    end.start(measureMs);
    app.ResetCounts();
    const CpuMeter meter;
    loop.exec();
    const double wall = meter.Seconds();
    ResultLine()
        .Add("state", name)
        .Add("cpu_percent", meter.Percent(), 3)
        .Add("timer1_per_s", static_cast<double>(app.TimerEvents) / wall, 2)
        .Add("other_events_per_s", static_cast<double>(app.Events - 1) / wall, 2)
        .Print();
}

bool Expect(bool holds, const char* what) {
    if (!holds)
        std::fprintf(stderr, "could not reach the state: %s\n", what);
    return holds;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1)
        measureMs = static_cast<int>(std::atof(argv[1]) * 1000);
    ScratchScores scores;
    PrepareApplication();
    ProbeApplication app(argc, argv);
    RealWindows windows;
    HoofdWindow& hoofd = *windows.hoofd;
    const GameState& state = hoofd.game().State;
    app.WatchView(&hoofd);
    app.WatchTimer("Timer1");
    hoofd.show();
    hoofd.activateWindow();
    if (!Expect(RunUntil([&] { return hoofd.IsActiveForTicks(); }, 5000), "window active"))
        return 1;

    Measure(app, "before");

    Press(hoofd, Qt::Key_Space);
    Measure(app, "play0");

    Press(hoofd, Qt::Key_Return);
    Measure(app, "paused");

    // An open menu lets the game go on; paused under it, the window waits.
    Press(hoofd, Qt::Key_Escape);
    if (!Expect(RunUntil([] { return QApplication::activePopupWidget() != nullptr; }, 5000),
                "menu open"))
        return 1;
    Measure(app, "menu");
    hoofd.PopupMenu()->hide();
    Press(hoofd, Qt::Key_Return);

    // The settings dialog runs its own loop inside the key handler; measure from inside it.
    QTimer::singleShot(300, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (Expect(dialog && dialog->objectName() == "sets", "settings dialog open")) {
            Measure(app, "dialog");
            dialog->accept();
        }
    });
    Press(hoofd, Qt::Key_F3);

    // Another window in front: the game's window is no longer the active one.
    QWidget other;
    other.setWindowTitle("other");
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    if (Expect(RunUntil([&] { return !hoofd.isActiveWindow(); }, 5000), "other window active"))
        Measure(app, "inactive");
    // A pad connected changes nothing while the window is not in front: it is not read.
    const int pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
    windows.pads->DevicesChanged();
    // Past the moment SDL looks for devices after a change.
    RunUntil([&] { return !windows.pads->Reading(); }, 5000);
    if (Expect(pad >= 0 && windows.pads->Connected() == 1, "virtual pad connected"))
        Measure(app, "pad_inactive");
    // Unplugged, it pauses the game in play; Enter below resumes it.
    SDL_JoystickDetachVirtual(pad);
    windows.pads->DevicesChanged();
    RunUntil([&] { return !windows.pads->Reading(); }, 5000);
    // Closing it leaves no window of the program in front, as when another program is.
    other.hide();
    if (RunUntil([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, 1000))
        Measure(app, "app_inactive");
    hoofd.activateWindow();
    if (!Expect(RunUntil([&] { return hoofd.IsActiveForTicks(); }, 5000), "window active again"))
        return 1;
    if (state.Paused)
        Press(hoofd, Qt::Key_Return);

    // Played out at the fastest level: no points, so no high-score dialog, and the game ends.
    hoofd.game().State.Level = MaxLevel;
    if (!Expect(RunUntil([&] { return !state.Running; }, 30'000), "game over"))
        return 1;
    Measure(app, "after");
    return 0;
}

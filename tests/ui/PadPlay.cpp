// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole round played by game pad only, on a real display (run under Xvfb): SDL's virtual
// pad stands in for the device, and the game reads it through the same SDL calls as a real
// one. A pad plugged in before the start is found; then, with one plugged in after it, from a
// new game to a name stored and the table shown, through the menu, the table and the
// settings; then the pad is unplugged in a game, which pauses it, and plugged in again, and a
// second pad beside it plays too. Screenshots of each step that shows something go to the
// output folder.
//
//   kalvera-pad-play OUTPUT_DIR

#include "scores/HighScoreTable.h"
#include "scores/UserStore.h"
#include "ui/GameDialogs.h"
#include "ui/GamePads.h"
#include "ui/HoofdWindow.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include <SDL.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace kalvera;

namespace {

struct Step {
    std::string What;
    std::function<void()> Act;
    std::function<bool()> Until; // checked every 10 ms once Act ran
    int TimeoutMs = 5000;
};

// The virtual pad, attached and detached as a player plugs a pad in and out.
struct VirtualPad {
    SDL_Joystick* Joystick = nullptr;

    void Plug(GamePads& pads) {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        Joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        // Where inotify would have woken the game for a device node.
        pads.DevicesChanged();
    }
    void Unplug(GamePads& pads) {
        const int count = SDL_NumJoysticks();
        for (int i = 0; i < count; ++i)
            if (SDL_JoystickIsVirtual(i)) {
                SDL_JoystickClose(Joystick);
                Joystick = nullptr;
                SDL_JoystickDetachVirtual(i);
                break;
            }
        pads.DevicesChanged();
    }
    void Set(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(Joystick, button, down ? 1 : 0);
    }
};

QWidget* Modal() {
    return QApplication::activeModalWidget();
}

bool ModalNamed(const char* name) {
    return Modal() && Modal()->objectName() == name && Modal()->isVisible();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: kalvera-pad-play OUTPUT_DIR\n", stderr);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    HoofdWindow hoofd(MakeUserStore());
    GameDialogs dialogs(hoofd);
    // A pad plugged in before the start is there from the start.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    const int early = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    GamePads pads(hoofd);
    if (early < 0 || pads.Connected() != 1) {
        std::fputs("FAILED: a pad plugged in before the start is not found\n", stderr);
        return 1;
    }
    // Gone again before the window shows, so the round below starts with none.
    SDL_JoystickDetachVirtual(early);
    pads.DevicesChanged();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    if (pads.Connected() != 0) {
        std::fputs("FAILED: a pad unplugged before the window showed is still there\n", stderr);
        return 1;
    }
    VirtualPad pad;
    const GameState& state = hoofd.game().State;

    std::vector<Step> steps;
    const auto after = [](int ms) {
        auto clock = std::make_shared<QElapsedTimer>();
        return [clock, ms] {
            if (!clock->isValid())
                clock->start();
            return clock->elapsed() >= ms;
        };
    };
    const auto check = [&](std::string what, std::function<bool()> holds) {
        steps.push_back({std::move(what), [] {}, std::move(holds)});
    };
    // A press as a player's thumb makes it: down for a few frames, then up for a few.
    const auto press = [&](SDL_GameControllerButton b, const char* name) {
        steps.push_back({std::string("press ") + name, [&pad, b] { pad.Set(b, true); }, after(60)});
        steps.push_back(
            {std::string("let go of ") + name, [&pad, b] { pad.Set(b, false); }, after(60)});
    };
    const auto shot = [&](const char* file) {
        steps.push_back({std::string("screenshot ") + file,
                         [&, file] {
                             QWidget* w = QApplication::activePopupWidget();
                             if (!w)
                                 w = Modal() ? Modal() : &hoofd;
                             w->grab().save(out + "/" + file);
                         },
                         [] { return true; }});
    };
    // Ctrl drops by the east button until the game is over and the name dialog is up.
    const auto dropToTheEnd = [&] {
        auto down = std::make_shared<bool>(false);
        auto clock = std::make_shared<QElapsedTimer>();
        steps.push_back({"drop pieces to the end", [clock] { clock->start(); },
                         [&pad, down, clock] {
                             if (ModalNamed("seths")) {
                                 pad.Set(SDL_CONTROLLER_BUTTON_B, false);
                                 return true;
                             }
                             if (clock->elapsed() >= 60) {
                                 *down = !*down;
                                 pad.Set(SDL_CONTROLLER_BUTTON_B, *down);
                                 clock->restart();
                             }
                             return false;
                         },
                         20000});
    };
    const auto type = [&](const char* text) {
        steps.push_back({std::string("type ") + text,
                         [text] {
                             // As the system's on-screen keyboard types into the focused box.
                             for (const char* c = text; *c; ++c) {
                                 QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier,
                                               QString(QChar(*c)));
                                 QApplication::sendEvent(QApplication::focusWidget(), &key);
                             }
                         },
                         [] { return true; }});
    };
    // Xvfb has no window manager to give the focus back to the main window once a dialog or the
    // menu has gone: the test does it, as one would.
    const auto closed = [&](std::string what) {
        steps.push_back({std::move(what), [] {},
                         [&] {
                             if (Modal() || QApplication::activePopupWidget())
                                 return false;
                             if (!QApplication::activeWindow())
                                 hoofd.activateWindow();
                             return hoofd.IsActiveForTicks();
                         }});
    };
    const auto storedName = [&](int place) {
        return EntryName(hoofd.Core().HighScores().Entries[place]);
    };
    const auto menuRow = [&](int rows) {
        press(SDL_CONTROLLER_BUTTON_BACK, "Back");
        check("the menu up",
              [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); });
        for (int i = 0; i < rows; ++i)
            press(SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down");
    };

    check("the window active", [&] { return hoofd.IsActiveForTicks(); });
    steps.push_back({"plug a pad in after the start", [&] { pad.Plug(pads); },
                     [&] { return pads.Connected() == 1 && pads.Reading(); }});
    press(SDL_CONTROLLER_BUTTON_START, "Start");
    check("a game running", [&] { return state.Running && !state.Paused; });
    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left");
    shot("pad-1-game.png");
    dropToTheEnd();
    type("Pad");
    shot("pad-2-name.png");
    press(SDL_CONTROLLER_BUTTON_A, "south");
    check("the table up with the name stored",
          [&] { return ModalNamed("viewhs") && storedName(0) == "Pad"; });
    shot("pad-3-table.png");
    press(SDL_CONTROLLER_BUTTON_B, "east");
    closed("the table closed");

    // The menu opens on its first item: three down is the fourth, the table again.
    menuRow(3);
    shot("pad-4-menu.png");
    press(SDL_CONTROLLER_BUTTON_A, "south");
    check("the table shown from the menu", [] { return ModalNamed("viewhs"); });
    press(SDL_CONTROLLER_BUTTON_B, "east");
    closed("the table closed");

    // The settings: from Ok, the method one to the right, Growth toggled, lvls one up.
    const GameSettings before = hoofd.Core().Settings();
    menuRow(2);
    press(SDL_CONTROLLER_BUTTON_A, "south");
    check("the settings up", [] { return ModalNamed("sets"); });
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down");
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right");
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down");
    press(SDL_CONTROLLER_BUTTON_A, "south");
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down");
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right");
    shot("pad-5-settings.png");
    press(SDL_CONTROLLER_BUTTON_B, "east");
    check("the settings closed, their controls kept", [&] {
        const GameSettings& now = hoofd.Core().Settings();
        return !Modal() && now.Method() == 1 && now.Growth() != before.Growth() &&
               now.lvls() == before.lvls() + 1;
    });
    closed("the window active again");

    // A second game: the name typed the time before comes back, and south stores it.
    press(SDL_CONTROLLER_BUTTON_START, "Start");
    check("a second game running", [&] { return state.Running; });
    dropToTheEnd();
    check("the name kept", [] {
        auto* txt = Modal()->findChild<QLineEdit*>();
        return txt && txt->text() == "Pad";
    });
    press(SDL_CONTROLLER_BUTTON_A, "south");
    check("both stored", [&] { return ModalNamed("viewhs") && storedName(1) == "Pad"; });
    shot("pad-6-table.png");
    press(SDL_CONTROLLER_BUTTON_B, "east");
    closed("the table closed");

    // Unplugged in a game, the game pauses; a pad plugged in again resumes it.
    press(SDL_CONTROLLER_BUTTON_START, "Start");
    check("a third game running", [&] { return state.Running && !state.Paused; });
    steps.push_back({"unplug the pad", [&] { pad.Unplug(pads); },
                     [&] { return pads.Connected() == 0 && state.Paused && !pads.Reading(); }});
    shot("pad-7-unplugged.png");
    steps.push_back(
        {"plug it in again", [&] { pad.Plug(pads); }, [&] { return pads.Connected() == 1; }});
    press(SDL_CONTROLLER_BUTTON_START, "Start");
    check("the game resumed", [&] { return state.Running && !state.Paused; });

    // A second pad beside it plays as well: its Start pauses the game.
    VirtualPad second;
    steps.push_back({"plug in a second pad", [&] { second.Plug(pads); },
                     [&] { return pads.Connected() == 2; }});
    steps.push_back({"press Start on the second pad",
                     [&] { second.Set(SDL_CONTROLLER_BUTTON_START, true); }, after(60)});
    steps.push_back({"let go of it", [&] { second.Set(SDL_CONTROLLER_BUTTON_START, false); },
                     [&] { return state.Paused; }});

    // The driver runs in whatever event loop is current, the dialogs' own included.
    std::size_t next = 0;
    bool started = false;
    QElapsedTimer stepClock;
    int result = 0;
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (next == steps.size()) {
            driver.stop();
            hoofd.Core().Exit1Click();
            return;
        }
        Step& step = steps[next];
        if (!started) {
            std::printf("%s\n", step.What.c_str());
            std::fflush(stdout);
            started = true;
            stepClock.start();
            step.Act();
        }
        if (step.Until()) {
            ++next;
            started = false;
        } else if (stepClock.elapsed() > step.TimeoutMs) {
            std::fprintf(stderr, "FAILED: %s (reading %d, active window %s, popup %d)\n",
                         step.What.c_str(), pads.Reading(),
                         QApplication::activeWindow()
                             ? qPrintable(QApplication::activeWindow()->objectName())
                             : "none",
                         QApplication::activePopupWidget() != nullptr);
            result = 1;
            driver.stop();
            if (Modal())
                Modal()->close();
            hoofd.Core().Exit1Click();
            QApplication::exit(1);
        }
    });
    hoofd.show();
    driver.start();
    app.exec();
    // A press that quits the game (Exit chosen by mistake) ends the loop with the round unplayed.
    if (result == 0 && next < steps.size()) {
        std::fprintf(stderr, "FAILED: the game ended at \"%s\"\n", steps[next].What.c_str());
        return 1;
    }
    return result;
}

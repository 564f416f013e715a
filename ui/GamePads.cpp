// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GamePads.h"

#include "HoofdWindow.h"
#include "PadMoves.h"
#include "scores/DataFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWindow>

#include <SDL.h>

namespace kalvera {

namespace {

// About one frame of a 60 Hz screen.
constexpr int FrameInterval = 16;
// How long after a change under /dev/input SDL looks for the new device: udev may take a
// moment to make it readable.
constexpr int SettleFrames = 120;

// The pad's buttons by SDL's, which name them by place as the core does.
struct ButtonMapping {
    SDL_GameControllerButton Sdl;
    PadButton Button;
};
constexpr ButtonMapping ButtonMap[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
};

} // namespace

GamePads::GamePads(HoofdWindow& hoofd) : hoofd(hoofd) {
    // The game's own window and signals stay Qt's: SDL is asked for its controllers only.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    up = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!up)
        return;
    // SDL brings its database of the common pads; a player may add the community's file.
    const std::string extra = DataFolder() + "/gamecontrollerdb.txt";
    if (QFile::exists(QString::fromStdString(extra)))
        SDL_GameControllerAddMappingsFromFile(extra.c_str());
    // Pads are read by the frame, not through SDL's event queue, which keeps only the
    // devices' coming and going.
    SDL_GameControllerEventState(SDL_IGNORE);
    for (const Uint32 type : {SDL_JOYAXISMOTION, SDL_JOYBALLMOTION, SDL_JOYHATMOTION,
                              SDL_JOYBUTTONDOWN, SDL_JOYBUTTONUP, SDL_JOYBATTERYUPDATED})
        SDL_EventState(type, SDL_IGNORE);

    frames.setInterval(FrameInterval);
    connect(&frames, &QTimer::timeout, this, &GamePads::Frame);
    clock.start();
    // inotify: no wake-up at all until something changes under /dev/input.
    if (QDir("/dev/input").exists())
        devices.addPath("/dev/input");
    connect(&devices, &QFileSystemWatcher::directoryChanged, this, &GamePads::DevicesChanged);
    connect(qApp, &QApplication::applicationStateChanged, this, &GamePads::UpdateFrames);
    connect(qApp, &QApplication::focusWindowChanged, this, &GamePads::UpdateFrames);
    // The pads plugged in before the start, which SDL has found as it started.
    Frame();
}

GamePads::~GamePads() {
    for (const auto& [instance, pad] : pads)
        SDL_GameControllerClose(pad);
    if (up)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamePads::DevicesChanged() {
    if (!up)
        return;
    settling = SettleFrames;
    Frame();
}

bool GamePads::ReadNow() const {
    // The main window or one of its dialogs in front (an open menu leaves the window so).
    const QWidget* active = QApplication::activeWindow();
    const bool ours = active && (active == &hoofd || (active->parentWidget() &&
                                                      active->parentWidget()->window() == &hoofd));
    return !pads.empty() && QGuiApplication::applicationState() == Qt::ApplicationActive && ours &&
           hoofd.isVisible() && !hoofd.isMinimized();
}

void GamePads::UpdateFrames() {
    const bool reading = ReadNow();
    if (reading != wasReading) {
        // Buttons held while the pads were not read are no presses.
        presses.Pause();
        wasReading = reading;
    }
    if (!(reading || settling > 0))
        frames.stop();
    else if (!frames.isActive())
        frames.start();
}

void GamePads::Frame() {
    if (settling > 0)
        --settling;
    // SDL's hot-plug: device events, each opened or closed at once.
    SDL_JoystickUpdate();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_JOYDEVICEADDED, SDL_JOYDEVICEREMOVED) > 0) {
        if (event.type == SDL_JOYDEVICEADDED)
            Opened(event.jdevice.which);
        else
            Closed(event.jdevice.which);
    }
    UpdateFrames();
    if (!wasReading)
        return;
    const PadPlace place = hoofd.Core().PadPlaceNow();
    for (const PadButton button : presses.Read(Held(), clock.elapsed(), place)) {
        // Handed over from outside this timer's event, which Qt does not run again while it is
        // busy: a press that opens a modal dialog leaves the pads read in the dialog's loop.
        QMetaObject::invokeMethod(
            this,
            [this, button] {
                // The place is the core's now: the press before may have opened the menu or a
                // dialog.
                const PadMove move = hoofd.Core().PadPressed(button);
                if (move != PadMove::None)
                    CarryOut(move);
            },
            Qt::QueuedConnection);
    }
}

void GamePads::Opened(int32_t deviceIndex) {
    // A joystick SDL has no mapping for is no pad the game knows how to read.
    if (!SDL_IsGameController(deviceIndex))
        return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad)
        return;
    const int32_t instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (pads.count(instance)) {
        SDL_GameControllerClose(pad);
        return;
    }
    pads[instance] = pad;
}

void GamePads::Closed(int32_t instance) {
    const auto found = pads.find(instance);
    if (found == pads.end())
        return;
    SDL_GameControllerClose(found->second);
    pads.erase(found);
    // The pad that played went: a running game waits for the player (any pad, if none played).
    if (instance == playing || playing == -1)
        hoofd.Core().PadUnplugged();
    if (instance == playing)
        playing = -1;
}

PadButtons GamePads::Held() {
    PadButtons all = 0;
    for (const auto& [instance, pad] : pads) {
        PadButtons held = 0;
        for (const ButtonMapping& m : ButtonMap)
            if (SDL_GameControllerGetButton(pad, m.Sdl))
                held |= PadBit(m.Button);
        const int16_t x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
        held |= StickButtons(x / 32767.0);
        if (held)
            playing = instance;
        all |= held;
    }
    return all;
}

} // namespace kalvera

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Pad.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <map>

struct _SDL_GameController;

namespace kalvera {

class HoofdWindow;

// The game pads of the Qt edition, through SDL's game-controller API and its database of
// mappings. While no pad is connected nothing runs: only the watch on /dev/input wakes it when
// a device comes. With a pad, the pads are read once a frame, and only while one of the game's
// windows is active and the main window is shown; the presses go to the core as its keys, or
// as keys of the menu or dialog that is up.
class GamePads final : public QObject {
public:
    explicit GamePads(HoofdWindow& hoofd);
    ~GamePads() override;

    // Devices may have come or gone: SDL looks for them now and for a moment after, as the
    // system may be slower to make a new device readable. A virtual pad attached in-process
    // calls this too.
    void DevicesChanged();
    int32_t Connected() const { return static_cast<int32_t>(pads.size()); }
    // Whether the pads are read every frame now.
    bool Reading() const { return frames.isActive(); }

    // One frame's turn: SDL's device events, then, where the pads are read, their presses.
    void Frame();

private:
    bool ReadNow() const;
    void UpdateFrames();
    void Opened(int32_t deviceIndex);
    void Closed(int32_t instance);
    PadButtons Held();

    HoofdWindow& hoofd;
    bool up = false;                              // SDL's game controllers started
    std::map<int32_t, _SDL_GameController*> pads; // by joystick instance
    int32_t playing = -1;                         // the instance pressed last
    PadPresses presses;
    bool wasReading = false;
    int32_t settling = 0; // frames left to look for devices coming
    QTimer frames;
    QElapsedTimer clock;
    QFileSystemWatcher devices;
};

} // namespace kalvera

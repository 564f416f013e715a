// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kalvera {

// What a Wayland compositor offers, as far as the choice of platform goes.
enum class Compositor {
    None,         // no Wayland compositor answers
    DrawsFrames,  // it draws the windows' frames itself (xdg-decoration)
    LeavesFrames, // it leaves the frames to the windows (GNOME, weston)
};

struct PlatformFacts {
    bool PlayerChose = false; // QT_QPA_PLATFORM or -platform given
    bool X11Display = false;  // DISPLAY set: an X server, XWayland in a Wayland session
    Compositor Wayland = Compositor::None;
};

// The platform list to open, or nullptr to leave the choice to Qt. Where the compositor leaves
// the frame to the window, Qt's own frame has no modal dialogs, no placement over the game and
// a maximise button on every window, where XWayland has the desktop's frame, centred and
// attached dialogs: X11 first then, Wayland if the X server will not open.
const char* PlatformFor(const PlatformFacts& facts);

// The facts of this process: its environment, its arguments and, in a Wayland session, the
// compositor's globals.
PlatformFacts GatherPlatformFacts(int argc, char** argv);

// Sets QT_QPA_PLATFORM, before the application object is made, where PlatformFor asks.
void ChoosePlatform(int argc, char** argv);

} // namespace kalvera

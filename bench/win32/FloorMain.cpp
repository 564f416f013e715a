// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick's own program: a GUI program like the game, so both start alike.
#include "Floor.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return kalvera::bench::RunFloor(instance);
}

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Pad.h"

#include <array>
#include <cstdint>

#include <windows.h>

namespace kalvera {

// XInput's four pads, with the library loaded at run time from the system folder:
// xinput1_4.dll (Windows 8 and later), else xinput9_1_0.dll (Windows 7 and older). Where
// neither exists there are no pads, and the program runs on as before.
class XInputPads {
public:
    XInputPads();
    ~XInputPads();
    XInputPads(const XInputPads&) = delete;
    XInputPads& operator=(const XInputPads&) = delete;

    // Asks every slot whether a pad is in it now; true when one is.
    void Look();
    bool Any() const;

    // The held buttons of every pad together, read now. `unplugged` tells whether the pad that
    // played (the last to press a button) has gone since the last read.
    PadButtons Read(bool& unplugged);

private:
    using GetState = DWORD(WINAPI*)(DWORD, void*);

    HMODULE Library = nullptr;
    GetState XInputGetState = nullptr;
    std::array<bool, 4> Connected{};
    int32_t Playing = -1;
};

} // namespace kalvera

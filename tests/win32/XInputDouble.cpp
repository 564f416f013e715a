// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for XInput, built as xinput1_4.dll: one pad in slot 0 whose state a test writes
// into the file named by KALVERA_PAD_STATE, as "BUTTONS THUMB_LX" (XInput's button bits in
// hex, the left stick's lean in decimal). No file, no pad: unplugged.

#include <cstdio>
#include <cstdlib>

#include <windows.h>

namespace {

struct Gamepad {
    WORD wButtons;
    BYTE bLeftTrigger;
    BYTE bRightTrigger;
    SHORT sThumbLX;
    SHORT sThumbLY;
    SHORT sThumbRX;
    SHORT sThumbRY;
};
struct State {
    DWORD dwPacketNumber;
    Gamepad Pad;
};

} // namespace

extern "C" __declspec(dllexport) DWORD WINAPI XInputGetState(DWORD slot, State* state) {
    const char* path = std::getenv("KALVERA_PAD_STATE");
    FILE* file = slot == 0 && path ? std::fopen(path, "r") : nullptr;
    if (!file)
        return ERROR_DEVICE_NOT_CONNECTED;
    unsigned buttons = 0;
    int lx = 0;
    const int read = std::fscanf(file, "%x %d", &buttons, &lx);
    std::fclose(file);
    static DWORD packet = 0;
    *state = State{};
    state->dwPacketNumber = ++packet;
    state->Pad.wButtons = static_cast<WORD>(read >= 1 ? buttons : 0);
    state->Pad.sThumbLX = static_cast<SHORT>(read >= 2 ? lx : 0);
    return ERROR_SUCCESS;
}

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "XInputPads.h"

#include <string>

#include <xinput.h>

namespace kalvera {

namespace {

// The libraries by their file names, the newest first.
constexpr const wchar_t* Libraries[] = {L"xinput1_4.dll", L"xinput9_1_0.dll"};

// The pad's buttons by XInput's bits, which name them by place as the core does.
struct ButtonBit {
    // An XINPUT_GAMEPAD_* mask tested against wButtons.
    WORD Bit;
    PadButton Button;
};
// Buttons missing from this table are never reported; the left stick is read on its own below.
constexpr ButtonBit ButtonBits[] = {
    {XINPUT_GAMEPAD_A, PadButton::South},
    {XINPUT_GAMEPAD_B, PadButton::East},
    {XINPUT_GAMEPAD_X, PadButton::West},
    {XINPUT_GAMEPAD_Y, PadButton::North},
    {XINPUT_GAMEPAD_BACK, PadButton::Back},
    {XINPUT_GAMEPAD_START, PadButton::Start},
    {XINPUT_GAMEPAD_LEFT_SHOULDER, PadButton::LeftShoulder},
    {XINPUT_GAMEPAD_RIGHT_SHOULDER, PadButton::RightShoulder},
    {XINPUT_GAMEPAD_DPAD_UP, PadButton::Up},
    {XINPUT_GAMEPAD_DPAD_DOWN, PadButton::Down},
    {XINPUT_GAMEPAD_DPAD_LEFT, PadButton::Left},
    {XINPUT_GAMEPAD_DPAD_RIGHT, PadButton::Right},
};

// From the system folder only, so a file of that name beside the program is never loaded.
HMODULE LoadFromSystem(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    // A zero means the call failed, and a length of MAX_PATH or more means the folder did not fit;
    // either way nothing is loaded.
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    // Exactly `length` characters are used, then a backslash and the file name.
    return LoadLibraryW((std::wstring(folder, length) + L"\\" + name).c_str());
}

} // namespace

XInputPads::XInputPads() {
    // The first library that loads wins, in the order of Libraries.
    for (const wchar_t* name : Libraries) {
        Library = LoadFromSystem(name);
        if (Library)
            break;
    }
    // If the function cannot be found, XInputGetState stays null and every slot reads as empty.
    if (Library)
        XInputGetState = reinterpret_cast<GetState>(
            reinterpret_cast<void (*)()>(GetProcAddress(Library, "XInputGetState")));
}

XInputPads::~XInputPads() {
    if (Library)
        FreeLibrary(Library);
}

void XInputPads::Look() {
    for (DWORD slot = 0; slot < Connected.size(); ++slot) {
        XINPUT_STATE state{};
        // Only Connected is refreshed here; Playing is left as it was.
        Connected[slot] = XInputGetState && XInputGetState(slot, &state) == ERROR_SUCCESS;
    }
}

bool XInputPads::Any() const {
    for (const bool c : Connected)
        if (c)
            return true;
    return false;
}

PadButtons XInputPads::Read(bool& unplugged) {
    unplugged = false;
    PadButtons all = 0;
    for (DWORD slot = 0; slot < Connected.size(); ++slot) {
        XINPUT_STATE state{};
        // The slot's state before this read, so a pad that goes away can be told apart from one
        // that was never there.
        const bool was = Connected[slot];
        Connected[slot] = XInputGetState && XInputGetState(slot, &state) == ERROR_SUCCESS;
        if (!Connected[slot]) {
            // The flag is raised when the playing pad goes, or when no pad is playing. With pads
            // in slots 0 and 1 and Playing at 1, losing slot 0 raises nothing and losing slot 1
            // raises it.
            if (was && (Playing == static_cast<int32_t>(slot) || Playing == -1))
                unplugged = true;
            if (Playing == static_cast<int32_t>(slot))
                Playing = -1;
            continue;
        }
        PadButtons held = 0;
        for (const ButtonBit& b : ButtonBits)
            if (state.Gamepad.wButtons & b.Bit)
                held |= PadBit(b.Button);
        // The stick's X axis is brought to about -1 to 1: 32767 gives 1.0, and -32768 gives just
        // below -1.
        held |= StickButtons(state.Gamepad.sThumbLX / 32767.0);
        // When several pads hold buttons, the last of them in slot order becomes Playing; with
        // slots 0 and 2 both pressed, Playing is 2.
        if (held)
            Playing = static_cast<int32_t>(slot);
        // Buttons from all pads are combined, so two pads pressing different buttons both count.
        all |= held;
    }
    return all;
}

} // namespace kalvera

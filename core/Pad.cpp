// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pad.h"

namespace kalvera {

namespace {

// A linear search of PadBindings; it gives null for an unbound button such as a shoulder, which
// callers turn into key 0 or PadMove::None.
const PadBinding* BindingOf(PadButton button) {
    for (const PadBinding& b : PadBindings)
        if (b.Button == button)
            return &b;
    return nullptr;
}

} // namespace

PadButtons StickButtons(double x) {
    if (x <= -PadStickDeadZone)
        return PadBit(PadButton::Left);
    if (x >= PadStickDeadZone)
        return PadBit(PadButton::Right);
    return 0;
}

int32_t PadKey(PadButton button, const GameState& state) {
    // Start ignores its table key: Enter while a game runs or is paused, Space otherwise.
    if (button == PadButton::Start)
        return state.Running || state.Paused ? KeyEnter : KeySpace;
    const PadBinding* b = BindingOf(button);
    return b ? b->Key : 0;
}

PadMove PadMoveOf(PadButton button) {
    const PadBinding* b = BindingOf(button);
    return b ? b->Move : PadMove::None;
}

bool PadRepeats(PadButton button, PadPlace place) {
    switch (button) {
    case PadButton::Left:
    case PadButton::Right:
    case PadButton::Down:
        return true;
    case PadButton::Up:
        // Up turns the piece in the window, so it does not repeat there; in the menu and dialogs
        // it moves through items and does repeat.
        return place != PadPlace::Window;
    default:
        return false;
    }
}

std::vector<PadButton> PadPresses::Read(PadButtons held, int64_t now, PadPlace place) {
    std::vector<PadButton> presses;
    for (int32_t i = 0; i < PadButtonCount; ++i) {
        const auto button = static_cast<PadButton>(i);
        const PadButtons bit = PadBit(button);
        // Compares against `down`, the buttons held at the previous Read: a bit that is set now
        // but was clear then is a press, and a bit that was set then but is clear now is a
        // release.
        if ((held & bit) && !(down & bit)) {
            presses.push_back(button);
            if (PadRepeats(button, place))
                repeat.Press(i, now);
        } else if (!(held & bit) && (down & bit)) {
            repeat.Release(i);
        }
    }
    down = held;
    // A button held from the window into the menu keeps repeating only if it repeats there.
    if (repeat.Held() != HeldRepeat::None &&
        !PadRepeats(static_cast<PadButton>(repeat.Held()), place))
        repeat.Clear();
    // A repeat is only given on a read without fresh presses; a delayed repeat stays due and comes
    // on the next read.
    if (presses.empty() && repeat.Due(now))
        presses.push_back(static_cast<PadButton>(repeat.Held()));
    return presses;
}

void PadPresses::Pause() {
    repeat.Clear();
}

} // namespace kalvera

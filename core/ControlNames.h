// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

namespace kalvera {

// The names assistive technology reads for the controls whose label is not one text before
// them: a spin edit sits between the two words of its row, the name box's label is separated
// from it by the score, and the table has none. UTF-8; shown nowhere. `Labels` are the labels
// that belong to the control, in reading order, in its own dialog's layout.
struct ControlName {
    const char* Control;
    const char* Name;
    std::array<const char*, 2> Labels;
};

inline constexpr std::array<ControlName, 4> ControlNames{{
    {"lvls", "Every \xE2\x80\xA6 levels", {"Label1", "Label2"}},
    {"pieces", "Every \xE2\x80\xA6 pieces", {"Label4", "Label3"}},
    {"txt", "You set a new high score, enter your name:", {"Label1", "sl"}},
    {"lv", "High scores", {nullptr, nullptr}},
}};

// The name of the control named `control` in a dialog's layout; nullptr for a control whose
// own text or label names it.
constexpr const ControlName* ControlNameOf(std::string_view control) {
    for (const ControlName& c : ControlNames)
        if (c.Control == control)
            return &c;
    return nullptr;
}
constexpr const char* AccessibleNameOf(std::string_view control) {
    const ControlName* c = ControlNameOf(control);
    return c ? c->Name : nullptr;
}

} // namespace kalvera

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

namespace kalvera {

// The names assistive technology reads for the controls whose label is not one text before
// them: a spin edit sits between the two words of its row, and the name box's label is
// separated from it by the score, and the table has none. UTF-8; shown nowhere.
struct ControlName {
    const char* Control;
    const char* Name;
};

inline constexpr std::array<ControlName, 4> ControlNames{{
    {"lvls", "Every \xE2\x80\xA6 levels"},
    {"pieces", "Every \xE2\x80\xA6 pieces"},
    {"txt", "You set a new high score, enter your name:"},
    {"lv", "High scores"},
}};

// The name of the control named `control` in a dialog's layout; nullptr for a control whose
// own text or label names it.
constexpr const char* AccessibleNameOf(std::string_view control) {
    for (const ControlName& c : ControlNames)
        if (c.Control == control)
            return c.Name;
    return nullptr;
}

} // namespace kalvera

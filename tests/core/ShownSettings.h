// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings dialog's list as the dialog tests of every front end hand it over: every value
// off its default, so a control that shows the default instead of the list's value is seen.
#include "core/SetsState.h"

#include <string>
#include <vector>

namespace kalvera {

inline SetsControls ShownSettings() {
    SetsControls controls = SetsState().Controls();
    const auto at = [&](const char* name) -> SetsValue& {
        return controls[ControlIndex(setsControls, name)].Value;
    };
    at("Method").Choice = 1;
    at("Growth").Choice = 0;
    at("lvls").Text = "7";
    at("pieces").Text = "abc";
    return controls;
}

// The dialog's tab order, as its layout describes it.
inline const std::vector<std::string> settingsTabOrder{"Button1",   "Method", "Growth", "lvls",
                                                       "nextlevel", "pieces", "stb"};

} // namespace kalvera

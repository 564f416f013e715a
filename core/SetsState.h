// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DialogLayouts.h"
#include "game/GameSettings.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace kalvera {

// What one control of the settings dialog holds: a radio group's item or a check box (0 or 1)
// as `Choice`, a spin edit's text as `Text`. The button and the labels hold neither.
struct SetsValue {
    int32_t Choice = 0;
    std::string Text;
    bool operator==(const SetsValue&) const = default;
};

// One control of the settings dialog as the core hands it to a front end: its row of the
// dialog's layout (name, kind, place, caption, a radio group's items), the range of its
// setting, and what it shows.
struct SetsControl {
    const Control* Layout;
    SettingRange Range; // {0, 0, 0} for a control that holds no setting
    SetsValue Value;
};
using SetsControls = std::vector<SetsControl>;

// The range of the setting that control `control` of setsControls holds; {0, 0, 0} for a
// control that holds none.
SettingRange SetsRange(std::size_t control);

// The values of `controls`, by the same index: what a front end that closes the dialog without
// a change gives back.
std::vector<SetsValue> ValuesOf(const SetsControls& controls);

// The settings dialog's controls, kept between its openings, and the settings they leave in
// force. A front end builds and reads its dialog in one loop over Controls(); closing gives
// the values back by the same index. Every start begins with the defaults.
class SetsState final {
public:
    SetsState();

    // Every control of setsControls in tab order, showing what it holds.
    SetsControls Controls() const;
    // What closing the dialog does with the values it gives back, by index of Controls(): the
    // spin edits' texts brought into range by their rule, a radio item or a check outside its
    // range (from a page's script) moved to the nearer bound, and from these the settings the
    // rules read. A control the list does not reach keeps what it held.
    void Close(std::span<const SetsValue> values);

    const GameSettings& Settings() const { return settings; }

private:
    std::array<SetsValue, setsControls.size()> values;
    GameSettings settings;
};

} // namespace kalvera

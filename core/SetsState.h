// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameSettings.h"

#include <string>

namespace kalvera {

// The settings dialog's controls as plain values: the selected radio items, the checks and the
// spin edits' texts. The rules read the settings from here at the moment they need them, so
// whatever the dialog left in its controls is in force. Every start begins with the defaults.
// The core hands the dialog a copy and takes the dialog's copy back when it closes.
class SetsState final : public GameSettings {
public:
    int32_t MethodIndex = SettingNamed("Method").Range.Default;
    bool GrowthChecked = SettingNamed("Growth").Range.Default != 0;
    std::string lvlsText = std::to_string(SettingNamed("lvls").Range.Default);
    bool nextlevelChecked = SettingNamed("nextlevel").Range.Default != 0;
    std::string piecesText = std::to_string(SettingNamed("pieces").Range.Default);
    int32_t stbIndex = SettingNamed("stb").Range.Default;

    int32_t Method() const override { return MethodIndex; }
    bool Growth() const override { return GrowthChecked; }
    int32_t lvls() const override;
    bool nextlevel() const override { return nextlevelChecked; }
    int32_t pieces() const override;
    int32_t stb() const override { return stbIndex; }

    // The control of SettingTable[setting], for code that goes through the table: a radio
    // group's item or a check box as a number (0 or 1 for a check), a spin edit's text.
    int32_t Choice(std::size_t setting) const;
    void SetChoice(std::size_t setting, int32_t value);
    const std::string& Text(std::size_t setting) const;
    std::string& Text(std::size_t setting);
    // The value in force of SettingTable[setting], as the rules read it.
    int32_t Value(std::size_t setting) const;
    // Sets SettingTable[setting] to `value` as the dialog would leave it: brought into range,
    // a spin edit's text its digits.
    void Set(std::size_t setting, int32_t value);
    // What closing the dialog does: the spin edits' texts brought into range, and a radio item
    // or a check outside its range (from a page's script) to the nearer bound.
    void Check();
};

} // namespace kalvera

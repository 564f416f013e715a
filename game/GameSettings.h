// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kalvera {

struct SettingRange {
    int32_t Minimum;
    int32_t Maximum;
    int32_t Default;
};

// How the dialog holds a setting, which is also its rule: a radio group's item or a check box
// is always in range; a spin edit keeps whatever text was typed, its value read by the spin
// edits' rule and the text brought into range when the dialog closes.
enum class SettingControl { RadioGroup, CheckBox, SpinEdit };

struct Setting {
    std::string_view Name; // the control's name in the dialog, and the driver's
    SettingControl Control;
    SettingRange Range;
};

// The settings in the dialog's tab order, for the rules, the dialogs, the page and the driver.
inline constexpr auto SettingTable = std::to_array<Setting>({
    {"Method", SettingControl::RadioGroup, {0, 1, 0}},
    {"Growth", SettingControl::CheckBox, {0, 1, 1}},
    {"lvls", SettingControl::SpinEdit, {5, 50, 10}},
    {"nextlevel", SettingControl::CheckBox, {0, 1, 1}},
    {"pieces", SettingControl::SpinEdit, {5, 1000, 100}},
    {"stb", SettingControl::RadioGroup, {0, 1, 0}},
});

// The index of the setting named `name` in SettingTable; the table's size for none.
constexpr std::size_t SettingIndex(std::string_view name) {
    std::size_t i = 0;
    while (i < SettingTable.size() && SettingTable[i].Name != name)
        ++i;
    return i;
}

// The setting named `name`, looked up while compiling: a name the table lacks does not build.
consteval const Setting& SettingNamed(std::string_view name) {
    const std::size_t i = SettingIndex(name);
    if (i == SettingTable.size())
        throw "the table has no setting of that name";
    return SettingTable[i];
}

// The index of the setting named `name`, looked up while compiling.
consteval std::size_t SettingAt(std::string_view name) {
    return static_cast<std::size_t>(&SettingNamed(name) - SettingTable.data());
}

inline constexpr int32_t Clamp(int32_t value, const SettingRange& range) {
    return value < range.Minimum ? range.Minimum : value > range.Maximum ? range.Maximum : value;
}

// The settings the rules read, one value per row of SettingTable, the defaults until set. The
// rules never copy them: they ask at the moment a value is needed, so a change made mid-game
// counts from its next reading.
class GameSettings {
public:
    int32_t Method() const { return Value(SettingAt("Method")); } // 0 "Traditional", 1 "Rectangles"
    bool Growth() const { return Value(SettingAt("Growth")) != 0; }
    int32_t lvls() const { return Value(SettingAt("lvls")); } // lines per growth step, 5 .. 50
    bool nextlevel() const { return Value(SettingAt("nextlevel")) != 0; } // levels advance at all
    int32_t pieces() const { return Value(SettingAt("pieces")); } // pieces per level, 5 .. 1000
    int32_t stb() const { return Value(SettingAt("stb")); }       // status line format, 0 or 1

    int32_t Value(std::size_t setting) const { return values[setting]; }
    // Taken as it comes: bringing a value into range is the dialog's job.
    void Set(std::size_t setting, int32_t value) { values[setting] = value; }

private:
    static constexpr std::array<int32_t, SettingTable.size()> Defaults() {
        std::array<int32_t, SettingTable.size()> defaults{};
        for (std::size_t i = 0; i < SettingTable.size(); ++i)
            defaults[i] = SettingTable[i].Range.Default;
        return defaults;
    }

    std::array<int32_t, SettingTable.size()> values = Defaults();
};

} // namespace kalvera

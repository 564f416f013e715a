// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kalvera {

// The six settings of the settings dialog. The rules never copy them: they ask at the moment
// a value is needed, so a change made mid-game counts from its next reading.
class GameSettings {
public:
    virtual ~GameSettings() = default;
    virtual int32_t Method() const = 0; // 0 "Traditional", 1 "Rectangles"
    virtual bool Growth() const = 0;
    virtual int32_t lvls() const = 0;   // lines per growth step, 5 .. 50
    virtual bool nextlevel() const = 0; // whether levels advance at all
    virtual int32_t pieces() const = 0; // pieces per level, 5 .. 1000
    virtual int32_t stb() const = 0;    // status line format, 0 or 1
};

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
inline constexpr std::array<Setting, 6> SettingTable{{
    {"Method", SettingControl::RadioGroup, {0, 1, 0}},
    {"Growth", SettingControl::CheckBox, {0, 1, 1}},
    {"lvls", SettingControl::SpinEdit, {5, 50, 10}},
    {"nextlevel", SettingControl::CheckBox, {0, 1, 1}},
    {"pieces", SettingControl::SpinEdit, {5, 1000, 100}},
    {"stb", SettingControl::RadioGroup, {0, 1, 0}},
}};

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

inline constexpr int32_t Clamp(int32_t value, const SettingRange& range) {
    return value < range.Minimum ? range.Minimum : value > range.Maximum ? range.Maximum : value;
}

// Settings held as plain values: for tests and the headless driver.
class PlainSettings final : public GameSettings {
public:
    int32_t MethodValue = SettingNamed("Method").Range.Default;
    bool GrowthValue = SettingNamed("Growth").Range.Default != 0;
    int32_t lvlsValue = SettingNamed("lvls").Range.Default;
    bool nextlevelValue = SettingNamed("nextlevel").Range.Default != 0;
    int32_t piecesValue = SettingNamed("pieces").Range.Default;
    int32_t stbValue = SettingNamed("stb").Range.Default;

    int32_t Method() const override { return MethodValue; }
    bool Growth() const override { return GrowthValue; }
    int32_t lvls() const override { return lvlsValue; }
    bool nextlevel() const override { return nextlevelValue; }
    int32_t pieces() const override { return piecesValue; }
    int32_t stb() const override { return stbValue; }
};

} // namespace kalvera

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetsState.h"

#include "DialogLayouts.h"
#include "SpinEdit.h"

namespace kalvera {

namespace {
constexpr std::size_t MethodSetting = SettingIndex("Method");
constexpr std::size_t GrowthSetting = SettingIndex("Growth");
constexpr std::size_t lvlsSetting = SettingIndex("lvls");
constexpr std::size_t nextlevelSetting = SettingIndex("nextlevel");
constexpr std::size_t piecesSetting = SettingIndex("pieces");
constexpr std::size_t stbSetting = SettingIndex("stb");
static_assert(stbSetting < SettingTable.size());

// Every setting is a control of the dialog's layout, of the kind the table says.
constexpr bool InTheLayout() {
    for (const Setting& s : SettingTable) {
        const std::size_t i = ControlIndex(setsControls, s.Name);
        if (i == setsControls.size())
            return false;
        const ControlKind kind = s.Control == SettingControl::RadioGroup ? ControlKind::RadioGroup
                                 : s.Control == SettingControl::CheckBox ? ControlKind::CheckBox
                                                                         : ControlKind::SpinEdit;
        if (setsControls[i].Kind != kind)
            return false;
    }
    return true;
}
static_assert(InTheLayout());
} // namespace

int32_t SetsState::lvls() const {
    return SpinEditValue(lvlsText, SettingTable[lvlsSetting].Range);
}

int32_t SetsState::pieces() const {
    return SpinEditValue(piecesText, SettingTable[piecesSetting].Range);
}

int32_t SetsState::Choice(std::size_t setting) const {
    switch (setting) {
    case MethodSetting:
        return MethodIndex;
    case GrowthSetting:
        return GrowthChecked ? 1 : 0;
    case nextlevelSetting:
        return nextlevelChecked ? 1 : 0;
    default:
        return stbIndex;
    }
}

void SetsState::SetChoice(std::size_t setting, int32_t value) {
    switch (setting) {
    case MethodSetting:
        MethodIndex = value;
        break;
    case GrowthSetting:
        GrowthChecked = value != 0;
        break;
    case nextlevelSetting:
        nextlevelChecked = value != 0;
        break;
    default:
        stbIndex = value;
        break;
    }
}

const std::string& SetsState::Text(std::size_t setting) const {
    return setting == lvlsSetting ? lvlsText : piecesText;
}

std::string& SetsState::Text(std::size_t setting) {
    return setting == lvlsSetting ? lvlsText : piecesText;
}

int32_t SetsState::Value(std::size_t setting) const {
    const Setting& s = SettingTable[setting];
    return s.Control == SettingControl::SpinEdit ? SpinEditValue(Text(setting), s.Range)
                                                 : Choice(setting);
}

void SetsState::Set(std::size_t setting, int32_t value) {
    const Setting& s = SettingTable[setting];
    value = Clamp(value, s.Range);
    if (s.Control == SettingControl::SpinEdit)
        Text(setting) = std::to_string(value);
    else
        SetChoice(setting, value);
}

void SetsState::Check() {
    for (std::size_t i = 0; i < SettingTable.size(); ++i) {
        const Setting& s = SettingTable[i];
        if (s.Control == SettingControl::SpinEdit)
            Text(i) = SpinEditCheck(Text(i), s.Range);
        else
            SetChoice(i, Clamp(Choice(i), s.Range));
    }
}

} // namespace kalvera

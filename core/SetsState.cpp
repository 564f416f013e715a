// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetsState.h"

#include "SpinEdit.h"

namespace kalvera {

namespace {

// Any control type other than a radio group or check box maps to a spin edit.
constexpr ControlKind KindOf(SettingControl control) {
    return control == SettingControl::RadioGroup ? ControlKind::RadioGroup
           : control == SettingControl::CheckBox ? ControlKind::CheckBox
                                                 : ControlKind::SpinEdit;
}

// The row of SettingTable each control of the dialog holds; the table's size for none.
constexpr std::array<std::size_t, setsControls.size()> SettingOf = [] {
    // Computed at compile time from each control's name.
    std::array<std::size_t, setsControls.size()> of{};
    for (std::size_t i = 0; i < setsControls.size(); ++i)
        of[i] = SettingIndex(setsControls[i].Name);
    return of;
}();

// Every setting is a control of the dialog's layout, of the kind the table says, and every
// control of a setting's kind holds one.
constexpr bool InTheLayout() {
    // First check: each setting names a control whose kind matches the setting's control type.
    for (const Setting& s : SettingTable) {
        const std::size_t i = ControlIndex(setsControls, s.Name);
        if (i == setsControls.size() || setsControls[i].Kind != KindOf(s.Control))
            return false;
    }
    // Second check: a control holds a setting exactly when it is a radio group, check box or spin
    // edit, so buttons and labels hold none.
    for (std::size_t i = 0; i < setsControls.size(); ++i) {
        const ControlKind kind = setsControls[i].Kind;
        const bool holds = kind == ControlKind::RadioGroup || kind == ControlKind::CheckBox ||
                           kind == ControlKind::SpinEdit;
        if (holds != (SettingOf[i] < SettingTable.size()))
            return false;
    }
    return true;
}
// A layout that disagrees with SettingTable fails the build instead of misbehaving at run time.
static_assert(InTheLayout());

} // namespace

SettingRange SetsRange(std::size_t control) {
    // An index past the controls or a control without a setting gives a default-constructed range.
    return control < SettingOf.size() && SettingOf[control] < SettingTable.size()
               ? SettingTable[SettingOf[control]].Range
               : SettingRange{};
}

std::vector<SetsValue> ValuesOf(const SetsControls& controls) {
    std::vector<SetsValue> values;
    values.reserve(controls.size());
    for (const SetsControl& c : controls)
        values.push_back(c.Value);
    return values;
}

SetsState::SetsState() {
    for (std::size_t i = 0; i < setsControls.size(); ++i) {
        // A control without a setting keeps a default SetsValue, with Choice 0 and empty Text.
        if (SettingOf[i] == SettingTable.size())
            continue;
        const Setting& s = SettingTable[SettingOf[i]];
        // A spin edit starts with its default as text, so a default of 10 shows "10".
        if (s.Control == SettingControl::SpinEdit)
            values[i].Text = std::to_string(s.Range.Default);
        else
            values[i].Choice = s.Range.Default;
    }
}

SetsControls SetsState::Controls() const {
    SetsControls controls;
    controls.reserve(setsControls.size());
    for (std::size_t i = 0; i < setsControls.size(); ++i)
        controls.push_back({&setsControls[i], SetsRange(i), values[i]});
    return controls;
}

void SetsState::Close(std::span<const SetsValue> given) {
    for (std::size_t i = 0; i < setsControls.size(); ++i) {
        const std::size_t setting = SettingOf[i];
        if (setting == SettingTable.size())
            continue;
        SetsValue& v = values[i];
        // A control beyond the end of the given values keeps what it held before and is still
        // validated below.
        if (i < given.size())
            v = given[i];
        const Setting& s = SettingTable[setting];
        if (s.Control == SettingControl::SpinEdit) {
            // Using range 1 to 20 as an example, "25" becomes "20" and the setting becomes 20,
            // while "abc" stays as typed and SpinEditValue reads it as 1.
            v.Text = SpinEditCheck(v.Text, s.Range);
            // Only the field for this control's kind is kept; the other is reset.
            v.Choice = 0;
            settings.Set(setting, SpinEditValue(v.Text, s.Range));
        } else {
            // A radio item or check outside its range moves to the nearer bound; for example, 5 in
            // a range of 0 to 3 becomes 3.
            v.Choice = Clamp(v.Choice, s.Range);
            v.Text.clear();
            settings.Set(setting, v.Choice);
        }
    }
}

} // namespace kalvera

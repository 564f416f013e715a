// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetsDialog.h"

#include "AnsiText.h"
#include "core/SpinEdit.h"

#include <commctrl.h>

namespace kalvera {

namespace {
constexpr std::size_t MethodIndex = ControlIndex(setsControls, "Method");
constexpr std::size_t GrowthIndex = ControlIndex(setsControls, "Growth");
constexpr std::size_t lvlsIndex = ControlIndex(setsControls, "lvls");
constexpr std::size_t nextlevelIndex = ControlIndex(setsControls, "nextlevel");
constexpr std::size_t piecesIndex = ControlIndex(setsControls, "pieces");
constexpr std::size_t stbIndex = ControlIndex(setsControls, "stb");
static_assert(stbIndex < setsControls.size());

void Check(HWND box, bool checked) {
    SendMessageW(box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}
bool Checked(HWND box) {
    return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}
} // namespace

SetsDialog::SetsDialog(const SetsState& state)
    : PixelDialog(setsDialog, setsControls), State(state) {}

std::span<const char* const> SetsDialog::Items(const Control& control) const {
    if (&control == &setsControls[MethodIndex])
        return MethodItems;
    return stbItems;
}

void SetsDialog::Load() {
    Check(RadioItem(MethodIndex, State.MethodIndex), true);
    Check(Item(GrowthIndex), State.GrowthChecked);
    SetSpinText(lvlsIndex, State.lvlsText);
    Check(Item(nextlevelIndex), State.nextlevelChecked);
    SetSpinText(piecesIndex, State.piecesText);
    Check(RadioItem(stbIndex, State.stbIndex), true);
}

void SetsDialog::Closing(INT_PTR) {
    State.MethodIndex = Selected(MethodIndex);
    State.GrowthChecked = Checked(Item(GrowthIndex));
    State.lvlsText = SpinText(lvlsIndex);
    State.nextlevelChecked = Checked(Item(nextlevelIndex));
    State.piecesText = SpinText(piecesIndex);
    State.stbIndex = Selected(stbIndex);
}

int32_t SetsDialog::Selected(std::size_t group) const {
    return Checked(RadioItem(group, 1)) ? 1 : 0;
}

const SettingRange* SetsDialog::RangeOf(std::size_t index) const {
    // The spin edits, by their row of the settings' table.
    const std::size_t setting = SettingIndex(setsControls[index].Name);
    if (setting == SettingTable.size() || SettingTable[setting].Control != SettingControl::SpinEdit)
        return nullptr;
    return &SettingTable[setting].Range;
}

std::string SetsDialog::SpinText(std::size_t index) const {
    return ToUtf8(Text(index));
}

void SetsDialog::SetSpinText(std::size_t index, const std::string& text) const {
    SetText(index, Widen(text));
}

bool SetsDialog::Command(WORD id, WORD code) {
    // A spin edit that loses the focus moves an integer outside its range to the nearer bound.
    const int32_t index = IndexOf(id);
    if (code == EN_KILLFOCUS && index >= 0) {
        if (const SettingRange* range = RangeOf(static_cast<std::size_t>(index)))
            SetSpinText(static_cast<std::size_t>(index),
                        SpinEditCheck(SpinText(static_cast<std::size_t>(index)), *range));
        return false;
    }
    return PixelDialog::Command(id, code);
}

LRESULT SetsDialog::Notify(const NMHDR& header) {
    if (header.code != UDN_DELTAPOS)
        return 0;
    const int32_t index = IndexOf(static_cast<WORD>(header.idFrom));
    const SettingRange* range = index >= 0 ? RangeOf(static_cast<std::size_t>(index)) : nullptr;
    if (!range)
        return 0;
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    const std::size_t i = static_cast<std::size_t>(index);
    SetSpinText(i, SpinEditStep(SpinText(i), *range, change.iDelta));
    return TRUE; // the buttons keep no value of their own
}

} // namespace kalvera

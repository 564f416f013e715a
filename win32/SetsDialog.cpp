// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetsDialog.h"

#include "AnsiText.h"
#include "core/SpinEdit.h"

#include <commctrl.h>

namespace kalvera {

namespace {
void Check(HWND box, bool checked) {
    SendMessageW(box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}
bool Checked(HWND box) {
    return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}
} // namespace

// The list's controls are the rows of setsControls, which the dialog manager's side is made of.
SetsDialog::SetsDialog(const SetsControls& controls)
    : PixelDialog(setsDialog, setsControls), controls(controls), values(ValuesOf(controls)) {}

void SetsDialog::Load() {
    // The button and the labels hold nothing.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlKind kind = controls[i].Layout->Kind;
        const SetsValue& v = controls[i].Value;
        if (kind == ControlKind::RadioGroup) {
            // Each item set, so that the checked one alone keeps the group's tab stop.
            const auto count = static_cast<int32_t>(controls[i].Layout->Items.size());
            for (int32_t item = 0; item < count; ++item)
                Check(RadioItem(i, item), item == v.Choice);
        } else if (kind == ControlKind::CheckBox) {
            Check(Item(i), v.Choice != 0);
        } else if (kind == ControlKind::SpinEdit) {
            SetSpinText(i, v.Text);
        }
    }
}

void SetsDialog::Closing(INT_PTR) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& layout = *controls[i].Layout;
        if (layout.Kind == ControlKind::RadioGroup) {
            values[i].Choice = 0;
            for (std::size_t item = 1; item < layout.Items.size(); ++item)
                if (Checked(RadioItem(i, static_cast<int32_t>(item))))
                    values[i].Choice = static_cast<int32_t>(item);
        } else if (layout.Kind == ControlKind::CheckBox) {
            values[i].Choice = Checked(Item(i)) ? 1 : 0;
        } else if (layout.Kind == ControlKind::SpinEdit) {
            values[i].Text = SpinText(i);
        }
    }
}

const SettingRange* SetsDialog::SpinRange(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= controls.size())
        return nullptr;
    const SetsControl& c = controls[static_cast<std::size_t>(index)];
    return c.Layout->Kind == ControlKind::SpinEdit ? &c.Range : nullptr;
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
        if (const SettingRange* range = SpinRange(index)) {
            const auto i = static_cast<std::size_t>(index);
            SetSpinText(i, SpinEditCheck(SpinText(i), *range));
        }
        return false;
    }
    return PixelDialog::Command(id, code);
}

LRESULT SetsDialog::Notify(const NMHDR& header) {
    if (header.code != UDN_DELTAPOS)
        return 0;
    const int32_t index = IndexOf(static_cast<WORD>(header.idFrom));
    const SettingRange* range = SpinRange(index);
    if (!range)
        return 0;
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    const auto i = static_cast<std::size_t>(index);
    SetSpinText(i, SpinEditStep(SpinText(i), *range, change.iDelta));
    return TRUE; // the buttons keep no value of their own
}

} // namespace kalvera

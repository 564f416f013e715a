// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SethsDialog.h"

#include "AnsiText.h"

namespace kalvera {

namespace {
// The build stops here unless the index found for "sl" lies within sethsControls.
constexpr std::size_t txtIndex = ControlIndex(sethsControls, "txt");
constexpr std::size_t slIndex = ControlIndex(sethsControls, "sl");
static_assert(slIndex < sethsControls.size());
} // namespace

SethsDialog::SethsDialog(int32_t score, const std::string& name)
    : PixelDialog(sethsDialog, sethsControls), Score(score), Typed(name) {}

void SethsDialog::Load() {
    // The score is shown as plain decimal digits, so 1250 reads "1250".
    SetText(slIndex, std::to_wstring(Score));
    SendMessageW(Item(txtIndex), EM_LIMITTEXT, txtMaxLength, 0);
    SetText(txtIndex, FromAnsi(Typed));
}

void SethsDialog::Closing(INT_PTR) {
    // The close result is not consulted here, and the text goes back through ToAnsi with the same
    // txtMaxLength the edit box was given.
    Typed = ToAnsi(Text(txtIndex), txtMaxLength);
}

} // namespace kalvera

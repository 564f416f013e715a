// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PixelDialog.h"
#include "core/SetsState.h"

namespace kalvera {

// "Settings": loads its controls from a copy of the settings when shown and leaves them in the
// copy when it closes, by Ok or by the close box alike.
class SetsDialog final : public PixelDialog {
public:
    explicit SetsDialog(const SetsState& state);
    const SetsState& Settings() const { return State; }

private:
    std::span<const char* const> Items(const Control& control) const override;
    void Load() override;
    bool Command(WORD id, WORD code) override;
    LRESULT Notify(const NMHDR& header) override;
    void Closing(INT_PTR result) override;

    int32_t Selected(std::size_t group) const;
    std::string SpinText(std::size_t index) const;
    void SetSpinText(std::size_t index, const std::string& text) const;
    const SettingRange* RangeOf(std::size_t index) const;

    SetsState State;
};

} // namespace kalvera

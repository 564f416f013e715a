// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PixelDialog.h"
#include "core/SetsState.h"

#include <vector>

namespace kalvera {

// "Settings": made from the core's list of its controls, loaded from the list when shown, and
// read back by the same index when it closes, by Ok or by the close box alike.
class SetsDialog final : public PixelDialog {
public:
    explicit SetsDialog(const SetsControls& controls);
    const std::vector<SetsValue>& Values() const { return values; }

private:
    void Load() override;
    bool Command(WORD id, WORD code) override;
    LRESULT Notify(const NMHDR& header) override;
    void Closing(INT_PTR result) override;

    // The spin edit at `index`, or none.
    const SettingRange* SpinRange(int32_t index) const;
    std::string SpinText(std::size_t index) const;
    void SetSpinText(std::size_t index, const std::string& text) const;

    SetsControls controls;
    std::vector<SetsValue> values;
};

} // namespace kalvera

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PixelDialog.h"
#include "core/HighScoreRows.h"

namespace kalvera {

// "View High Scores": the ten rows in a report-style list view.
class ViewhsDialog final : public PixelDialog {
public:
    ViewhsDialog(const HighScoreRows& rows, int32_t selected);

private:
    void Load() override;

    const HighScoreRows& Rows;
    int32_t Selected;
};

} // namespace kalvera

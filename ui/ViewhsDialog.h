// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/HighScoreRows.h"
#include "widgets/FixedDialog.h"

class QTreeWidget;

namespace kalvera {

// "View High Scores": the table of ten as a report-style list, one row per entry. It closes
// with Ok, Enter or the close box.
class ViewhsDialog final : public FixedDialog {
    Q_OBJECT

public:
    explicit ViewhsDialog(QWidget* parent = nullptr);

    // Lists the rows, selects row `selected` (none for -1) and scrolls it into view, and shows
    // the dialog modally.
    void ShowHighScores(const HighScoreRows& rows, int32_t selected);

private:
    QTreeWidget* lv = nullptr;
};

} // namespace kalvera

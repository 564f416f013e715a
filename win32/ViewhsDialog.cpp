// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewhsDialog.h"

#include "AnsiText.h"

#include <commctrl.h>

namespace kalvera {

namespace {
constexpr std::size_t lvIndex = ControlIndex(viewhsControls, "lv");
// Only this cell of a row is converted with FromAnsi; every other cell is widened.
constexpr std::size_t NameColumn = 1;
// The build stops here unless the index found for "lv" lies within viewhsControls.
static_assert(lvIndex < viewhsControls.size());
} // namespace

ViewhsDialog::ViewhsDialog(const HighScoreRows& rows, int32_t selected)
    : PixelDialog(viewhsDialog, viewhsControls), Rows(rows), Selected(selected) {}

void ViewhsDialog::Load() {
    HWND lv = Item(lvIndex);
    for (std::size_t i = 0; i < HighScoreColumns.size(); ++i) {
        const HighScoreColumn& column = HighScoreColumns[i];
        std::wstring caption = Widen(column.Caption);
        LVCOLUMNW lvc{};
        lvc.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
        lvc.fmt = column.RightAligned ? LVCFMT_RIGHT : LVCFMT_LEFT;
        // Widths are multiplied by Scale, so a width of 60 at Scale 2 gives cx 120.
        lvc.cx = column.Width * Scale;
        // The list view takes a non-const pointer, so the caption is a local copy that lives until
        // the insert below.
        lvc.pszText = caption.data();
        ListView_InsertColumn(lv, static_cast<int>(i), &lvc);
    }
    for (std::size_t r = 0; r < Rows.size(); ++r) {
        const int row = static_cast<int>(r);
        for (std::size_t i = 0; i < Rows[r].size(); ++i) {
            // The name is the stored bytes; the rest are plain digits.
            std::wstring text = i == NameColumn ? FromAnsi(Rows[r][i]) : Widen(Rows[r][i]);
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = row;
            item.iSubItem = static_cast<int>(i);
            item.pszText = text.data();
            // Column 0 creates the row and the later columns fill it in, so each row's first cell
            // must come before the rest.
            if (i == 0)
                ListView_InsertItem(lv, &item);
            else
                ListView_SetItem(lv, &item);
        }
    }
    // A negative Selected highlights nothing; otherwise the row is both selected and focused, and
    // FALSE scrolls it wholly into view.
    if (Selected >= 0) {
        const UINT state = LVIS_SELECTED | LVIS_FOCUSED;
        ListView_SetItemState(lv, Selected, state, state);
        ListView_EnsureVisible(lv, Selected, FALSE);
    }
}

} // namespace kalvera

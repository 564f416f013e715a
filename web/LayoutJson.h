// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/DialogLayouts.h"
#include "core/HighScoreRows.h"

#include <span>

#include <string>

namespace kalvera {

// Everything the page draws that the core fixes, as one JSON object: the window's caption,
// sizes and colours, the status line's first caption, the popup menu, the three dialogs with
// their controls in tab order, the viewer's columns and the keys the window acts on.
std::string LayoutJson();

// A control's kind by its name in the code, as the page's script knows it.
const char* KindName(ControlKind kind);
// A radio group's items as a JSON array of strings.
std::string ItemsJson(std::span<const char* const> items);

// The viewer's ten rows as a JSON array of arrays of strings.
std::string RowsJson(const HighScoreRows& rows);

} // namespace kalvera

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/HighScoreRows.h"

#include <string>

namespace kalvera {

// Everything the page draws that the core fixes, as one JSON object: the window's caption,
// sizes and colours, the status line's first caption, the popup menu, the three dialogs with
// their controls in tab order, the viewer's columns and the keys the window acts on.
std::string LayoutJson();

// The viewer's ten rows as a JSON array of arrays of strings.
std::string RowsJson(const HighScoreRows& rows);

} // namespace kalvera

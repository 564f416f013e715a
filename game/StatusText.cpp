// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatusText.h"

namespace kalvera {

std::string StatusText(const GameState& s, int32_t format) {
    using std::to_string;
    // Format 1 is a bracketed list of score, level, lines, width and piece count; any other format
    // gives the labelled form.
    if (format == 1)
        return "[" + to_string(s.Score) + "," + to_string(s.Level) + "," + to_string(s.Lines) +
               "," + to_string(s.Width) + "," + to_string(s.PieceCount) + "]";
    return "Score:" + to_string(s.Score) + " Lines:" + to_string(s.Lines) +
           " Width:" + to_string(s.Width);
}

} // namespace kalvera

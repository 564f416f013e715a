// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Script.h"

namespace kalvera::soak {

void Script::Restart(const std::vector<std::string>& settingLines) {
    // Drops the previous game's lines; the new script opens with the setting lines.
    lines = settingLines;
    ticks = 0;
}

void Script::FlushTicks() {
    if (ticks > 0)
        lines.push_back(ticks == 1 ? "tick" : "tick " + std::to_string(ticks));
    ticks = 0;
}

void Script::Add(const std::string& line, const std::vector<int32_t>& draws) {
    if (!draws.empty()) {
        // Pending ticks are flushed first, so the "random" line follows them and directly precedes
        // the command that drew its values.
        FlushTicks();
        std::string values = "random";
        for (const int32_t v : draws)
            values += " " + std::to_string(v);
        lines.push_back(values);
    }
    // Only ticks that drew nothing are merged, since a tick with draws needs its own "random" line
    // just before it.
    if (line == "tick" && draws.empty()) {
        ticks += 1;
        return;
    }
    FlushTicks();
    lines.push_back(line);
}

std::string Script::Text() const {
    // Flushes a copy, so the pending tick count stays untouched for later Add calls.
    Script whole = *this;
    whole.FlushTicks();
    std::string text;
    for (const std::string& line : whole.lines)
        text += line + "\n";
    return text + "dump\n";
}

} // namespace kalvera::soak

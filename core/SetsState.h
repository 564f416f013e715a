// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameSettings.h"

#include <string>

namespace kalvera {

// The settings dialog's controls as plain values: the selected radio items, the checks and the
// spin edits' texts. The rules read the settings from here at the moment they need them, so
// whatever the dialog left in its controls is in force. Every start begins with the defaults.
class SetsState final : public GameSettings {
public:
    int32_t MethodIndex = MethodRange.Default;
    bool GrowthChecked = GrowthRange.Default != 0;
    std::string lvlsText = std::to_string(lvlsRange.Default);
    bool nextlevelChecked = nextlevelRange.Default != 0;
    std::string piecesText = std::to_string(piecesRange.Default);
    int32_t stbIndex = stbRange.Default;

    int32_t Method() const override { return MethodIndex; }
    bool Growth() const override { return GrowthChecked; }
    int32_t lvls() const override;
    bool nextlevel() const override { return nextlevelChecked; }
    int32_t pieces() const override;
    int32_t stb() const override { return stbIndex; }
};

} // namespace kalvera

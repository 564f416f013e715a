// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Headless.h"

#include "game/KeyTable.h"
#include "game/StatusText.h"

namespace kalvera {

const std::array<KeyName, 12> KeyNames{{
    {"enter", KeyEnter},
    {"shift", KeyShift},
    {"ctrl", KeyCtrl},
    {"esc", KeyEsc},
    {"space", KeySpace},
    {"left", KeyLeft},
    {"up", KeyUp},
    {"right", KeyRight},
    {"down", KeyDown},
    {"f2", KeyF2},
    {"f3", KeyF3},
    {"other", 0},
}};

const std::array<SettingName, 6> SettingNames{{
    {"Method", MethodRange},
    {"Growth", GrowthRange},
    {"lvls", lvlsRange},
    {"nextlevel", nextlevelRange},
    {"pieces", piecesRange},
    {"stb", stbRange},
}};

void SetSetting(SetsState& sets, std::size_t setting, int32_t value) {
    value = Clamp(value, SettingNames[setting].Range);
    switch (setting) {
    case 0:
        sets.MethodIndex = value;
        break;
    case 1:
        sets.GrowthChecked = value != 0;
        break;
    case 2:
        sets.lvlsText = std::to_string(value);
        break;
    case 3:
        sets.nextlevelChecked = value != 0;
        break;
    case 4:
        sets.piecesText = std::to_string(value);
        break;
    default:
        sets.stbIndex = value;
        break;
    }
}

int32_t SettingValue(const SetsState& sets, std::size_t setting) {
    const int32_t values[] = {sets.Method(),    sets.Growth(), sets.lvls(),
                              sets.nextlevel(), sets.pieces(), sets.stb()};
    return values[setting];
}

Headless::Headless(RandomSource& random) : Status(InitialCaption), core(random, store, *this) {
    core.FormCreate();
    core.ActivationChanged(true);
}

void Headless::PaintView(const ViewCells& view) {
    if (Painted)
        Painted(view);
}

void Headless::AskName(int32_t score, const std::string& name) {
    Offers.push_back(score);
    core.NameEntered(Name.has_value(), Name.value_or(name));
}

} // namespace kalvera

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Headless.h"

#include "game/KeyTable.h"
#include "game/StatusText.h"

namespace kalvera {

// Sim's key command looks a name up here in order; "other" sends code 0.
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

// The constructor runs the core's FormCreate and then ActivationChanged(true), so the core starts
// out treating this window as the active one.
Headless::Headless(RandomSource& random) : Status(InitialCaption), core(random, store, *this) {
    core.FormCreate();
    core.ActivationChanged(true);
}

void Headless::PaintView(const ViewCells& view) {
    if (Painted)
        Painted(view);
}

// edit is set only while Settings1Click runs, and ShowSettings reads it in that call; once it is
// reset, a settings dialog opened any other way closes with the values it was given.
void Headless::Set(std::size_t setting, int32_t value) {
    edit.emplace(setting, value);
    core.Settings1Click();
    edit.reset();
}

void Headless::ShowSettings(const SetsControls& controls) {
    std::vector<SetsValue> values = ValuesOf(controls);
    if (edit) {
        // Brought into range as the control would leave it, a spin edit's text its digits.
        const std::size_t i = ControlIndex(setsControls, SettingTable[edit->first].Name);
        // For example pieces set to 2000 with a range of 5 to 1000 gives 1000, written as the text
        // "1000".
        const int32_t value = Clamp(edit->second, controls[i].Range);
        if (controls[i].Layout->Kind == ControlKind::SpinEdit)
            values[i].Text = std::to_string(value);
        else
            values[i].Choice = value;
    }
    core.SettingsClosed(values);
}

void Headless::AskName(int32_t score, const std::string& name) {
    Offers.push_back(score);
    // When Name is empty the dialog counts as cancelled, and the name the core offered is handed
    // back unchanged.
    core.NameEntered(Name.has_value(), Name.value_or(name));
}

} // namespace kalvera

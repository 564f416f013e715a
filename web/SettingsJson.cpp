// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsJson.h"

#include "Json.h"

namespace kalvera {

std::string SettingsJson(const SetsState& settings) {
    std::string out = "{";
    for (std::size_t i = 0; i < SettingTable.size(); ++i) {
        const Setting& s = SettingTable[i];
        if (i > 0)
            out += ',';
        out += JsonString(s.Name) + ':';
        switch (s.Control) {
        case SettingControl::RadioGroup:
            out += std::to_string(settings.Choice(i));
            break;
        case SettingControl::CheckBox:
            out += settings.Choice(i) != 0 ? "true" : "false";
            break;
        case SettingControl::SpinEdit:
            out += JsonString(settings.Text(i));
            break;
        }
    }
    return out + '}';
}

} // namespace kalvera

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsJson.h"

#include "Json.h"
#include "LayoutJson.h"

namespace kalvera {

// Builds the JSON array by hand, one object per control in the order given; an empty list yields
// "[]".
std::string SettingsJson(const SetsControls& controls) {
    std::string out = "[";
    for (const SetsControl& c : controls) {
        // Only "[" is in the string before the first object, so a size over 1 means an object
        // already precedes this one and needs a comma.
        if (out.size() > 1)
            out += ',';
        // Names and texts pass through JsonString, while numbers are written bare with
        // std::to_string.
        out += "{\"name\":" + JsonString(c.Layout->Name) +
               ",\"kind\":" + JsonString(KindName(c.Layout->Kind)) +
               ",\"min\":" + std::to_string(c.Range.Minimum) +
               ",\"max\":" + std::to_string(c.Range.Maximum) +
               ",\"items\":" + ItemsJson(c.Layout->Items) +
               ",\"choice\":" + std::to_string(c.Value.Choice) +
               ",\"text\":" + JsonString(c.Value.Text) + "}";
    }
    return out + ']';
}

} // namespace kalvera

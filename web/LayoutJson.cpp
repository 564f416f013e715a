// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayoutJson.h"

#include "Json.h"
#include "core/ControlNames.h"
#include "core/DialogLayouts.h"
#include "core/GameWords.h"
#include "core/Pad.h"
#include "core/PopupMenu.h"
#include "core/Touch.h"
#include "core/WindowLayout.h"
#include "game/GameState.h"
#include "game/KeyTable.h"
#include "game/StatusText.h"
#include "game/ViewCells.h"

#include <string_view>

namespace kalvera {
namespace {

// The browser's key codes (KeyboardEvent.code, the key's place, whatever the layout) of the
// keys the window acts on. Both Enter keys, both Shifts and both Ctrls count alike.
struct BrowserKey {
    // The browser's KeyboardEvent.code string, paired with the core's key number it stands for.
    const char* Code;
    KeyCode Key;
};
constexpr std::array<BrowserKey, 14> BrowserKeys{{
    {"Enter", KeyEnter},
    {"NumpadEnter", KeyEnter},
    {"ShiftLeft", KeyShift},
    {"ShiftRight", KeyShift},
    {"ControlLeft", KeyCtrl},
    {"ControlRight", KeyCtrl},
    {"Escape", KeyEsc},
    {"Space", KeySpace},
    {"ArrowLeft", KeyLeft},
    {"ArrowUp", KeyUp},
    {"ArrowRight", KeyRight},
    {"ArrowDown", KeyDown},
    {"F2", KeyF2},
    {"F3", KeyF3},
}};

// The name is escaped, but the value is inserted raw, so callers must pass text that is already
// JSON: a number, a JsonString, or an array or object built here.
std::string Field(std::string_view name, const std::string& value) {
    return JsonString(name) + ":" + value;
}

std::string Number(int32_t value) {
    return std::to_string(value);
}

// A comma goes before every item once `out` holds more than the opening bracket, so three items
// give "[a,b,c]" and none give "[]".
template <typename Item, std::size_t N, typename Write>
std::string Array(const std::array<Item, N>& items, Write write) {
    std::string out = "[";
    for (const Item& item : items) {
        if (out.size() > 1)
            out += ',';
        out += write(item);
    }
    return out + ']';
}

// An Rgb of 1, 2, 3 is written as [1,2,3].
std::string Colour(const Rgb& rgb) {
    return "[" + Number(rgb.R) + "," + Number(rgb.G) + "," + Number(rgb.B) + "]";
}

// The name assistive technology reads for a control no one label names; empty for the others.
const char* LabelOf(const Control& c) {
    const char* name = AccessibleNameOf(c.Name);
    // A null name from AccessibleNameOf becomes empty text, since JsonString needs a string to
    // read.
    return name ? name : "";
}

template <std::size_t N>
std::string Dialog(const DialogLayout& layout, const std::array<Control, N>& controls) {
    // Every control carries the same fields. Items is written for every kind, not only radio
    // groups.
    const std::string list = Array(controls, [](const Control& c) {
        return "{" + Field("name", JsonString(c.Name)) + "," +
               Field("kind", JsonString(KindName(c.Kind))) + "," + Field("left", Number(c.Left)) +
               "," + Field("top", Number(c.Top)) + "," + Field("width", Number(c.Width)) + "," +
               Field("height", Number(c.Height)) + "," + Field("text", JsonString(c.Text)) + "," +
               Field("items", ItemsJson(c.Items)) + "," + Field("label", JsonString(LabelOf(c))) +
               "}";
    });
    return "{" + Field("name", JsonString(layout.Name)) + "," +
           Field("caption", JsonString(layout.Caption)) + "," +
           Field("width", Number(layout.ClientWidth)) + "," +
           Field("height", Number(layout.ClientHeight)) + "," + Field("controls", list) + "}";
}

} // namespace

const char* KindName(ControlKind kind) {
    constexpr std::array<const char*, 9> names{"Label",        "Button",     "DefaultButton",
                                               "CancelButton", "RadioGroup", "CheckBox",
                                               "SpinEdit",     "EditBox",    "ListView"};
    // Indexed by the enum's value, so this list must follow ControlKind's declaration order, one
    // name per kind.
    return names[static_cast<std::size_t>(kind)];
}

// Built the same way as Array, but over a span of C strings, so radio items of any count fit.
std::string ItemsJson(std::span<const char* const> items) {
    std::string out = "[";
    for (const char* item : items) {
        if (out.size() > 1)
            out += ',';
        out += JsonString(item);
    }
    return out + ']';
}

std::string LayoutJson() {
    // Menu entries keep their order, each with the name and caption the page shows.
    const std::string menu = Array(PopupMenu1, [](const MenuEntry& e) {
        return "{" + Field("name", JsonString(e.Name)) + "," +
               Field("caption", JsonString(e.Caption)) + "}";
    });
    const std::string columns = Array(HighScoreColumns, [](const HighScoreColumn& c) {
        return "{" + Field("caption", JsonString(c.Caption)) + "," +
               Field("width", Number(c.Width)) + "," +
               Field("right", c.RightAligned ? "true" : "false") + "}";
    });
    // An object from browser code to key number. Both Enter codes map to the same number, so
    // either key acts alike.
    std::string keys = "{";
    for (const BrowserKey& k : BrowserKeys) {
        if (keys.size() > 1)
            keys += ',';
        keys += Field(k.Code, Number(k.Key));
    }
    keys += '}';
    // One generic lambda serves the keyboard, gesture and pad legends alike, each line as a
    // two-string array of input then action.
    const auto legend = [](const auto& lines) {
        return Array(lines, [](const auto& l) {
            return "[" + JsonString(l.Input) + "," + JsonString(l.Action) + "]";
        });
    };
    // Repeats tells the page which buttons to hold down through kalvera_touch_hold rather than
    // press once.
    const std::string touch = Array(TouchButtons, [](const TouchButton& b) {
        return "{" + Field("name", JsonString(b.Name)) + "," + Field("label", JsonString(b.Label)) +
               "," + Field("glyph", JsonString(b.Glyph)) + "," + Field("key", Number(b.Key)) + "," +
               Field("repeats", b.Repeats ? "true" : "false") + "}";
    });
    // The view a start shows, the wall, as the core composes it: the page draws it as soon as
    // its tile sheet is in, without waiting for the module, which paints the same cells.
    const std::string firstView =
        Array(ComposeView(GameState{}), [](uint8_t cell) { return Number(cell); });
    // The page reads these by name, so the order of fields does not matter, but every name must
    // match what its script expects.
    return "{" + Field("caption", JsonString(hoofdCaption)) + "," +
           Field("initialCaption", JsonString(InitialCaption)) + "," +
           Field("viewName", JsonString(ViewName)) + "," + Field("firstView", firstView) + "," +
           Field("tileSize", Number(TileSize)) + "," + Field("columns", Number(ViewColumns)) + "," +
           Field("rows", Number(BoardRows)) + "," + Field("clientWidth", Number(ClientWidth)) +
           "," + Field("viewHeight", Number(ViewHeight)) + "," +
           Field("statusHeight", Number(StatusHeight)) + "," +
           Field("timerInterval", Number(TimerInterval)) + "," +
           Field("background", Colour(hoofdBackground)) + "," +
           Field("statusColour", Colour(StatusTextColour)) + "," + Field("menu", menu) + "," +
           Field("sets", Dialog(setsDialog, setsControls)) + "," +
           Field("seths", Dialog(sethsDialog, sethsControls)) + "," +
           Field("txtMaxLength", Number(txtMaxLength)) + "," +
           Field("viewhs", Dialog(viewhsDialog, viewhsControls)) + "," +
           Field("hsColumns", columns) + "," + Field("keys", keys) + "," +
           Field("touchButtons", touch) + "," + Field("keyLegend", legend(KeyLegend)) + "," +
           Field("gestureLegend", legend(GestureLegend)) + "," +
           Field("padLegend", legend(PadLegend)) + "}";
}

std::string RowsJson(const HighScoreRows& rows) {
    // An array of rows, each an array of escaped strings. Name bytes pass through JsonString like
    // any other cell.
    return Array(rows, [](const HighScoreRow& row) {
        return Array(row, [](const std::string& cell) { return JsonString(cell); });
    });
}

} // namespace kalvera

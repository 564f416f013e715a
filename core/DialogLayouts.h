// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kalvera {

// The three dialogs as their front ends build them: client size, caption, and each control's
// name, kind, place, size, text and a radio group's items, in tab order (labels, which take no
// focus, last).

enum class ControlKind {
    Label,
    Button,
    DefaultButton,
    CancelButton,
    RadioGroup,
    CheckBox,
    SpinEdit,
    EditBox,
    ListView
};

struct Control {
    const char* Name;
    ControlKind Kind;
    int32_t Left, Top, Width, Height; // a label's size is its text's
    const char* Text;
    std::span<const char* const> Items{}; // a radio group's items
};

struct DialogLayout {
    const char* Name;
    const char* Caption;
    int32_t ClientWidth, ClientHeight;
};

inline constexpr std::array<const char*, 2> MethodItems{"Traditional", "Rectangles"};
inline constexpr std::array<const char*, 2> stbItems{"\"Status: Lines: Width:\"",
                                                     "\"[score,level,lines,width,pieces]\""};
inline constexpr DialogLayout setsDialog{"sets", "Settings", 305, 152};
inline constexpr auto setsControls = std::to_array<Control>({
    {"Button1", ControlKind::DefaultButton, 264, 120, 33, 25, "Ok"},
    {"Method", ControlKind::RadioGroup, 8, 8, 97, 49, "Method", MethodItems},
    {"Growth", ControlKind::CheckBox, 8, 64, 57, 17, "Growth"},
    {"lvls", ControlKind::SpinEdit, 48, 80, 57, 22, ""},
    {"nextlevel", ControlKind::CheckBox, 8, 104, 73, 17, "Next level"},
    {"pieces", ControlKind::SpinEdit, 48, 120, 57, 22, ""},
    {"stb", ControlKind::RadioGroup, 112, 8, 185, 49, "Statusbar", stbItems},
    {"Label1", ControlKind::Label, 16, 84, 0, 0, "Every"},
    {"Label2", ControlKind::Label, 112, 84, 0, 0, "levels"},
    {"Label4", ControlKind::Label, 16, 124, 0, 0, "Every"},
    {"Label3", ControlKind::Label, 112, 124, 0, 0, "pieces"},
});

inline constexpr DialogLayout sethsDialog{"seths", "New high score!", 274, 99};
inline constexpr std::array<Control, 5> sethsControls{{
    {"txt", ControlKind::EditBox, 8, 40, 257, 21, ""},
    {"Button1", ControlKind::DefaultButton, 160, 64, 49, 25, "Ok"},
    {"Button2", ControlKind::CancelButton, 216, 64, 49, 25, "Cancel"},
    {"Label1", ControlKind::Label, 8, 8, 0, 0, "You set a new high score, enter your name:"},
    {"sl", ControlKind::Label, 8, 24, 0, 0, ""},
}};
// The name's bytes a new entry keeps at most; the 256th is its terminating zero.
inline constexpr int32_t txtMaxLength = 255;

inline constexpr DialogLayout viewhsDialog{"viewhs", "View High Scores", 529, 257};
inline constexpr std::array<Control, 2> viewhsControls{{
    {"lv", ControlKind::ListView, 8, 16, 513, 201, ""},
    {"Button1", ControlKind::DefaultButton, 448, 224, 75, 25, "Ok"},
}};

// The index of the control named `name` in a layout's controls; their count for none.
constexpr std::size_t ControlIndex(std::span<const Control> controls, std::string_view name) {
    std::size_t i = 0;
    while (i < controls.size() && controls[i].Name != name)
        ++i;
    return i;
}

// The control named `name`, looked up while compiling: a name the layout lacks does not build.
consteval const Control& ControlNamed(std::span<const Control> controls, std::string_view name) {
    const std::size_t i = ControlIndex(controls, name);
    if (i == controls.size())
        throw "the layout has no control of that name";
    return controls[i];
}

} // namespace kalvera

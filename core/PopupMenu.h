// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace kalvera {

// The popup menu's items, top to bottom.
enum class MenuItem { Newgame1, Pause1, Settings1, Viewhighscores1, N1, Exit1 };

struct MenuEntry {
    MenuItem Item;
    const char* Name;
    const char* Caption; // '&' marks the access key; "-" is a separator
};
inline constexpr std::array<MenuEntry, 6> PopupMenu1{{
    {MenuItem::Newgame1, "Newgame1", "&New game [F2/Space]"},
    {MenuItem::Pause1, "Pause1", "&Pause [Enter]"},
    {MenuItem::Settings1, "Settings1", "&Settings... [F3]"},
    {MenuItem::Viewhighscores1, "Viewhighscores1", "&View high scores..."},
    {MenuItem::N1, "N1", "-"},
    {MenuItem::Exit1, "Exit1", "E&xit"},
}};

} // namespace kalvera

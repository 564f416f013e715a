// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/ViewCells.h"

#include <cstdint>

namespace kalvera {

// The main window: a fixed client area of the view above the status panel.
inline constexpr const char* hoofdCaption = "Kalvera v0.04 by Tolvane";
inline constexpr int32_t TileSize = 20;
inline constexpr int32_t ClientWidth = ViewColumns * TileSize; // 220
inline constexpr int32_t ViewHeight = BoardRows * TileSize;    // 300
inline constexpr int32_t StatusHeight = 20;
inline constexpr int32_t ClientHeight = ViewHeight + StatusHeight; // 320
inline constexpr int32_t TimerInterval = 10;                       // ms

// The window's background and the status panel's text.
struct Rgb {
    uint8_t R, G, B;
};
inline constexpr Rgb hoofdBackground{59, 59, 59};
inline constexpr Rgb StatusTextColour{255, 255, 0};

// A window or dialog of `size` centred on a screen area: its top-left corner.
struct Point {
    int32_t X, Y;
};
struct Rect {
    int32_t X, Y, Width, Height;
};
constexpr Point CentreOn(const Rect& area, int32_t width, int32_t height) {
    return {area.X + (area.Width - width) / 2, area.Y + (area.Height - height) / 2};
}

} // namespace kalvera

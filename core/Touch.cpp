// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Touch.h"

#include <cmath>

namespace kalvera {

namespace {

// How far a tap may wander, and how far down a drop must go, in columns.
constexpr double TapSlop = 0.4;
constexpr double DropDistance = 2.0;

} // namespace

TouchStroke::TouchStroke(double x, double y, double column) : X0(x), Y0(y), Column(column) {}

std::vector<int32_t> TouchStroke::Move(double x, double y) {
    std::vector<int32_t> keys;
    const double dx = x - X0;
    const double dy = y - Y0;
    if (std::abs(dx) > TapSlop * Column || std::abs(dy) > TapSlop * Column) {
        // The first way out of the tap's circle decides: down or up means no sideways moves.
        if (!Wandered && Moved == 0 && std::abs(dy) > std::abs(dx))
            Vertical = true;
        Wandered = true;
    }
    if (Dropped)
        return keys;
    if (Vertical) {
        if (dy >= DropDistance * Column) {
            Dropped = true;
            keys.push_back(KeyCtrl);
        }
        return keys;
    }
    const auto columns = static_cast<int32_t>(std::trunc(dx / Column));
    for (; Moved < columns; ++Moved)
        keys.push_back(KeyRight);
    for (; Moved > columns; --Moved)
        keys.push_back(KeyLeft);
    return keys;
}

std::vector<int32_t> TouchStroke::End(double x, double y) {
    std::vector<int32_t> keys = Move(x, y);
    if (!Wandered)
        keys.push_back(KeyUp);
    return keys;
}

} // namespace kalvera

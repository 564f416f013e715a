// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kalvera {

// The program's one source of chance. The rules draw from it in a fixed order, so a
// scripted source replays a whole game.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly distributed integer in 0 .. n - 1; n > 0.
    virtual int32_t Random(int32_t n) = 0;
};

} // namespace kalvera

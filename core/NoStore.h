// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scores/HighScoreStore.h"

namespace kalvera {

// A store that holds nothing and keeps nothing: the table starts empty and is never written,
// for front ends and tests that must not touch the player's high scores.
class NoStore final : public HighScoreStore {
public:
    std::optional<StoredValues> Read() override { return std::nullopt; }
    bool Update(const Change& change) override {
        change(std::nullopt);
        return false;
    }
};

} // namespace kalvera

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scores/HighScoreStore.h"

namespace kalvera {

// A store that holds nothing and keeps nothing: the table starts empty and is never written,
// for front ends and tests that must not touch the player's high scores.
class NoStore final : public HighScoreStore {
public:
    bool OpenForReading() override { return false; }
    bool OpenForWriting() override { return false; }
    bool QueryValue(const char*, ValueType&, std::uint32_t&) override { return false; }
    bool ReadBinary(const char*, std::vector<std::uint8_t>&) override { return false; }
    bool WriteBinary(const char*, const std::uint8_t*, std::uint32_t) override { return false; }
    void Close() override {}
};

} // namespace kalvera

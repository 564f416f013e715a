// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kalvera {

// A held button's repeats, as a keyboard's: the first after the delay, then one per period (ms).
// Touch buttons and pad buttons both repeat by this rule.
inline constexpr int32_t RepeatDelay = 250;
inline constexpr int32_t RepeatPeriod = 50;

// The repeats of one held thing (a button, a key; any id), by the clock readings the caller
// gives, in milliseconds. As on a keyboard only the last one pressed repeats. A reader that
// stalled gets one repeat, not the backlog, so a piece never races across the field.
class HeldRepeat {
public:
    // `id` went down at `now`; it repeats from now on instead of whatever did.
    void Press(int32_t id, int64_t now);
    // `id` came up; if it was the one repeating, nothing repeats now.
    void Release(int32_t id);
    void Clear() { held = None; }

    // Whether a repeat of Held() is due at `now`; each repeat is given once.
    bool Due(int64_t now);
    // The id repeating, None for none.
    int32_t Held() const { return held; }
    // When its next repeat is due.
    int64_t NextAt() const { return next; }

    static constexpr int32_t None = -1;

private:
    int32_t held = None;
    int64_t next = 0;
};

} // namespace kalvera

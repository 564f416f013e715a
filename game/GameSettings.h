// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kalvera {

// The six settings of the settings dialog. The rules never copy them: they ask at the moment
// a value is needed, so a change made mid-game counts from its next reading.
class GameSettings {
public:
    virtual ~GameSettings() = default;
    virtual int32_t Method() const = 0; // 0 "Traditional", 1 "Rectangles"
    virtual bool Growth() const = 0;
    virtual int32_t lvls() const = 0;   // lines per growth step, 5 .. 50
    virtual bool nextlevel() const = 0; // whether levels advance at all
    virtual int32_t pieces() const = 0; // pieces per level, 5 .. 1000
    virtual int32_t stb() const = 0;    // status line format, 0 or 1
};

// The settings' ranges and defaults, shared by the dialog and the headless driver.
struct SettingRange {
    int32_t Minimum;
    int32_t Maximum;
    int32_t Default;
};
inline constexpr SettingRange MethodRange{0, 1, 0};
inline constexpr SettingRange GrowthRange{0, 1, 1};
inline constexpr SettingRange lvlsRange{5, 50, 10};
inline constexpr SettingRange nextlevelRange{0, 1, 1};
inline constexpr SettingRange piecesRange{5, 1000, 100};
inline constexpr SettingRange stbRange{0, 1, 0};

inline constexpr int32_t Clamp(int32_t value, const SettingRange& range) {
    return value < range.Minimum ? range.Minimum : value > range.Maximum ? range.Maximum : value;
}

// Settings held as plain values: for tests and the headless driver.
class PlainSettings final : public GameSettings {
public:
    int32_t MethodValue = MethodRange.Default;
    bool GrowthValue = GrowthRange.Default != 0;
    int32_t lvlsValue = lvlsRange.Default;
    bool nextlevelValue = nextlevelRange.Default != 0;
    int32_t piecesValue = piecesRange.Default;
    int32_t stbValue = stbRange.Default;

    int32_t Method() const override { return MethodValue; }
    bool Growth() const override { return GrowthValue; }
    int32_t lvls() const override { return lvlsValue; }
    bool nextlevel() const override { return nextlevelValue; }
    int32_t pieces() const override { return piecesValue; }
    int32_t stb() const override { return stbValue; }
};

} // namespace kalvera

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/ViewCells.h"

#include <cstdint>

#include <windows.h>

namespace kalvera {

// The tile sheet, from the program's bitmap resource, held in a memory DC to copy tiles from.
// On a high-DPI screen it is scaled once, by a whole number, so each tile is a plain copy.
class TileSheet {
public:
    TileSheet() = default;
    ~TileSheet() { Release(); }
    TileSheet(const TileSheet&) = delete;
    TileSheet& operator=(const TileSheet&) = delete;

    // Loads the sheet at `scale` times its size; false when the resource cannot be loaded.
    bool Load(HINSTANCE instance, int32_t scale);
    // Copies the 165 tiles of `view` to `target`, column by column, top to bottom.
    void Copy(HDC target, const ViewCells& view) const;

private:
    void Release();

    HDC Dc = nullptr;
    HBITMAP Bitmap = nullptr;
    HGDIOBJ Previous = nullptr;
    int32_t Tile = 0;
};

} // namespace kalvera

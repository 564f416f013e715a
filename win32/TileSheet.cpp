// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TileSheet.h"

#include "Resources.h"
#include "core/WindowLayout.h"
#include "game/CellCodes.h"

namespace kalvera {

namespace {
// Sizes in source pixels: StretchBlt reads this whole rectangle, so at scale 2 the copy is 640 ×
// 400.
constexpr int32_t SheetWidth = SheetColumns * TileSize; // 320
constexpr int32_t SheetHeight = 10 * TileSize;          // 200
} // namespace

bool TileSheet::Load(HINSTANCE instance, int32_t scale) {
    // Releasing first means a second Load frees the earlier DC and bitmap.
    Release();
    HBITMAP loaded = static_cast<HBITMAP>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDB_TILES), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!loaded)
        return false;
    HDC screen = GetDC(nullptr);
    Dc = CreateCompatibleDC(screen);
    // At scale 1 the loaded DIB section itself becomes Bitmap, and Previous stays null until the
    // select after this branch.
    if (scale == 1) {
        Bitmap = loaded;
    } else {
        // Pixel replication: a whole-number stretch with COLORONCOLOR copies each source pixel
        // into a square of scale × scale, with no blending.
        Bitmap = CreateCompatibleBitmap(screen, SheetWidth * scale, SheetHeight * scale);
        HDC source = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(source, loaded);
        // This keeps the DC's original bitmap; the select after the branch then returns Bitmap
        // itself, so its null check leaves this value alone.
        Previous = SelectObject(Dc, Bitmap);
        SetStretchBltMode(Dc, COLORONCOLOR);
        StretchBlt(Dc, 0, 0, SheetWidth * scale, SheetHeight * scale, source, 0, 0, SheetWidth,
                   SheetHeight, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
        // Once its pixels are in Bitmap, the loaded sheet is not needed.
        DeleteObject(loaded);
    }
    ReleaseDC(nullptr, screen);
    const HGDIOBJ selected = SelectObject(Dc, Bitmap);
    if (!Previous)
        Previous = selected;
    // Tile is the size of a tile in device pixels: 200 / 10 gives a TileSize of 20, so scale 2
    // makes it 40.
    Tile = TileSize * scale;
    return true;
}

void TileSheet::Copy(HDC target, const ViewCells& view) const {
    for (int32_t c = 0; c < ViewColumns; ++c)
        for (int32_t r = 0; r < BoardRows; ++r) {
            // The view is stored column by column: cell (c, r) is at c * BoardRows + r.
            const int32_t t = view[static_cast<std::size_t>(c * BoardRows + r)];
            BitBlt(target, c * Tile, r * Tile, Tile, Tile, Dc, TileColumn(t) * Tile,
                   TileRow(t) * Tile, SRCCOPY);
        }
}

void TileSheet::Release() {
    if (Dc) {
        // Putting the original bitmap back first means Bitmap is not selected into any DC when it
        // is deleted.
        SelectObject(Dc, Previous);
        DeleteDC(Dc);
    }
    if (Bitmap)
        DeleteObject(Bitmap);
    // Nulling the handles makes a second Release, such as the destructor's after a failed Load, do
    // nothing.
    Dc = nullptr;
    Bitmap = nullptr;
    Previous = nullptr;
}

} // namespace kalvera

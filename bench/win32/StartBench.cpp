// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartBench.h"

#include "Measure.h"
#include "core/WindowLayout.h"
#include "win32/Resources.h"

#include <array>
#include <cstdio>

namespace kalvera::bench {

namespace {

// Points of the view, in the client area, whose colour shows that the first frame is out: the
// corners' tiles and the middle, all tile 0 (the grey wall) in the first frame of both
// programs.
struct Spot {
    int X, Y;
};
constexpr std::array<Spot, 3> Spots{{{10, 10}, {110, 150}, {ClientWidth - 10, ViewHeight - 10}}};

// The colour of each spot in tile 0 of the sheet.
std::array<COLORREF, Spots.size()> Expected(HINSTANCE instance) {
    std::array<COLORREF, Spots.size()> colours{};
    HBITMAP sheet = static_cast<HBITMAP>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDB_TILES), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, sheet);
    for (std::size_t i = 0; i < Spots.size(); ++i)
        colours[i] = GetPixel(dc, Spots[i].X % TileSize, Spots[i].Y % TileSize);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(sheet);
    return colours;
}

bool FramePainted(HWND window, const std::array<COLORREF, Spots.size()>& expected) {
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    HDC screen = GetDC(nullptr);
    bool painted = true;
    for (std::size_t i = 0; i < Spots.size() && painted; ++i)
        painted = GetPixel(screen, origin.x + Spots[i].X, origin.y + Spots[i].Y) == expected[i];
    ReleaseDC(nullptr, screen);
    return painted;
}

} // namespace

int RunStart(HINSTANCE instance, const std::wstring& commandLine) {
    const auto expected = Expected(instance);
    const double start = Seconds();
    Launched program(commandLine);
    if (!program.Started())
        return 1;
    constexpr double Limit = 30;
    while (Seconds() - start < Limit) {
        HWND window = program.Window();
        if (window && FramePainted(window, expected)) {
            const double elapsed = Seconds() - start;
            std::printf("first_frame_ms=%.1f cpu_ms=%.1f\n", elapsed * 1000,
                        CpuSeconds(program.Process()) * 1000);
            return 0;
        }
        Sleep(1);
    }
    std::printf("first_frame_ms=timeout\n");
    return 1;
}

} // namespace kalvera::bench

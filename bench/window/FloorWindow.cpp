// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FloorWindow.h"

#include <QPainter>

namespace kalvera::bench {

namespace {
constexpr int Tile = 20;
constexpr int Columns = 11;
constexpr int Rows = 15;
} // namespace

FloorWindow::FloorWindow(bool repaintOnTick) : sheet(":/tiles.png") {
    setWindowTitle("floor");
    setFixedSize(Columns * Tile, Rows * Tile + 20);
    // Each pixel is covered by a tile or by the strip, so Qt can skip erasing the background
    // before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Ticker.setObjectName("FloorTimer");
    Ticker.setInterval(10);
    Ticker.setTimerType(Qt::PreciseTimer);
    // In both modes each timeout reaches a slot; the repaint mode adds only the frame step and a
    // synchronous repaint of the tile area, leaving the strip below alone.
    if (repaintOnTick)
        connect(&Ticker, &QTimer::timeout, this, [this] {
            ++frame;
            repaint(0, 0, Columns * Tile, Rows * Tile);
        });
    else
        connect(&Ticker, &QTimer::timeout, this, [] {});
}

void FloorWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r) {
            // The granite strip, turning a little each frame.
            const int t = 144 + (c + r + frame) % 16;
            painter.drawPixmap(c * Tile, r * Tile, sheet, (t % 16) * Tile, (t / 16) * Tile, Tile,
                               Tile);
        }
    // A flat strip, 20 pixels high, below the 15 rows of tiles.
    painter.fillRect(0, Rows * Tile, Columns * Tile, 20, QColor(59, 59, 59));
}

} // namespace kalvera::bench

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace kalvera::bench {

// The yardstick: a bare window of the game's size that paints the same 165 tiles from the
// same sheet, straight from a paint event, and a 10 ms timer that repaints it or does nothing.
class FloorWindow final : public QWidget {
public:
    explicit FloorWindow(bool repaintOnTick);

    QTimer Ticker; // object name "FloorTimer"

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap sheet;
    int frame = 0;
};

} // namespace kalvera::bench

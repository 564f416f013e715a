// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/WindowLayout.h"
#include "game/ViewCells.h"

#include <QPixmap>

class QPainter;

namespace kalvera {

// The device pixel ratio of the sheet drawn for a screen of `devicePixelRatio`: 2 from a ratio
// of 2 on, where the sheet of twice the size has the detail the screen can show, otherwise 1.
int SheetRatio(qreal devicePixelRatio);

// The tile sheet of that ratio, from the program's resources.
QPixmap LoadTileSheet(int ratio);

// Copies the 165 view tiles from the sheet, column by column, top to bottom: a straight
// copy of whole tiles, no blending. A sheet of ratio 2 on a screen of ratio 2 is copied pixel
// for pixel too.
void CopyTiles(QPainter& painter, const QPixmap& sheet, const ViewCells& view);

} // namespace kalvera

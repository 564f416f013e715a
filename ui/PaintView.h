#pragma once

#include "core/WindowLayout.h"
#include "game/ViewCells.h"

#include <QPixmap>

class QPainter;

namespace kalvera {

// Copies the 165 view tiles from the sheet, column by column, top to bottom: a straight
// copy, no scaling or blending of the tiles themselves.
void CopyTiles(QPainter& painter, const QPixmap& sheet, const ViewCells& view);

} // namespace kalvera

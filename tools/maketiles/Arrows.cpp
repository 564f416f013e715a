// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Arrows.h"

#include "Palette.h"
#include "Stone.h"
#include "TileSheet.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

namespace kalvera {

namespace {

// Pointing right, on whole pixels so the straight edges stay sharp: a shaft four pixels thick
// and a head with 45-degree flanks, centred on the tile.
QPainterPath RightArrow() {
    QPainterPath path;
    path.addPolygon(QPolygonF({{4, 8}, {10, 8}, {10, 4}, {16, 10}, {10, 16}, {10, 12}, {4, 12}}));
    path.closeSubpath();
    return path;
}

} // namespace

void DrawArrowBlock(QImage& image, QPoint origin, int32_t degrees, int32_t scale) {
    const int32_t side = TileSize * scale;
    DrawStone(image, QRect(origin, QSize(side, side)), SignStone, AtScale(BlockLook, scale),
              static_cast<uint32_t>(LeftArrowBlock + degrees));
    const qreal centre = side / 2.0;
    QTransform turn;
    turn.translate(centre, centre).rotate(-degrees).translate(-centre, -centre).scale(scale, scale);
    const QPainterPath arrow = turn.map(RightArrow());

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.translate(origin);
    // The lit lower edge of the cut, then the cut itself.
    painter.setBrush(QColor::fromRgb(ToRgb(Shade(SignStone, 0.55f))));
    painter.drawPath(arrow.translated(scale, scale));
    painter.setBrush(Qt::black);
    painter.drawPath(arrow);
}

} // namespace kalvera

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Plaque.h"

#include "Palette.h"
#include "Stone.h"
#include "game/CellCodes.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTransform>

namespace kalvera {

namespace {

// The slant of the letters, as in an oblique face.
constexpr qreal Slant = 0.2;
// Free space between the letters and the stone's ends.
constexpr qreal EndMargin = 7.0;
constexpr qreal LargestSize = 40.0;
constexpr qreal SizeStep = 0.25;

// The outlines of `text` on a baseline at y = 0, kerned and slanted.
QPainterPath TextOutline(const QString& text, QRawFont& font, qreal pixelSize) {
    font.setPixelSize(pixelSize);
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath path;
    QPointF pen;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    return QTransform(1, 0, -Slant, 1, 0, 0).map(path);
}

} // namespace

void DrawPlaque(QImage& image, QRect area, const QString& text, const QRawFont& font,
                qreal inkHeight, int32_t scale) {
    DrawStone(image, area, SignStone, AtScale(BlockLook, scale), GameOverCaption);

    QRawFont sized = font;
    const qreal room = area.width() - 2 * EndMargin * scale;
    QPainterPath outline;
    for (qreal size = LargestSize * scale; size > SizeStep; size -= SizeStep) {
        outline = TextOutline(text, sized, size);
        const QRectF ink = outline.boundingRect();
        if (ink.width() <= room && ink.height() <= inkHeight * scale) {
            break;
        }
    }
    // Centre the ink, with the baseline and the left edge on whole pixels.
    const QRectF ink = outline.boundingRect();
    const qreal x = std::round(area.x() + (area.width() - ink.width()) / 2 - ink.left());
    const qreal y = std::round(area.y() + (area.height() - ink.height()) / 2 - ink.top());
    outline.translate(x, y);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The lit lower edge of the cut, then the letters.
    painter.setBrush(QColor::fromRgb(ToRgb(Shade(SignStone, 0.55f))));
    painter.drawPath(outline.translated(0.5 * scale, scale));
    painter.setBrush(Qt::black);
    painter.drawPath(outline);
}

} // namespace kalvera

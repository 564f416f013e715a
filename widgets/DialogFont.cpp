// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DialogFont.h"

#include <QFontDatabase>

namespace kalvera {

namespace {
constexpr int DialogFontPixels = 11;
// The common sans-serif faces run about a quarter wider than "MS Sans Serif"; narrowed this
// much the captions fit the controls, whose sizes were made for the narrower face.
constexpr int FallbackStretch = 80;
const char* const DialogFontFamily = "MS Sans Serif";
} // namespace

QFont DialogFont(bool bold) {
    QFont font;
    if (QFontDatabase::hasFamily(DialogFontFamily)) {
        font = QFont(DialogFontFamily);
    } else {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setStretch(FallbackStretch);
    }
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(DialogFontPixels);
    font.setBold(bold);
    return font;
}

} // namespace kalvera

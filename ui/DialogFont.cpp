/*
 * Builds the dialogs' font: the named family where it is installed, otherwise the system's general
 * font, at a fixed pixel size, bold when asked.
 */
#include "DialogFont.h"

#include <QFontDatabase>

namespace kalvera {

namespace {
constexpr int DialogFontPixels = 11;
const char* const DialogFontFamily = "MS Sans Serif";
} // namespace

QFont DialogFont(bool bold) {
    QFont font = QFontDatabase::hasFamily(DialogFontFamily)
                     ? QFont(DialogFontFamily)
                     : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    // Pixels, not points, so the size does not follow the screen's dots per inch.
    font.setPixelSize(DialogFontPixels);
    font.setBold(bold);
    return font;
}

} // namespace kalvera

#include "WindowStyle.h"

#include "DialogFont.h"

#include <QPalette>
#include <QWidget>

namespace kalvera {

void ApplyWindowStyle(QWidget& window) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(59, 59, 59));
    palette.setColor(QPalette::WindowText, Qt::yellow);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFont(DialogFont(true));
}

} // namespace kalvera

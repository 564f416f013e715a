// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowStyle.h"

#include "core/WindowLayout.h"
#include "widgets/DialogFont.h"

#include <QPalette>
#include <QWidget>

namespace kalvera {

void ApplyWindowStyle(QWidget& window) {
    // Starting from the window's own palette changes only the Window and WindowText roles; the
    // style keeps the rest.
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window,
                     QColor(hoofdBackground.R, hoofdBackground.G, hoofdBackground.B));
    palette.setColor(QPalette::WindowText,
                     QColor(StatusTextColour.R, StatusTextColour.G, StatusTextColour.B));
    window.setPalette(palette);
    // Needed so the widget paints the Window colour itself instead of relying on its parent.
    window.setAutoFillBackground(true);
    window.setFont(DialogFont(true));
}

} // namespace kalvera

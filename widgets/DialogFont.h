// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace kalvera {

// The dialogs' font: "MS Sans Serif" 8 point where it is installed, the platform's sans-serif
// at the same size where it is not. The size is set in pixels (8 point at 96 dpi, 11 pixels)
// so the text fits the dialogs' pixel layout whatever resolution the screen reports.
QFont DialogFont(bool bold = false);

} // namespace kalvera

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace kalvera {

// The main window's look: dark grey background, bold yellow text in the dialogs' font.
void ApplyWindowStyle(QWidget& window);

} // namespace kalvera

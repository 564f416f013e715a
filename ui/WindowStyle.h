#pragma once

class QWidget;

namespace kalvera {

// The main window's look: dark grey background, bold yellow text in the dialogs' font.
void ApplyWindowStyle(QWidget& window);

} // namespace kalvera

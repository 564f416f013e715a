// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/DialogLayouts.h"

#include <QDialog>

class QScreen;

namespace kalvera {

// A dialog with a fixed client size and border, a close box, the dialogs' font, and its place
// in the middle of the screen whenever it is shown. Esc closes it only where it has a Cancel
// button.
class FixedDialog : public QDialog {
    Q_OBJECT

public:
    FixedDialog(QWidget* parent, const DialogLayout& layout, bool escCancels);

protected:
public:
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool escCancels;
};

// Moves a window so its client area sits in the middle of the screen `anchor` is on.
void CentreOnScreen(QWidget& window, const QWidget& anchor);

} // namespace kalvera

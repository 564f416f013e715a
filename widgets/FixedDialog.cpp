// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedDialog.h"

#include "DialogFont.h"
#include "FocusRing.h"
#include "core/WindowLayout.h"

#include <QKeyEvent>
#include <QScreen>

namespace kalvera {

FixedDialog::FixedDialog(QWidget* parent, const DialogLayout& layout, bool escCancels)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      escCancels(escCancels) {
    setObjectName(QString::fromLatin1(layout.Name));
    setWindowTitle(QString::fromLatin1(layout.Caption));
    setFixedSize(layout.ClientWidth, layout.ClientHeight);
    setFont(DialogFont());
    new FocusRing(this);
}

void FixedDialog::setVisible(bool visible) {
    // Before showing: the first showing places the window where it is asked to be.
    if (visible)
        CentreOnScreen(*this, parentWidget() ? *parentWidget()->window() : *this);
    QDialog::setVisible(visible);
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && !escCancels) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CentreOnScreen(QWidget& window, const QWidget& anchor) {
    const QScreen* screen = anchor.screen();
    if (!screen)
        return;
    // The client area is centred: the frame's size is not known before the first showing.
    const QRect area = screen->geometry();
    const Point at = CentreOn({area.x(), area.y(), area.width(), area.height()}, window.width(),
                              window.height());
    window.setGeometry(at.X, at.Y, window.width(), window.height());
}

} // namespace kalvera

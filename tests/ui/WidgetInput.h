// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace kalvera {

// Shows a window and waits until it is the active one, so that focus moves reach its
// widgets as they would on a desktop.
inline bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    for (int i = 0; i < 200 && QApplication::activeWindow() != &window; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return QApplication::activeWindow() == &window;
}

// A key press and release delivered to the widget with the keyboard focus.
inline void PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {}) {
    QWidget* target = QApplication::focusWidget();
    if (!target) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Replaces the text of the focused edit as a player would: select all, then type or erase.
inline void TypeText(const QString& text) {
    PressKey(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        PressKey(Qt::Key_Backspace);
    }
    for (const QChar c : text) {
        PressKey(c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }
}

// A left click at a point of the widget.
inline void ClickAt(QWidget* widget, QPoint point) {
    const QPointF local(point);
    const QPointF global(widget->mapToGlobal(point));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

} // namespace kalvera

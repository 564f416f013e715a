// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PadMoves.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QWidget>

namespace kalvera {

namespace {

void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    // A button clicks when Space comes up.
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

void InMenu(QWidget* menu, PadMove move) {
    switch (move) {
    case PadMove::Previous:
        Key(menu, Qt::Key_Up);
        break;
    case PadMove::Next:
        Key(menu, Qt::Key_Down);
        break;
    case PadMove::Choose:
        Key(menu, Qt::Key_Return);
        break;
    case PadMove::Close:
        Key(menu, Qt::Key_Escape);
        break;
    case PadMove::Less:
    case PadMove::More:
    case PadMove::None:
        break;
    }
}

// The radio button `step` buttons on from `radio` in its group, chosen: Qt's own arrows pick
// the neighbour by its place on the screen, which in a group laid out downwards is no
// neighbour for Left and Right.
void StepRadio(QRadioButton* radio, int step) {
    const auto group =
        radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    const qsizetype at = group.indexOf(radio) + step;
    if (at < 0 || at >= group.size())
        return;
    group[at]->setFocus();
    group[at]->click();
}

void InDialog(QWidget* dialog, PadMove move) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != dialog)
        focus = dialog;
    const bool spin = qobject_cast<QAbstractSpinBox*>(focus) != nullptr;
    auto* radio = qobject_cast<QRadioButton*>(focus);
    if (radio && radio->parentWidget() && (move == PadMove::Less || move == PadMove::More)) {
        StepRadio(radio, move == PadMove::More ? 1 : -1);
        return;
    }
    switch (move) {
    case PadMove::Previous:
        Key(focus, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case PadMove::Next:
        Key(focus, Qt::Key_Tab);
        break;
    case PadMove::Choose:
        // Buttons, check boxes and radio buttons take Space; an edit box passes Enter on to
        // the dialog's default button.
        Key(focus, qobject_cast<QAbstractButton*>(focus) ? Qt::Key_Space : Qt::Key_Return);
        break;
    case PadMove::Close:
        // As the close box: Settings keeps its controls, the name dialog records nothing.
        dialog->close();
        break;
    case PadMove::Less:
        Key(focus, spin ? Qt::Key_Down : Qt::Key_Left);
        break;
    case PadMove::More:
        Key(focus, spin ? Qt::Key_Up : Qt::Key_Right);
        break;
    case PadMove::None:
        break;
    }
}

} // namespace

void CarryOut(PadMove move) {
    if (QWidget* menu = QApplication::activePopupWidget()) {
        InMenu(menu, move);
        return;
    }
    if (QWidget* dialog = QApplication::activeModalWidget())
        InDialog(dialog, move);
}

} // namespace kalvera

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/ControlNames.h"
#include "core/DialogLayouts.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace kalvera {

// The Qt dialogs made from the core's layouts, as the Windows dialogs and the page's are.

// A control's text from its layout, which holds Latin-1 text only.
inline QString ControlText(const Control& control) {
    return QString::fromLatin1(control.Text);
}

// Names `widget` after `control`, for the program and for assistive technology, and puts it
// at the control's place and size.
template <typename T> T* Place(T* widget, const Control& control) {
    widget->setObjectName(QString::fromLatin1(control.Name));
    if (const char* name = AccessibleNameOf(control.Name))
        widget->setAccessibleName(QString::fromUtf8(name));
    widget->setGeometry(control.Left, control.Top, control.Width, control.Height);
    return widget;
}

// The label `control`, at its place with its text's size. Its text is never read as markup: a
// label may show what a player typed.
QLabel* PlaceLabel(QWidget* parent, const Control& control);

} // namespace kalvera

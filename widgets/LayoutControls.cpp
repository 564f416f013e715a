// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayoutControls.h"

#include <QLabel>

namespace kalvera {

// Unlike Place, this uses only the control's position and sizes the label to its text with
// adjustSize, ignoring the layout's width and height.
QLabel* PlaceLabel(QWidget* parent, const Control& control) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(control.Name));
    label->setTextFormat(Qt::PlainText);
    label->setText(ControlText(control));
    label->move(control.Left, control.Top);
    label->adjustSize();
    return label;
}

} // namespace kalvera

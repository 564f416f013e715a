// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RadioGroup.h"

#include <QRadioButton>

namespace kalvera {

namespace {
constexpr int ItemLeft = 8;
constexpr int SideMargins = 10; // left and right together
} // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    for (int32_t i = 0; i < items.size(); ++i) {
        buttons.addButton(new QRadioButton(items[i], this), i);
    }
}

void RadioGroup::SetItemIndex(int32_t index) {
    if (QRadioButton* item = Item(index)) {
        item->setChecked(true);
    }
}

QRadioButton* RadioGroup::Item(int32_t index) const {
    return static_cast<QRadioButton*>(buttons.button(index));
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    Arrangebuttons();
}

void RadioGroup::Arrangebuttons() {
    const int32_t count = Count();
    if (count == 0) {
        return;
    }
    // One row per item, spread evenly over the room the style leaves below the caption; each
    // item is centred on its row at its own natural height.
    const QRect room = contentsRect();
    const int itemWidth = width() - SideMargins;
    for (int32_t i = 0; i < count; ++i) {
        QRadioButton* item = Item(i);
        const int itemHeight = item->sizeHint().height();
        const int centre = room.top() + room.height() * (2 * i + 1) / (2 * count);
        item->setGeometry(ItemLeft, centre - itemHeight / 2, itemWidth, itemHeight);
    }
}

} // namespace kalvera

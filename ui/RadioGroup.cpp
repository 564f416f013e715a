#include "RadioGroup.h"

#include <QRadioButton>

namespace kalvera {

namespace {
constexpr int ItemLeft = 8;
constexpr int SideMargins = 10; // left and right together
constexpr int BottomMargin = 5;
} // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    for (int32_t i = 0; i < items.size(); ++i) {
        Buttons.addButton(new QRadioButton(items[i], this), i);
    }
}

void RadioGroup::SetItemIndex(int32_t index) {
    if (QRadioButton* item = Item(index)) {
        item->setChecked(true);
    }
}

QRadioButton* RadioGroup::Item(int32_t index) const {
    return static_cast<QRadioButton*>(Buttons.button(index));
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void RadioGroup::ArrangeButtons() {
    const int32_t count = Count();
    if (count == 0) {
        return;
    }
    // The caption takes one text line at the top; the rest is divided into equal rows, the
    // odd pixels split above and below them.
    const int captionHeight = fontMetrics().height();
    const int room = height() - captionHeight - BottomMargin;
    const int rowHeight = room / count;
    const int top = captionHeight + 1 + (room % count) / 2;
    const int itemWidth = width() - SideMargins;
    for (int32_t i = 0; i < count; ++i) {
        Item(i)->setGeometry(ItemLeft, top + i * rowHeight, itemWidth, rowHeight);
    }
}

} // namespace kalvera

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

#include <cstdint>

class QRadioButton;

namespace kalvera {

// A captioned frame of radio items, one column, one item selected; the selection is read and
// set by the item's index.
class RadioGroup final : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    // Index of the selected item, -1 while none is.
    int32_t ItemIndex() const { return buttons.checkedId(); }
    void SetItemIndex(int32_t index);

    int32_t Count() const { return static_cast<int32_t>(buttons.buttons().size()); }
    QRadioButton* Item(int32_t index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shares the room below the caption evenly among the items.
    void Arrangebuttons();

    QButtonGroup buttons;
};

} // namespace kalvera

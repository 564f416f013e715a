// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/SpinEdit.h"

#include <QAbstractSpinBox>

#include <cstdint>
#include <string>

namespace kalvera {

// An integer held as free text, with up and down buttons that step it by one within its
// range. Any text may be typed; the value rules are the core's: text that is not an integer
// reads as the minimum, and only when the control loses the focus is a value outside the range
// moved to the nearer bound, so the player can pass through such values while typing.
class SpinEdit final : public QAbstractSpinBox {
    Q_OBJECT
    // What Qt's accessibility reads as a spin button's value and range.
    Q_PROPERTY(int value READ Value)
    Q_PROPERTY(int minimum READ Minimum CONSTANT)
    Q_PROPERTY(int maximum READ Maximum CONSTANT)

public:
    explicit SpinEdit(const SettingRange& range, QWidget* parent = nullptr);

    int32_t Value() const;
    int32_t Minimum() const { return range.Minimum; }
    int32_t Maximum() const { return range.Maximum; }
    std::string Text() const;
    void SetText(const std::string& text);
    // Moves an integer outside the range to the nearer bound; other text stays as it is.
    void CheckValue();

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    SettingRange range;
};

} // namespace kalvera

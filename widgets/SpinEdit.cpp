// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpinEdit.h"

#include <QLineEdit>

namespace kalvera {

SpinEdit::SpinEdit(const SettingRange& range, QWidget* parent)
    : QAbstractSpinBox(parent), range(range) {
    // The range's default is shown as text, so it is read back through the same core rules as
    // anything typed.
    SetText(std::to_string(range.Default));
}

int32_t SpinEdit::Value() const {
    return SpinEditValue(Text(), range);
}

std::string SpinEdit::Text() const {
    return text().toStdString();
}

void SpinEdit::SetText(const std::string& text) {
    lineEdit()->setText(QString::fromStdString(text));
}

// The line edit is only rewritten when the core's check changed the text; text that already passes
// is left untouched.
void SpinEdit::CheckValue() {
    const std::string checked = SpinEditCheck(Text(), range);
    if (checked != Text())
        SetText(checked);
}

void SpinEdit::stepBy(int steps) {
    SetText(SpinEditStep(Text(), range, steps));
    selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    // Text that is not an integer reads as the minimum, so then only the up button is enabled.
    const int32_t value = Value();
    StepEnabled enabled = StepNone;
    if (value < range.Maximum)
        enabled |= StepUpEnabled;
    if (value > range.Minimum)
        enabled |= StepDownEnabled;
    return enabled;
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    CheckValue();
    QAbstractSpinBox::focusOutEvent(event);
}

} // namespace kalvera

/*
 * A whole-number box whose text can be typed freely, read back by parsing, and rewritten whenever
 * it is set. Up and down buttons step it by one inside [Minimum, Maximum]. A value outside the
 * range is pulled back to the nearer bound only by SetValue, by stepping or on losing focus. Every
 * clamp needs Minimum to be no greater than Maximum, which std::clamp requires.
 */
#include "SpinEdit.h"

#include <QLineEdit>

#include <algorithm>

namespace kalvera {

SpinEdit::SpinEdit(int32_t minValue, int32_t maxValue, int32_t value, QWidget* parent)
    : QAbstractSpinBox(parent), Minimum(minValue), Maximum(maxValue) {
    SetValue(value);
}

int32_t SpinEdit::Value() const {
    bool ok = false;
    // Text that is not an integer reads as Minimum, so with a range of 1 to 10 the text "abc"
    // reads as 1: down is disabled, and one step up writes "2".
    const int32_t value = text().toInt(&ok);
    return ok ? value : Minimum;
}

void SpinEdit::SetValue(int32_t value) {
    lineEdit()->setText(QString::number(std::clamp(value, Minimum, Maximum)));
}

void SpinEdit::CheckValue() {
    const int32_t value = Value();
    // Text that is not an integer reads as Minimum, which is in range, so it stays as typed.
    if (value != std::clamp(value, Minimum, Maximum)) {
        SetValue(value);
    }
}

void SpinEdit::stepBy(int steps) {
    // Widened so that stepping from the ends of the integer range cannot overflow.
    const int64_t value = static_cast<int64_t>(Value()) + steps;
    SetValue(static_cast<int32_t>(std::clamp<int64_t>(value, Minimum, Maximum)));
    // Selecting the new text lets the next key typed replace it.
    selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    const int32_t value = Value();
    StepEnabled enabled = StepNone;
    if (value < Maximum) {
        enabled |= StepUpEnabled;
    }
    if (value > Minimum) {
        enabled |= StepDownEnabled;
    }
    return enabled;
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    // Checked before the base handler so the text is settled before focus leaves.
    CheckValue();
    QAbstractSpinBox::focusOutEvent(event);
}

} // namespace kalvera

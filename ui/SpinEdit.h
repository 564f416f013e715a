#pragma once

#include <QAbstractSpinBox>

#include <cstdint>

namespace kalvera {

// An integer held as free text, with up and down buttons that step it by one within its
// range. Any text may be typed; reading parses it, and text that is not an integer reads as
// the minimum. Only when the control loses the focus is a value outside the range moved to
// the nearer bound, so the player can pass through such values while typing.
class SpinEdit final : public QAbstractSpinBox {
    Q_OBJECT

public:
    SpinEdit(int32_t minValue, int32_t maxValue, int32_t value, QWidget* parent = nullptr);

    int32_t MinValue() const { return Minimum; }
    int32_t MaxValue() const { return Maximum; }

    // The text as an integer; the minimum where it is not one.
    int32_t Value() const;
    // Writes the value, moved into the range, as the text.
    void SetValue(int32_t value);
    // Moves an integer outside the range to the nearer bound; other text stays as it is.
    void CheckValue();

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int32_t Minimum;
    int32_t Maximum;
};

} // namespace kalvera

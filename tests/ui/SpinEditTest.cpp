// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/SpinEdit.h"
#include "WidgetInput.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace kalvera {
namespace {

// A spin edit of range 5 .. 1000 and a second control to take the focus from it.
class SpinEditTest : public testing::Test {
protected:
    // Lays the spin edit and the other control out in the window, then waits for the window to
    // become active, because without that the focus moves the tests rely on do not reach either
    // widget.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        ASSERT_TRUE(ShowActive(window));
    }

    // Puts the focus into the spin edit and types the text over its content.
    void TypeIntoEdit(const char* text) {
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
        // TypeText selects all before typing, so each case replaces whatever the previous case
        // left in the same spin edit.
        TypeText(text);
    }

    QWidget window;
    SpinEdit* edit = new SpinEdit(SettingNamed("pieces").Range, &window);
    QLineEdit* other = new QLineEdit(&window);
};

// While typing, Value() follows any text that reads as a 32-bit integer, even out of range;
// leaving the edit rewrites such text to the nearer bound (2000 becomes "1000", -7 becomes "5"),
// while text that is no integer stays as typed and reads as 5.
TEST_F(SpinEditTest, ReadsTheTextAndBoundsItWhenTheFocusLeaves) {
    struct Case {
        const char* typed;
        int32_t whileTyping;
        const char* textAfterLeaving;
        int32_t afterLeaving;
    };
    constexpr Case cases[] = {
        {"3", 3, "5", 5},
        {"2000", 2000, "1000", 1000},
        {"-7", -7, "5", 5},
        {"5", 5, "5", 5},
        {"1000", 1000, "1000", 1000},
        {"", 5, "", 5},
        {"abc", 5, "abc", 5},
        {"12x", 5, "12x", 5},
        {"99999999999", 5, "99999999999", 5}, // beyond 32 bits: not an integer
    };
    for (const Case& c : cases) {
        // All cases share one edit and one test, so the trace names the case a failure belongs to.
        SCOPED_TRACE(c.typed);
        TypeIntoEdit(c.typed);
        EXPECT_EQ(edit->text().toStdString(), c.typed);
        EXPECT_EQ(edit->Value(), c.whileTyping);
        // Moving the focus away is what makes the edit bound its text.
        other->setFocus();
        EXPECT_EQ(edit->text().toStdString(), c.textAfterLeaving);
        EXPECT_EQ(edit->Value(), c.afterLeaving);
    }
}

// A step starts from the bounded value: "3" steps up to 5, not 4, "2000" steps down to 1000, and
// "abc" steps up from 5 to 6; at a bound a step away from the range leaves the text unchanged.
TEST_F(SpinEditTest, StepsByOneWithinTheRange) {
    enum class How { UpKey, DownKey, UpButton, DownButton };
    struct Case {
        const char* start;
        How how;
        const char* expected;
    };
    constexpr Case cases[] = {
        {"100", How::UpKey, "101"},     {"100", How::DownKey, "99"},
        {"100", How::UpButton, "101"},  {"100", How::DownButton, "99"},
        {"1000", How::UpKey, "1000"},   {"5", How::DownButton, "5"},
        {"abc", How::UpKey, "6"},       {"3", How::UpButton, "5"},
        {"2000", How::DownKey, "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << static_cast<int>(c.how));
        TypeIntoEdit(c.start);
        // The arrow buttons sit at the right end, the up button above the down button.
        const QPoint upButton(edit->width() - 5, 4);
        const QPoint downButton(edit->width() - 5, edit->height() - 4);
        switch (c.how) {
        case How::UpKey:
            PressKey(Qt::Key_Up);
            break;
        case How::DownKey:
            PressKey(Qt::Key_Down);
            break;
        case How::UpButton:
            ClickAt(edit, upButton);
            break;
        case How::DownButton:
            ClickAt(edit, downButton);
            break;
        }
        EXPECT_EQ(edit->text().toStdString(), c.expected);
    }
}

} // namespace
} // namespace kalvera

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SetsDialog.h"
#include "WidgetInput.h"
#include "tests/core/ShownSettings.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvera {
namespace {

// Exercises the settings dialog by finding its controls by object name, reading what they show,
// and driving them with focus, Tab, typing and clicks. Every control is looked up among the
// dialog's direct children only, so a radio item is reached through its group and never by name.
// ControlName maps the focused widget back to that name, and Caption reads whichever text a widget
// kind shows. Read runs the dialog's values through SetsState, so a test sees the settings the
// rules keep rather than the raw control contents.
template <typename T = QWidget> T* Control(const SetsDialog& dialog, const char* name) {
    return dialog.findChild<T*>(name, Qt::FindDirectChildrenOnly);
}

// The control a focused widget belongs to: a radio item stands for its group.
std::string ControlName(const QWidget* widget) {
    if (widget && qobject_cast<const QRadioButton*>(widget)) {
        widget = widget->parentWidget();
    }
    return widget ? widget->objectName().toStdString() : "(none)";
}

// The casts are tried in this order, and a widget of any other kind yields an empty string, so a
// case expecting a caption from it fails rather than crashes.
std::string Caption(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text().toStdString();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text().toStdString();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        return group->title().toStdString();
    }
    if (const auto* edit = qobject_cast<const SpinEdit*>(widget)) {
        return edit->text().toStdString();
    }
    return {};
}

// Whether a check box's or radio item's caption fits beside its indicator, uncut.
bool CaptionFits(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    // The option is filled as the style would fill it to paint this button, so the contents rect
    // is the space left beside the indicator at the current font and style.
    const QRect contents = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    return button->fontMetrics().horizontalAdvance(button->text()) <= contents.width();
}

// What the rules read once the dialog closed with what its controls hold.
GameSettings Read(const SetsDialog& dialog) {
    // Closing a fresh SetsState with the values is what applies the rules, for example the bounds
    // that turn a typed 2000 pieces into 1000.
    SetsState state;
    state.Close(dialog.Values());
    return state.Settings();
}

TEST(SetsDialogTest, StartsWithTheDefaults) {
    const SetsDialog dialog;
    const GameSettings settings = Read(dialog);
    EXPECT_EQ(settings.Method(), 0);
    EXPECT_TRUE(settings.Growth());
    EXPECT_EQ(settings.lvls(), 10);
    EXPECT_TRUE(settings.nextlevel());
    EXPECT_EQ(settings.pieces(), 100);
    EXPECT_EQ(settings.stb(), 0);
}

TEST(SetsDialogTest, ControlsSitWhereTheLayoutPutsThem) {
    SetsDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Settings");
    // Equal minimum and maximum sizes mean the player cannot resize the dialog.
    EXPECT_EQ(dialog.size(), QSize(305, 152));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());

    struct Case {
        const char* name;
        QRect geometry; // a label's width and height are left to its text: 0 here
        const char* caption;
    };
    const Case cases[] = {
        {"Method", {8, 8, 97, 49}, "Method"},
        {"stb", {112, 8, 185, 49}, "Statusbar"},
        {"Growth", {8, 64, 57, 17}, "Growth"},
        {"Label1", {16, 84, 0, 0}, "Every"},
        {"lvls", {48, 80, 57, 22}, "10"},
        {"Label2", {112, 84, 0, 0}, "levels"},
        {"nextlevel", {8, 104, 73, 17}, "Next level"},
        {"Label4", {16, 124, 0, 0}, "Every"},
        {"pieces", {48, 120, 57, 22}, "100"},
        {"Label3", {112, 124, 0, 0}, "pieces"},
        {"Button1", {264, 120, 33, 25}, "Ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QWidget* control = Control(dialog, c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->pos(), c.geometry.topLeft());
        // A label's zero width and height make the rect empty, so only its position and text are
        // checked.
        if (!c.geometry.isEmpty()) {
            EXPECT_EQ(control->size(), c.geometry.size());
        }
        EXPECT_EQ(Caption(control), c.caption);
    }

    struct Group {
        const char* name;
        const char* items[2];
    };
    const Group groups[] = {
        {"Method", {"Traditional", "Rectangles"}},
        {"stb", {"\"Status: Lines: Width:\"", "\"[score,level,lines,width,pieces]\""}},
    };
    for (const Group& g : groups) {
        SCOPED_TRACE(g.name);
        const RadioGroup* group = Control<RadioGroup>(dialog, g.name);
        ASSERT_NE(group, nullptr);
        // Both groups hold exactly two items, which the inner loop over indices 0 and 1 relies on.
        ASSERT_EQ(group->Count(), 2);
        for (int32_t i = 0; i < 2; ++i) {
            EXPECT_EQ(Caption(group->Item(i)), g.items[i]);
            EXPECT_TRUE(CaptionFits(group->Item(i)));
        }
    }
    for (const char* name : {"Growth", "nextlevel"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(CaptionFits(Control<QAbstractButton>(dialog, name)));
    }
}

TEST(SetsDialogTest, TabVisitsTheControlsInOrder) {
    SetsDialog dialog;
    ASSERT_TRUE(ShowActive(dialog));
    // Focus starts on Ok, and the last Tab wraps from stb back to Ok, so the loop proves the order
    // is a closed cycle.
    EXPECT_EQ(ControlName(QApplication::focusWidget()), "Button1");
    for (const char* next : {"Method", "Growth", "lvls", "nextlevel", "pieces", "stb", "Button1"}) {
        PressKey(Qt::Key_Tab);
        EXPECT_EQ(ControlName(QApplication::focusWidget()), next);
    }
}

// Built and loaded from the core's list: each control it describes, of its kind, showing the
// value the list hands over, and Tab visits them in the list's order.
TEST(SetsDialogTest, ShowsTheCoresListInItsTabOrder) {
    SetsControls controls = ShownSettings();
    SetsDialog dialog;
    dialog.Load(controls);
    ASSERT_TRUE(ShowActive(dialog));

    std::vector<std::string> order;
    for (const SetsControl& c : controls) {
        // Each entry of the core's list points at its layout, which gives the name, the kind and
        // the items the widget must match.
        const kalvera::Control& layout = *c.Layout;
        SCOPED_TRACE(layout.Name);
        const QWidget* widget = Control(dialog, layout.Name);
        ASSERT_NE(widget, nullptr);
        switch (layout.Kind) {
        case ControlKind::RadioGroup: {
            const auto* group = qobject_cast<const RadioGroup*>(widget);
            ASSERT_NE(group, nullptr);
            ASSERT_EQ(group->Count(), static_cast<int32_t>(layout.Items.size()));
            // Only the second item's caption is compared against the list.
            EXPECT_EQ(Caption(group->Item(1)), layout.Items[1]);
            EXPECT_EQ(group->ItemIndex(), c.Value.Choice);
            break;
        }
        case ControlKind::CheckBox:
            ASSERT_NE(qobject_cast<const QCheckBox*>(widget), nullptr);
            EXPECT_EQ(qobject_cast<const QCheckBox*>(widget)->isChecked(), c.Value.Choice != 0);
            break;
        case ControlKind::SpinEdit:
            EXPECT_EQ(Caption(widget), c.Value.Text);
            break;
        default:
            EXPECT_EQ(Caption(widget), layout.Text);
            break;
        }
        // Labels take no focus, so they are left out of the order Tab must follow.
        if (layout.Kind != ControlKind::Label)
            order.push_back(layout.Name);
    }
    EXPECT_EQ(order, settingsTabOrder);
    // After one Tab per focusable control the focus must be back on the first one, checked below.
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(ControlName(QApplication::focusWidget()), order[i]);
        PressKey(Qt::Key_Tab);
    }
    EXPECT_EQ(ControlName(QApplication::focusWidget()), order[0]);
    // Tabbing through the controls must not change any value loaded from the list.
    std::vector<SetsValue> back = ValuesOf(controls);
    EXPECT_EQ(dialog.Values(), back);
}

TEST(SetsDialogTest, ReadsTheControlsLive) {
    SetsDialog dialog;
    ASSERT_TRUE(ShowActive(dialog));
    Control<RadioGroup>(dialog, "Method")->Item(1)->click();
    Control<QCheckBox>(dialog, "Growth")->click();
    Control<QCheckBox>(dialog, "nextlevel")->click();
    Control<RadioGroup>(dialog, "stb")->Item(1)->click();
    Control(dialog, "pieces")->setFocus();
    // Non-digit text typed into the pieces edit must still leave a number the rules accept: 5
    // here, as checked below.
    TypeText("x");
    Control(dialog, "lvls")->setFocus();
    TypeText("25");

    const GameSettings settings = Read(dialog);
    EXPECT_EQ(settings.Method(), 1);
    EXPECT_FALSE(settings.Growth());
    EXPECT_EQ(settings.lvls(), 25);
    EXPECT_FALSE(settings.nextlevel());
    EXPECT_EQ(settings.pieces(), 5);
    EXPECT_EQ(settings.stb(), 1);
}

// However the dialog is closed, the controls keep what the player left in them, and a value
// typed outside its range is bounded, also in the control that held the focus at the end.
TEST(SetsDialogTest, ClosingKeepsTheControls) {
    enum class How { OkButton, EnterKey, CloseBox };
    struct Case {
        const char* name;
        How how;
        int result;
    };
    constexpr Case cases[] = {
        {"Ok", How::OkButton, QDialog::Accepted},
        {"Enter in an edit", How::EnterKey, QDialog::Accepted},
        {"close box", How::CloseBox, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetsDialog dialog;
        // The zero-delay timer runs this body only once exec has started the dialog's own event
        // loop, so the clicks and keys reach a modal dialog; an assertion failing in here returns
        // from the lambda only.
        QTimer::singleShot(0, &dialog, [&] {
            ASSERT_TRUE(ShowActive(dialog));
            Control<RadioGroup>(dialog, "Method")->Item(1)->click();
            Control(dialog, "pieces")->setFocus();
            TypeText("2000");
            Control(dialog, "lvls")->setFocus();
            TypeText("3");
            switch (c.how) {
            case How::OkButton:
                Control<QAbstractButton>(dialog, "Button1")->click();
                break;
            case How::EnterKey:
                PressKey(Qt::Key_Return);
                break;
            case How::CloseBox:
                dialog.close();
                break;
            }
        });
        // Ok and Enter accept the dialog while the close box rejects it, yet the checks below
        // expect the same kept values in all three cases.
        EXPECT_EQ(dialog.exec(), c.result);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(Read(dialog).Method(), 1);
        // Typed 2000 pieces are bounded to 1000 and typed 3 levels to 5; lvls still held the focus
        // when the dialog closed, and its shown text is bounded as well.
        EXPECT_EQ(Read(dialog).pieces(), 1000);
        EXPECT_EQ(Read(dialog).lvls(), 5);
        EXPECT_EQ(Caption(Control(dialog, "lvls")), "5");
        EXPECT_EQ(Caption(Control(dialog, "pieces")), "1000");
    }
}

// No Cancel button: Esc leaves the dialog up.
TEST(SetsDialogTest, EscDoesNotClose) {
    SetsDialog dialog;
    ASSERT_TRUE(ShowActive(dialog));
    Control(dialog, "lvls")->setFocus();
    // Focus sits in an edit, so this checks that Esc is neither taken by the edit nor treated as a
    // dialog reject.
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(SetsDialogTest, ShowsCentredOnTheScreen) {
    QWidget owner;
    // The owner is small and at the screen's corner, so a dialog centred on its owner would fail
    // the screen-centre check.
    owner.setGeometry(0, 0, 100, 100);
    owner.show();
    SetsDialog dialog(&owner);
    const QPoint centre = owner.screen()->geometry().center();
    // Moving the dialog to the corner between the two showings proves it is centred again on every
    // show, not only the first.
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        dialog.show();
        EXPECT_EQ(dialog.geometry().center(), centre);
        dialog.hide();
        dialog.move(0, 0);
    }
}

} // namespace
} // namespace kalvera

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/DialogLayouts.h"
#include "ui/SethsDialog.h"
#include "ui/SetsDialog.h"
#include "ui/ViewhsDialog.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kalvera {
namespace {

// Whether a widget is the Qt control a layout's kind stands for.
bool IsOfKind(const QWidget& widget, ControlKind kind) {
    const auto* button = qobject_cast<const QPushButton*>(&widget);
    switch (kind) {
    case ControlKind::Label:
        return qobject_cast<const QLabel*>(&widget);
    case ControlKind::Button:
    case ControlKind::CancelButton:
        return button && !button->isDefault();
    case ControlKind::DefaultButton:
        return button && button->isDefault();
    case ControlKind::RadioGroup:
        return qobject_cast<const RadioGroup*>(&widget);
    case ControlKind::CheckBox:
        return qobject_cast<const QCheckBox*>(&widget);
    case ControlKind::SpinEdit:
        return qobject_cast<const SpinEdit*>(&widget);
    case ControlKind::EditBox:
        return qobject_cast<const QLineEdit*>(&widget);
    case ControlKind::ListView:
        return qobject_cast<const QAbstractItemView*>(&widget);
    }
    return false;
}

// The text a control shows as its caption: a group's title, a label's or a button's text.
QString CaptionOf(const QWidget& widget) {
    const QVariant title = widget.property("title");
    return title.isValid() ? title.toString() : widget.property("text").toString();
}

// The controls Tab visits in turn, each once: a radio item or the edit inside a spin box
// stands for the dialog's control it belongs to.
std::vector<std::string> TabOrder(QWidget& dialog) {
    std::vector<std::string> names;
    for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        QWidget* control = w;
        while (control->parentWidget() != &dialog)
            control = control->parentWidget();
        const std::string name = control->objectName().toStdString();
        if (names.empty() || names.back() != name)
            names.push_back(name);
    }
    return names;
}

struct Dialog {
    const DialogLayout& layout;
    std::span<const Control> controls;
    std::function<std::unique_ptr<QWidget>()> make;
};

// The Qt dialogs agree with the layouts the Windows dialogs and the page are built from.
TEST(DialogLayouts, QtDialogsAreBuiltAsTheLayoutsSay) {
    const Dialog dialogs[] = {
        {setsDialog, setsControls, [] { return std::make_unique<SetsDialog>(); }},
        {sethsDialog, sethsControls, [] { return std::make_unique<SethsDialog>(); }},
        {viewhsDialog, viewhsControls, [] { return std::make_unique<ViewhsDialog>(); }},
    };
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.layout.Name);
        const std::unique_ptr<QWidget> dialog = d.make();
        dialog->show();
        EXPECT_EQ(dialog->objectName(), d.layout.Name);
        EXPECT_EQ(dialog->windowTitle(), d.layout.Caption);
        EXPECT_EQ(dialog->size(), QSize(d.layout.ClientWidth, d.layout.ClientHeight));
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());

        std::vector<std::string> focusable;
        for (const Control& c : d.controls) {
            SCOPED_TRACE(c.Name);
            const auto* widget = dialog->findChild<QWidget*>(QString::fromLatin1(c.Name),
                                                             Qt::FindDirectChildrenOnly);
            ASSERT_NE(widget, nullptr);
            EXPECT_TRUE(IsOfKind(*widget, c.Kind));
            EXPECT_EQ(widget->pos(), QPoint(c.Left, c.Top));
            if (c.Kind != ControlKind::Label) {
                EXPECT_EQ(widget->size(), QSize(c.Width, c.Height));
            }
            if (*c.Text) {
                EXPECT_EQ(CaptionOf(*widget), c.Text);
            }
            EXPECT_TRUE(dialog->rect().contains(widget->geometry()));
            if (c.Kind != ControlKind::Label)
                focusable.push_back(c.Name);
        }
        EXPECT_EQ(TabOrder(*dialog), focusable);
    }
}

} // namespace
} // namespace kalvera

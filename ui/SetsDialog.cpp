// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetsDialog.h"

#include "widgets/LayoutControls.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace kalvera {

namespace {

// Builds the widget for one control kind, placed by its layout entry. Kinds this dialog lacks give
// nullptr, and the constructor still stores that nullptr, so index i of widgets always names
// control i of the list.
QWidget* Make(const SetsControl& c, QDialog* dialog) {
    const Control& layout = *c.Layout;
    switch (layout.Kind) {
    case ControlKind::DefaultButton: {
        auto* button = new QPushButton(ControlText(layout), dialog);
        button->setDefault(true);
        // Being the default button, Enter also accepts the dialog.
        QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
        return Place(button, layout);
    }
    case ControlKind::RadioGroup: {
        QStringList items;
        // Radio items are read as Latin-1 text.
        for (const char* text : layout.Items)
            items << QString::fromLatin1(text);
        return Place(new RadioGroup(ControlText(layout), items, dialog), layout);
    }
    case ControlKind::CheckBox:
        return Place(new QCheckBox(ControlText(layout), dialog), layout);
    case ControlKind::SpinEdit:
        return Place(new SpinEdit(c.Range, dialog), layout);
    case ControlKind::Label:
        return PlaceLabel(dialog, layout);
    case ControlKind::Button:
    case ControlKind::CancelButton:
    case ControlKind::EditBox:
    case ControlKind::ListView:
        break; // none in this dialog
    }
    return nullptr;
}

} // namespace

SetsDialog::SetsDialog(QWidget* parent) : FixedDialog(parent, setsDialog, false) {
    // Made in tab order, which makes it the focus chain.
    const SetsControls controls = SetsState().Controls();
    // The widgets are made in list order, which keeps widgets and controls aligned by index for
    // Load and Values.
    for (const SetsControl& c : controls)
        widgets.push_back(Make(c, this));
    Load(controls);
}

void SetsDialog::Load(const SetsControls& controls) {
    // Stopping at the shorter of the two lists means a list longer or shorter than the one built
    // from leaves the extra entries or widgets untouched.
    for (std::size_t i = 0; i < controls.size() && i < widgets.size(); ++i) {
        const SetsValue& v = controls[i].Value;
        // The widget's type picks the field: a radio index or a check's 0 or 1 from Choice, a spin
        // edit's text from Text. Labels and null entries match no cast and are skipped.
        if (auto* group = qobject_cast<RadioGroup*>(widgets[i]))
            group->SetItemIndex(v.Choice);
        else if (auto* check = qobject_cast<QCheckBox*>(widgets[i]))
            check->setChecked(v.Choice != 0);
        else if (auto* spin = qobject_cast<SpinEdit*>(widgets[i]))
            spin->SetText(v.Text);
    }
}

std::vector<SetsValue> SetsDialog::Values() const {
    // There is one value per widget, so a label's or null entry's value stays default-constructed,
    // yet index i still names control i.
    std::vector<SetsValue> values(widgets.size());
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (const auto* group = qobject_cast<const RadioGroup*>(widgets[i]))
            values[i].Choice = group->ItemIndex();
        else if (const auto* check = qobject_cast<const QCheckBox*>(widgets[i]))
            values[i].Choice = check->isChecked() ? 1 : 0;
        else if (const auto* spin = qobject_cast<const SpinEdit*>(widgets[i]))
            values[i].Text = spin->Text();
    }
    return values;
}

} // namespace kalvera

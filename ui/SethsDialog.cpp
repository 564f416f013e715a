// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SethsDialog.h"

#include "widgets/LayoutControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kalvera {
namespace {

constexpr const Control& txtControl = ControlNamed(sethsControls, "txt");

QPushButton* Button(QWidget* parent, const Control& control) {
    return Place(new QPushButton(ControlText(control), parent), control);
}

} // namespace

SethsDialog::SethsDialog(QWidget* parent) : FixedDialog(parent, sethsDialog, true) {
    QLabel* prompt = PlaceLabel(this, ControlNamed(sethsControls, "Label1"));
    sl = PlaceLabel(this, ControlNamed(sethsControls, "sl"));
    // Wide enough for any score without resizing when its text changes: the name box's width.
    sl->resize(txtControl.Width, sl->fontMetrics().height());

    txt = Place(new QLineEdit(this), txtControl);
    prompt->setBuddy(txt);

    QPushButton* ok = Button(this, ControlNamed(sethsControls, "Button1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Esc and the close box reject the dialog as this button does.
    connect(Button(this, ControlNamed(sethsControls, "Button2")), &QPushButton::clicked, this,
            &QDialog::reject);
}

bool SethsDialog::Ask(int32_t score, QString& name) {
    sl->setText(QString::number(score));
    txt->setText(name);
    const bool ok = exec() == QDialog::Accepted;
    name = txt->text();
    return ok;
}

void SethsDialog::showEvent(QShowEvent* event) {
    FixedDialog::showEvent(event);
    // The last name stays; selected, so typing a new one replaces it.
    txt->setFocus();
    txt->selectAll();
}

} // namespace kalvera

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kalvera3.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kalvera {
namespace {

// Names come from players: labels never read their text as markup.
QLabel* PlainLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->move(at);
    label->adjustSize();
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text, QRect at) {
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(at);
    return button;
}

} // namespace

Tseths::Tseths(QWidget* parent) : FixedDialog(parent, sethsDialog, true) {
    PlainLabel(this, "Label1", QStringLiteral("You set a new high score, enter your name:"),
               {8, 8});
    sl = PlainLabel(this, "sl", QString(), {8, 24});
    // Wide enough for any score without resizing when its text changes.
    sl->resize(257, sl->fontMetrics().height());

    txt = new QLineEdit(this);
    txt->setObjectName(QStringLiteral("txt"));
    txt->setGeometry(8, 40, 257, 21);

    QPushButton* ok = Button(this, "Button1", "Ok", {160, 64, 49, 25});
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Esc and the close box reject the dialog as this button does.
    connect(Button(this, "Button2", "Cancel", {216, 64, 49, 25}), &QPushButton::clicked, this,
            &QDialog::reject);
}

bool Tseths::Ask(int32_t score, QString& name) {
    sl->setText(QString::number(score));
    txt->setText(name);
    const bool ok = exec() == QDialog::Accepted;
    name = txt->text();
    return ok;
}

void Tseths::showEvent(QShowEvent* event) {
    FixedDialog::showEvent(event);
    // The last name stays; selected, so typing a new one replaces it.
    txt->setFocus();
    txt->selectAll();
}

} // namespace kalvera

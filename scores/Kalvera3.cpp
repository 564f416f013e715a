#include "Kalvera3.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kalvera {
namespace {

// Names come from players: labels never read their text as markup.
QLabel* PlainLabel(QWidget* parent, const QString& text, QPoint at) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

Tseths::Tseths(QWidget* parent)
    : FixedDialog(parent, QStringLiteral("New high score!"), {274, 99}) {
    setObjectName(QStringLiteral("seths"));
    Label1 = PlainLabel(this, QStringLiteral("You set a new high score, enter your name:"), {8, 8});
    Label1->setObjectName(QStringLiteral("Label1"));

    sl = PlainLabel(this, QString(), {8, 24});
    sl->setObjectName(QStringLiteral("sl"));
    // Wide enough for any score without resizing when its text changes.
    sl->resize(257, sl->fontMetrics().height());

    txt = new QLineEdit(this);
    txt->setObjectName(QStringLiteral("txt"));
    txt->setGeometry(8, 40, 257, 21);

    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(160, 64, 49, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    // Esc and the close box reject the dialog as this button does.
    Button2 = new QPushButton(QStringLiteral("Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(216, 64, 49, 25);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void Tseths::showEvent(QShowEvent* event) {
    FixedDialog::showEvent(event);
    // The last name stays; selected, so typing a new one replaces it.
    txt->setFocus();
    txt->selectAll();
}

} // namespace kalvera

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameView.h"

#include "core/GameWords.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace kalvera {

namespace {

// The status panel, a label, as the status bar a screen reader's command reads: its text as
// its name, as a label's.
class StatusAccessible final : public QAccessibleWidget {
public:
    explicit StatusAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// A plain QWidget reads as a client area; these take the roles that say what they are.
QAccessibleInterface* RoleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* label = qobject_cast<QLabel*>(widget);
        label && label->objectName() == QLatin1String("stb"))
        return new StatusAccessible(label);
    if (className == QLatin1String(GameView::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

void InstallRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(RoleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

GameView::GameView(QWidget* parent) : QWidget(parent) {
    InstallRoles();
    setObjectName("view");
    setAccessibleName(QString::fromLatin1(ViewName));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    InstallRoles();
    setObjectName("said");
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
}

void Announcer::Say(const QString& text) {
    // Hidden and shown again, so the same words twice are heard twice.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace kalvera

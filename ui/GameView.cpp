// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameView.h"

#include "core/GameWords.h"

#include <QAccessibleWidget>

namespace kalvera {

namespace {

// A plain QWidget reads as a client area; these two take the roles that say what they are.
QAccessibleInterface* RoleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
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

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Activation.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kalvera {
namespace {

// The focus returns once the compositor has seen the closed dialog go, and a frame takes
// one refresh of the screen: both come long before these limits unless the window is hidden
// or the machine is very busy; the waits end as soon as they come.
constexpr int FocusReturnLimit = 2000; // ms
constexpr int FrameLimit = 2000;       // ms

// Ends a local event loop when its window is given the next frame.
class FrameWatch final : public QObject {
public:
    explicit FrameWatch(QEventLoop& loop) : loop(loop) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest)
            loop.quit();
        return false;
    }

private:
    QEventLoop& loop;
};

} // namespace

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void SettleActivation(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (!OnWayland() || !handle)
        return;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Qt asks for the activation when the focus object moves back into `window`, which can come
    // a while after the window itself is active again; a frame requested before that would
    // come back before the request and prove nothing.
    const auto focusBack = [&window, handle] {
        if (!window.isActiveWindow())
            return false;
        QObject* focus = QGuiApplication::focusObject();
        const auto* widget = qobject_cast<QWidget*>(focus);
        return focus == handle || (widget && widget->window() == &window);
    };
    if (!focusBack()) {
        const auto check = [&] {
            if (focusBack())
                loop.quit();
        };
        const QMetaObject::Connection windowChange =
            QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &loop, check);
        const QMetaObject::Connection objectChange =
            QObject::connect(qApp, &QGuiApplication::focusObjectChanged, &loop, check);
        limit.start(FocusReturnLimit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        QObject::disconnect(windowChange);
        QObject::disconnect(objectChange);
    }
    // Qt has asked for its token by now. A frame committed after that request comes back only
    // once the compositor has handled it, and the token, sent back before, is then in and used.
    window.repaint();
    FrameWatch watch(loop);
    handle->installEventFilter(&watch);
    handle->requestUpdate();
    limit.start(FrameLimit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    handle->removeEventFilter(&watch);
}

void KeepModalInFront(QObject& owner) {
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &owner, [&owner](QWindow* focus) {
        QWidget* modal = QApplication::activeModalWidget();
        QWindow* dialog = modal ? modal->windowHandle() : nullptr;
        // The dialog's own windows (a list's popup, say), opened over it, keep the keyboard.
        if (!focus || !dialog || focus == dialog || dialog->isAncestorOf(focus))
            return;
        // Once Qt has finished with the focus change that came first.
        QMetaObject::invokeMethod(
            &owner,
            [modal = QPointer<QWidget>(modal)] {
                if (modal && modal == QApplication::activeModalWidget()) {
                    modal->raise();
                    modal->activateWindow();
                }
            },
            Qt::QueuedConnection);
    });
}

} // namespace kalvera

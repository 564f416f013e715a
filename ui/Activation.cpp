// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Activation.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kalvera {
namespace {

// The focus returns once the compositor has seen the closed dialog go, and a frame takes
// one refresh of the screen: both come long before these limits unless the window is hidden.
constexpr int FocusReturnLimit = 500; // ms
constexpr int FrameLimit = 500;       // ms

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
    if (!window.isActiveWindow()) {
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &loop, [&] {
            if (window.isActiveWindow())
                loop.quit();
        });
        limit.start(FocusReturnLimit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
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

} // namespace kalvera

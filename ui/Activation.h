// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QObject;
class QWidget;

namespace kalvera {

// Whether Qt talks to a Wayland compositor (the "wayland" or "wayland-egl" platform).
bool OnWayland();

// Before a dialog opens right after another one closed. Under Wayland the focus comes back to
// `window` first, and Qt answers that with a request to activate it, which waits a round trip
// for its token; a dialog mapped meanwhile has the focus by the time the request arrives, and
// the compositor marks `window` as asking for attention (sway: urgent). This waits, a bounded
// time, until `window` is active again and has been given a frame, which the compositor
// answers only after the request for the token. Elsewhere it does nothing.
void SettleActivation(QWidget& window);

// While `owner` lives: when the keyboard goes to a window that the open modal dialog blocks,
// the dialog asks for it back. X11 window managers keep it on the dialog themselves; Wayland
// compositors (KWin, mutter) hand it to the window clicked, which then takes no keys while the
// dialog waits behind it, and bring back a dialog minimised alone only when it asks.
void KeepModalInFront(QObject& owner);

} // namespace kalvera

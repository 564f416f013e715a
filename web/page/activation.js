// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's window is active while the page is shown and has the keyboard focus; the core
// hears of every change once it is up.
export const isActive = () => document.visibilityState === 'visible' && document.hasFocus();

export function watchActivation(page) {
  const changed = () => page.core?._kalvera_activation(isActive() ? 1 : 0);
  window.addEventListener('focus', changed);
  window.addEventListener('blur', changed);
  document.addEventListener('visibilitychange', changed);
  return changed;
}

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys by their place on the keyboard, whatever the layout; auto-repeats count as presses.
// The browser's own use of the game's keys (scrolling, find, ...) is held back. Keys pressed
// while the core is not up yet wait for it: `replay` hands them over.
export function listenToKeys(page) {
  let early = [];
  document.addEventListener('keydown', (event) => {
    if (page.dialogOpen() || page.menuOpen())
      return;
    const key = Object.hasOwn(page.layout.keys, event.code) ? page.layout.keys[event.code] : 0;
    if (key !== 0)
      event.preventDefault();
    if (page.core === null)
      early.push(key);
    else
      page.core._kalvera_key_down(key);
  });
  return {
    replay() {
      for (const key of early)
        page.core._kalvera_key_down(key);
      early = null;
    },
  };
}

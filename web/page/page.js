// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// What the parts of the page share: the core's layout (written into the page by the build),
// the page's elements, the core once it is up, and whether the page is in touch mode. The
// script that shows the first view makes it and hands it to the rest once that view is up.
export function makePage() {
  const element = (id) => document.getElementById(id);
  const page = {
    layout: JSON.parse(element('layout').textContent),
    hoofd: element('hoofd'),
    view: element('view'),
    stb: element('stb'),
    menu: element('PopupMenu1'),
    pads: element('touch'),
    legend: element('legend'),
    // After a dialog or the menu the keys go to the game again, and a screen reader with them.
    focusGame: () => page.view.focus({ preventScroll: true }),
    // The module's exports, once the core has started.
    core: null,
    // The buttons and the gestures show on a touch screen, or from the first touch on.
    touch: window.matchMedia('(pointer: coarse)').matches,
    // The legend lists the game pad's buttons once a pad has been seen.
    padSeen: false,
    // The window's arrangement (layout.js) with its size, once fitted.
    arrangement: null,
    // Fits the page to the window (fit.js), and is called with the arrangement whenever it does.
    fit: null,
    arranged: [],
    // Whether a dialog or the popup menu is up: the core keeps both, and neither is before it is.
    dialogOpen: () => page.core !== null && page.core._kalvera_dialog_open() !== 0,
    menuOpen: () => page.core !== null && page.core._kalvera_menu_open() !== 0,
  };
  return page;
}

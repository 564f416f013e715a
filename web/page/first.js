// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's first script, the only one read before the first view: it sets the page up from
// the core's layout, draws the view a start shows as soon as the tile sheet is in and keeps
// the keys pressed meanwhile. Everything else (the module with the core, the menu, the dialogs,
// touch and the legend) is the rest's, which the page carries unread and runs once the first
// view is up, so that a first visit waits for none of it.
import { fitToWindow } from './fit.js';
import { listenToKeys } from './keys.js';
import { makePage } from './page.js';
import { makeView } from './view.js';

const page = makePage();
const rgb = ([r, g, b]) => `rgb(${r}, ${g}, ${b})`;
document.title = page.layout.caption;
page.stb.style.background = rgb(page.layout.background);
page.stb.style.color = rgb(page.layout.statusColour);
// A right click before the core is up goes nowhere.
page.hoofd.addEventListener('contextmenu', (event) => event.preventDefault());

const view = makeView(page);
// The status line's text in the frame after the first view: laying out the first text of a
// page takes longer than drawing the whole view.
view.firstView.then(() => view.status(page.layout.initialCaption));
const keys = listenToKeys(page);
page.fit = () => fitToWindow(page);
// In the first frame, whose layout it then is, rather than in a layout of its own now.
requestAnimationFrame(page.fit);
window.addEventListener('resize', page.fit);

// The rest, in a task of its own after the frame that shows the first view.
view.firstView.then(() => setTimeout(() => {
  const rest = document.createElement('script');
  rest.textContent = document.getElementById('rest').textContent;
  document.head.append(rest);
  globalThis.kalveraRest.start(page, view, keys);
}));

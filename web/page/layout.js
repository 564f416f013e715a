// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Where everything goes in a window: plain arithmetic on the core's layout and the window's
// size, no page involved. The view is scaled by whole device pixels per pixel, as large as the
// window allows beside whatever else has to fit: the status line below the view or, where that
// makes the view a size larger, beside it; on a touch screen the buttons below the view or on
// both sides of it. Everything else (the status line, the dialogs, the menu) scales with it, in
// CSS pixels.

export const margin = 8;
export const gap = 8;
export const pad = 56; // a game button, for a thumb
export const smallPad = 44; // the window's buttons
export const statusSide = { width: 100, height: 60 }; // the status line beside the view, in its pixels
// Where each button goes below the view: a row of the window's buttons over a row of the game's.
const below = { menu: [0, 0], newgame: [1, 0], pause: [2, 0],
                left: [0, 1], right: [1, 1], down: [2, 1], turn: [3, 1], drop: [4, 1] };
const belowSize = { width: 5 * pad + 4 * gap, height: smallPad + pad + gap };
const sideWidth = 2 * pad + gap;
const sideHeight = 2 * smallPad + 2 * pad + 4 * gap;

// The arrangement for a window of width × height CSS pixels at `ratio` device pixels each:
// where the status line and the buttons go, the view's device pixels per pixel (`scale`) and
// the dialogs' CSS pixels per pixel (`dialogScale`).
export function arrange(layout, width, height, ratio, touch) {
  const options = [];
  for (const status of ['below', 'beside']) {
    for (const buttons of touch ? ['below', 'beside'] : ['none']) {
      const w = layout.clientWidth + (status === 'beside' ? statusSide.width : 0);
      const h = layout.viewHeight + (status === 'below' ? layout.statusHeight : 0);
      const freeWidth = width - 2 * margin - (buttons === 'beside' ? 2 * (sideWidth + gap) : 0);
      const freeHeight = height - 2 * margin - (buttons === 'below' ? belowSize.height + gap : 0);
      let scale = Math.max(1, Math.floor(Math.min(freeWidth * ratio / w, freeHeight * ratio / h)));
      // The side panels need the view's height.
      if (buttons === 'beside' && layout.viewHeight * scale / ratio < sideHeight)
        scale = 0;
      options.push({ status, buttons, scale });
    }
  }
  // The largest view; of equals, the status line below it, and the buttons below it on a
  // portrait screen and beside it on a landscape one.
  const rank = (o) => o.scale * 4 + (o.status === 'below' ? 2 : 0)
    + ((o.buttons === 'below') === (height >= width) ? 1 : 0);
  const best = options.reduce((a, b) => (rank(b) > rank(a) ? b : a));
  best.scale = Math.max(1, best.scale);
  // The dialogs as large as the view's pixels, but within the window: the widest of them
  // that cannot narrow (the table narrows to the window and scrolls inside).
  const forms = [layout.sets, layout.seths, layout.viewhs];
  const fixedWidth = Math.max(...forms.filter((f) => !f.controls.some((c) => c.kind === 'ListView'))
    .map((f) => f.width)) + 2;
  const tallest = Math.max(...forms.map((f) => f.height)) + 22;
  best.dialogScale = Math.min(best.scale / ratio, (width - 2 * margin) / fixedWidth,
                              (height - 2 * margin) / tallest);
  return best;
}

// A length in CSS pixels that starts on a whole device pixel.
const snap = (n, ratio) => Math.round(n * ratio) / ratio;

// The boxes of arrangement `a` in the window, [x, y, width, height] in CSS pixels: the view,
// the status line and, by name, the buttons (none without them).
export function boxes(layout, a, width, height, ratio) {
  const unit = a.scale / ratio; // CSS pixels per pixel of the view
  const viewWidth = layout.clientWidth * unit;
  const viewHeight = layout.viewHeight * unit;
  const statusWidth = (a.status === 'below' ? layout.clientWidth : statusSide.width) * unit;
  const statusHeight = (a.status === 'below' ? layout.statusHeight : statusSide.height) * unit;
  const totalWidth = viewWidth + (a.status === 'beside' ? statusWidth : 0)
    + (a.buttons === 'beside' ? 2 * (sideWidth + gap) : 0);
  const totalHeight = viewHeight + (a.status === 'below' ? statusHeight : 0)
    + (a.buttons === 'below' ? gap + belowSize.height : 0);
  const x = snap((width - totalWidth) / 2 + (a.buttons === 'beside' ? sideWidth + gap : 0), ratio);
  const y = snap(Math.max(margin, (height - totalHeight) / 2), ratio);
  const view = [x, y, viewWidth, viewHeight];
  const status = a.status === 'below' ? [x, y + viewHeight, statusWidth, statusHeight]
    : [x + viewWidth, y, statusWidth, statusHeight];
  const buttons = {};
  if (a.buttons === 'below') {
    for (const [name, [column, row]] of Object.entries(below)) {
      const left = (width - belowSize.width) / 2 + column * (pad + gap);
      const top = y + viewHeight + statusHeight + gap + (row === 0 ? 0 : smallPad + gap);
      buttons[name] = [left, top, pad, row === 0 ? smallPad : pad];
    }
  } else if (a.buttons === 'beside') {
    // The window's buttons and the moves on the left, turn and drop on the right, all within
    // the left thumb's and the right thumb's reach.
    const leftPanel = x - gap - sideWidth;
    const rightPanel = x + viewWidth + (a.status === 'beside' ? statusWidth : 0) + gap;
    const bottom = y + viewHeight;
    Object.assign(buttons, {
      menu: [leftPanel, y, pad, smallPad],
      newgame: [leftPanel + pad + gap, y, pad, smallPad],
      pause: [leftPanel, y + smallPad + gap, pad, smallPad],
      left: [leftPanel, bottom - 2 * pad - gap, pad, pad],
      right: [leftPanel + pad + gap, bottom - 2 * pad - gap, pad, pad],
      down: [leftPanel, bottom - pad, sideWidth, pad],
      turn: [rightPanel, bottom - 2 * pad - gap, sideWidth, pad],
      drop: [rightPanel, bottom - pad, sideWidth, pad],
    });
  }
  return { unit, view, status, buttons };
}

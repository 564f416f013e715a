// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's arrangement of a window (web/page/layout.js) over a table of windows, with the
// core's own layout as the page gets it: where the status line and the buttons go, the view's
// scale and the dialogs', and that the view, the status line and the buttons stay apart, inside
// the window, and on whole device pixels. Usage: node layout.test.mjs LAYOUT_PRINTER [ARGUMENT...]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';

import { arrange, boxes, margin } from '../../web/page/layout.js';

const layout = JSON.parse(execFileSync(process.argv[2], process.argv.slice(3), { encoding: 'utf8' }));

// width, height, device pixels per CSS pixel, touch; what the arrangement should be; whether
// all of it fits (a window too small for the view at its own size cannot hold everything).
const windows = [
  ['the tests\' desktop', 640, 700, 1, false, 'below', 'none', 2, 2, true],
  ['a wide laptop', 1366, 625, 1, false, 'beside', 'none', 2, 2, true],
  ['the same with a touch screen', 1366, 625, 1, true, 'beside', 'beside', 2, 2, true],
  ['a desktop at 125 %', 1280, 800, 1.25, false, 'below', 'none', 3, 2.4, true],
  ['the same, portrait', 800, 1280, 1.25, false, 'below', 'none', 4, 2.554, true],
  ['a phone', 390, 844, 3, true, 'below', 'below', 5, 1.218, true],
  ['the phone turned', 844, 390, 3, true, 'below', 'beside', 3, 1, true],
  ['a tablet', 820, 1180, 2, true, 'below', 'below', 6, 2.619, true],
  ['the tablet turned', 1180, 820, 2, true, 'below', 'beside', 5, 2.5, true],
  ['a small window', 360, 420, 1, false, 'below', 'none', 1, 1, true],
  ['a small touch screen', 360, 420, 1, true, 'below', 'below', 1, 1, false],
  ['a tiny window', 200, 150, 1, false, 'below', 'none', 1, 0.48, false],
];

const overlap = ([x1, y1, w1, h1], [x2, y2, w2, h2]) =>
  x1 < x2 + w2 && x2 < x1 + w1 && y1 < y2 + h2 && y2 < y1 + h1;
const whole = (n) => Math.abs(n - Math.round(n)) < 1e-9;

for (const [name, width, height, ratio, touch, status, buttons, scale, dialogScale, fits] of windows) {
  const a = arrange(layout, width, height, ratio, touch);
  assert.deepEqual({ status: a.status, buttons: a.buttons, scale: a.scale }, { status, buttons, scale }, name);
  assert.ok(Math.abs(a.dialogScale - dialogScale) < 0.001, `${name}: dialogs at ${a.dialogScale}`);
  const b = boxes(layout, a, width, height, ratio);
  assert.deepEqual(Object.keys(b.buttons).sort(),
                   buttons === 'none' ? [] : layout.touchButtons.map((t) => t.name).sort(),
                   `${name}: every button placed`);
  // The view starts on a device pixel and takes whole device pixels per pixel of its own.
  const [x, y, w, h] = b.view;
  assert.ok(whole(x * ratio) && whole(y * ratio), `${name}: the view at ${x}, ${y}`);
  assert.deepEqual([w * ratio, h * ratio], [layout.clientWidth * scale, layout.viewHeight * scale], name);
  const all = [['view', b.view], ['status', b.status], ...Object.entries(b.buttons)];
  for (const [i, [one, box]] of all.entries()) {
    for (const [other, box2] of all.slice(i + 1))
      assert.ok(!overlap(box, box2), `${name}: ${one} and ${other} overlap`);
    if (fits) {
      const [bx, by, bw, bh] = box;
      assert.ok(bx >= 0 && by >= 0 && bx + bw <= width && by + bh <= height,
                `${name}: ${one} outside the window: ${box}`);
    }
  }
  // The dialogs that cannot narrow fit the window at their scale.
  const widest = Math.max(layout.sets.width, layout.seths.width) + 2;
  assert.ok(widest * a.dialogScale <= width - 2 * margin + 1e-9, `${name}: the dialogs too wide`);
}
console.log('web layout: passed');

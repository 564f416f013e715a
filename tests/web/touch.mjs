// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser edition on screens of every size, and played by touch alone, in headless
// Chromium: the layout's table of window sizes, a phone's whole game by touch, what gestures
// and buttons do in each state, and a page that neither scrolls nor zooms.
// Usage: node touch.mjs URL SCREENSHOT_FOLDER
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launchChromium, firstView, readTiles, eventually, pageState } from './chromium.mjs';

const [url, shots] = process.argv.slice(2);
assert.ok(url && shots, 'usage: node touch.mjs URL SCREENSHOT_FOLDER');
fs.mkdirSync(shots, { recursive: true });
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const turned = (v) => ({ ...v, width: v.height, height: v.width, isLandscape: true });
const tablet = { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const laptop = { width: 1366, height: 625, deviceScaleFactor: 1 };
const desktop = { width: 1280, height: 800, deviceScaleFactor: 1.25 };

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvera-touch-'));
const browser = await launchChromium(profile);
const problems = [];
try {
  const page = await browser.newPage();
  page.on('console', (m) => m.type() === 'error' && problems.push(`console: ${m.text()}`));
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  const open = async (viewport) => {
    await page.setViewport(viewport);
    await page.goto(url);
    await firstView(page);
    // The buttons, the legend and the dialogs come just after the first view.
    await page.waitForFunction(() => performance.getEntriesByName('kalvera-ready').length > 0);
  };
  const shot = (name) => page.screenshot({ path: path.join(shots, `${name}.png`) });
  // The view's size in device pixels, the dialogs' scale, where the status line and the buttons
  // went, and whether everything lies inside the window.
  const measure = () => page.evaluate(() => {
    const a = window.kalvera.arrangement();
    const box = (e) => e.getBoundingClientRect();
    const view = box(document.getElementById('view'));
    const parts = [...document.querySelectorAll('#view, #stb, #touch:not([hidden]) .pad')];
    return {
      view: [Math.round(view.width * devicePixelRatio), Math.round(view.height * devicePixelRatio)],
      dialog: Math.round(a.dialogScale * 100) / 100,
      status: a.status,
      buttons: a.buttons,
      inside: parts.every((e) => box(e).left >= 0 && box(e).top >= 0
        && box(e).right <= innerWidth && box(e).bottom <= innerHeight),
    };
  });

  // The window sizes: the view by whole device pixels, as large as fits; the dialogs with it.
  const sizes = [
    ['laptop', laptop, [440, 600], 2, 'beside', 'none'],
    ['laptop-portrait', turned(laptop), [440, 600], 1.98, 'below', 'none'],
    ['desktop-125', desktop, [660, 900], 2.4, 'below', 'none'],
    ['desktop-125-portrait', turned(desktop), [880, 1200], 2.55, 'below', 'none'],
    ['phone', phone, [1100, 1500], 1.22, 'below', 'below'],
    ['phone-landscape', turned(phone), [660, 900], 1, 'below', 'beside'],
    ['tablet', tablet, [1320, 1800], 2.62, 'below', 'below'],
    ['tablet-landscape', turned(tablet), [1100, 1500], 2.5, 'below', 'beside'],
    ['small', { width: 360, height: 420, deviceScaleFactor: 1 }, [220, 300], 1, 'below', 'none'],
  ];
  const measured = [];
  for (const [name, viewport, view, dialog, status, buttons] of sizes) {
    await open(viewport);
    const m = await measure();
    measured.push(`${name} ${viewport.width}x${viewport.height}@${viewport.deviceScaleFactor}: `
                  + `view ${m.view.join('x')}, dialogs x${m.dialog}`);
    await shot(`layout-${name}`);
    if (JSON.stringify(m) !== JSON.stringify({ view, dialog, status, buttons, inside: true }))
      problems.push(`layout ${name}: ${JSON.stringify(m)}`);
    // Each dialog within the window, the settings' groups within the dialog.
    await page.keyboard.press('F3');
    const fits = await page.evaluate(() => {
      const d = document.querySelector('dialog[open]').getBoundingClientRect();
      const groups = [...document.querySelectorAll('#sets fieldset')].map((f) => f.getBoundingClientRect());
      return d.left >= 0 && d.right <= innerWidth && d.bottom <= innerHeight
        && groups.every((g) => g.right <= d.right);
    });
    if (!fits)
      problems.push(`${name}: the settings do not fit`);
    await shot(`layout-${name}-settings`);
    await page.keyboard.press('Enter');
  }
  console.log(measured.join('\n'));
  assert.deepEqual(problems, [], 'the layouts');

  // A mouse and a keyboard: no touch control, none after a click either.
  await open(laptop);
  await page.mouse.click(5, 5);
  assert.equal(await page.$eval('#touch', (e) => e.hidden), true, 'no touch controls by mouse');

  // The phone: buttons for a thumb, each named by what it does, read in the order they show.
  await open(phone);
  const buttons = await page.$$eval('#touch .pad', (all) => all.map((b) => {
    const r = b.getBoundingClientRect();
    return [b.getAttribute('aria-label'), Math.min(r.width, r.height) >= 44];
  }));
  assert.deepEqual(buttons.map(([label]) => label), ['Menu', 'New game', 'Pause', 'Move left',
    'Move right', 'One row down', 'Turn', 'Drop']);
  assert.ok(buttons.every(([, big]) => big), 'every button at least 44 px');
  await shot('phone-1-start');

  const center = async (selector) => {
    const r = await page.$eval(selector, (e) => {
      const b = e.getBoundingClientRect();
      return [b.left + b.width / 2, b.top + b.height / 2];
    });
    return r;
  };
  const tap = async (name) => page.touchscreen.tap(...(await center(`.pad[data-name=${name}]`)));
  const column = await page.$eval('#view', (v) => v.getBoundingClientRect().width / 11);
  const [vx, vy] = await center('#view');
  const swipe = async (dx, dy) => {
    await page.touchscreen.touchStart(vx, vy);
    for (let i = 1; i <= 4; ++i)
      await page.touchscreen.touchMove(vx + (dx * i) / 4, vy + (dy * i) / 4);
    await page.touchscreen.touchEnd();
  };
  // What the game shows: its state, through the core's own view of it.
  const game = () => pageState(page);
  const scrolled = () => page.evaluate(() => [scrollX, scrollY, visualViewport.scale,
    document.scrollingElement.scrollTop, getSelection().toString()]);
  const still = [0, 0, 1, 0, ''];

  // New game by its button; the piece follows a swipe; the view neither scrolls nor zooms.
  await tap('newgame');
  await eventually(async () => (await game()).timer, 'a game runs after New game');
  // The columns the falling piece (bright tiles 34-40) takes.
  const pieceColumns = async () =>
    [...new Set((await readTiles(page)).flatMap((t, i) => (t >= 34 && t <= 40 ? [Math.floor(i / 15)] : [])))];
  const startColumns = await pieceColumns();
  assert.ok(startColumns.length > 0, 'a piece on the view');
  await swipe(column * 2.5, 0);
  await eventually(async () => Math.min(...(await pieceColumns())) === Math.min(...startColumns) + 2,
                   'two columns right after a swipe of two and a half columns');
  await shot('phone-2-swiped');
  assert.deepEqual(await scrolled(), still, 'no scroll or zoom after a swipe');

  // Held, a move button repeats by the core's rule (after 250 ms, then every 50 ms), which
  // tells the page when each repeat is due; let go, it stops.
  await page.evaluate(() => {
    const core = window.kalvera.core;
    // An export replaces itself on its first call: made first, with nothing held, so the
    // count wraps the one that stays.
    core._kalvera_touch_repeat(performance.now());
    const repeat = core._kalvera_touch_repeat;
    window.repeats = 0;
    core._kalvera_touch_repeat = (now) => {
      ++window.repeats;
      return repeat(now);
    };
  });
  const beforeHold = await pieceColumns();
  const leftButton = await center('.pad[data-name=left]');
  const heldFrom = Date.now();
  await page.touchscreen.touchStart(...leftButton);
  await sleep(430);
  await page.touchscreen.touchEnd();
  const heldFor = Date.now() - heldFrom;
  // A loaded machine fires the page's timer late, which drops repeats but never adds one.
  const repeated = await page.evaluate(() => window.repeats);
  assert.ok(repeated >= 2 && repeated <= Math.floor((heldFor - 250) / 50) + 2,
            `${repeated} repeats in ${heldFor} ms held`);
  assert.notDeepEqual(await pieceColumns(), beforeHold, 'the held button moved the piece');
  await sleep(200);
  assert.equal(await page.evaluate(() => window.repeats), repeated, 'no repeat once let go');

  // The state table: what a tap, a swipe and a button do, running, paused and under a dialog.
  const effect = async (act) => {
    const before = await pieceColumns();
    const statusBefore = (await game()).status;
    await act();
    await sleep(150);
    const after = await pieceColumns();
    return JSON.stringify(after) !== JSON.stringify(before) || (await game()).status !== statusBefore;
  };
  await tap('pause');
  assert.equal((await game()).timer, false, 'paused by the button');
  const pausedCases = [['swipe', () => swipe(-column * 1.5, 0)], ['tap', () => swipe(0, 0)],
                       ['left', () => tap('left')], ['drop', () => tap('drop')]];
  for (const [name, act] of pausedCases)
    assert.equal(await effect(act), false, `${name} does nothing while paused`);
  await tap('pause');
  assert.equal((await game()).timer, true, 'going on by the button');
  await tap('menu');
  assert.equal(await page.$eval('#PopupMenu1', (m) => m.hidden), false, 'the menu button opens the menu');
  await page.touchscreen.tap(vx, vy);
  assert.equal(await page.$eval('#PopupMenu1', (m) => m.hidden), true, 'a tap beside closes it');
  assert.equal((await game()).timer, true, 'and does nothing else');

  // Double taps on the view, the status line and the page around: no zoom, no selection.
  for (const [x, y] of [[vx, vy], await center('#stb'), [5, 5]]) {
    await page.touchscreen.tap(x, y);
    await page.touchscreen.tap(x, y);
  }
  assert.deepEqual(await scrolled(), still, 'no scroll, zoom or selection after double taps');

  // Drops to the end of the game; the name by the on-screen keyboard, stored with Ok.
  for (let i = 0; i < 60 && (await game()).dialog === null; ++i)
    await swipe(0, column * 3);
  assert.equal((await game()).dialog, 'seths', 'the name dialog after a game by touch');
  const field = await page.evaluate(() => {
    const e = document.activeElement;
    return [e.dataset.name, e.type, e.readOnly];
  });
  assert.deepEqual(field, ['txt', 'text', false], 'the name field has the focus: the keyboard comes up');
  await page.keyboard.type('Thumb');
  await shot('phone-3-name');
  await page.touchscreen.tap(...(await center('#seths [data-name=Button1]')));
  // The save waits for the lock the game's tabs share; the table follows it.
  await eventually(async () => (await game()).dialog === 'viewhs', 'the table after Ok');
  const row = await page.$$eval('#viewhs tbody tr:first-child td', (tds) => tds.map((td) => td.textContent));
  assert.equal(row[1], 'Thumb');
  // The table whole within the screen; its list scrolls inside if it must.
  const table = await page.$eval('#viewhs', (d) => {
    const r = d.getBoundingClientRect();
    return r.left >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
  });
  assert.ok(table, 'the table within the phone\'s screen');
  await shot('phone-4-table');
  // Under a dialog the buttons and the view take nothing.
  assert.equal(await effect(() => tap('newgame')), false, 'New game does nothing under the table');
  await page.touchscreen.tap(...(await center('#viewhs [data-name=Button1]')));
  assert.equal((await game()).dialog, null);
  assert.deepEqual(await scrolled(), still, 'no scroll or zoom after the whole game');

  // Landscape, with the legend opened: nothing outside the window.
  await open(turned(phone));
  await page.touchscreen.tap(...(await center('#legend summary')));
  assert.equal(await page.$eval('#legend', (l) => l.open && l.textContent.includes('Swipe down')), true,
               'the legend shows the gestures on a touch screen');
  await shot('phone-5-landscape-legend');

  assert.deepEqual(problems, [], 'no console or script error');
  console.log('web touch: passed');
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

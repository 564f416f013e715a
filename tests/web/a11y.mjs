// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser edition as assistive technology meets it, in headless Chromium on a desktop and
// on a phone: axe-core (WCAG 2.0 to 2.2, A and AA) finds nothing at start, in a game, paused,
// in the menu, with each dialog up and after the end; Chromium's accessibility tree names the
// view, the dialogs' controls and the new row; the live region says a game's start, pause,
// resume and end; the legend folds from the keyboard without touching the game; the focus
// comes back to the game after each dialog and the menu; the focused control is marked at 3:1
// or more, also with forced colours. Usage: node a11y.mjs URL SCREENSHOT_FOLDER
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

import { launchChromium, firstView, eventually, pageState } from './chromium.mjs';

const [url, shots] = process.argv.slice(2);
assert.ok(url && shots, 'usage: node a11y.mjs URL SCREENSHOT_FOLDER');
fs.mkdirSync(shots, { recursive: true });
const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
                                  'utf8');

const desktop = { width: 640, height: 700 };
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// axe-core over the whole page; every violation as "rule: target".
async function violations(page) {
  if (!await page.evaluate(() => window.axe !== undefined))
    await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa',
                                       'best-practice'] },
    });
    return result.violations.flatMap((v) => v.nodes.map((n) => `${v.id}: ${n.target.join(' ')}`));
  });
}

// What the live region says now.
const said = (page) => page.evaluate(() => document.getElementById('said').textContent);

// The accessibility tree's nodes with a role and a name, as "role name", and a node by name.
async function tree(page) {
  const nodes = [];
  const walk = (node) => {
    nodes.push(node);
    (node.children || []).forEach(walk);
  };
  walk(await page.accessibility.snapshot({ interestingOnly: false }));
  return nodes;
}

// The focused element: its id, or the name of the dialog's control it belongs to.
const focused = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e ? e.id || e.closest('[data-name]')?.dataset.name || e.textContent.trim() : null;
});

// The relative luminance of an sRGB colour "rgb(r, g, b)".
function luminance(colour) {
  const [r, g, b] = colour.match(/\d+(\.\d+)?/g).slice(0, 3).map((c) => {
    const v = Number(c) / 255;
    return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
const contrast = (a, b) => {
  const [l1, l2] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (l1 + 0.05) / (l2 + 0.05);
};

// The focused control's outline colour and width, and the colour behind it: the focus ring is
// the outline, which must be at least 2 px wide and at 3:1 or more against the dialog's face.
const focusRing = (page) => page.evaluate(() => {
  const e = document.activeElement;
  const style = getComputedStyle(e);
  let behind = e.parentElement;
  while (behind && getComputedStyle(behind).backgroundColor === 'rgba(0, 0, 0, 0)')
    behind = behind.parentElement;
  return { what: e.id || e.textContent.trim(), outline: style.outlineColor,
           // In CSS pixels on the screen: the dialogs and the menu are zoomed with the view.
           width: parseFloat(style.outlineWidth) * (e.currentCSSZoom ?? 1), style: style.outlineStyle,
           behind: behind ? getComputedStyle(behind).backgroundColor : 'rgb(255, 255, 255)' };
});

async function checkFocusRing(page, where) {
  const ring = await focusRing(page);
  assert.ok(ring.style !== 'none' && ring.width >= 1.99,
            `${where}: ${ring.what} shows no focus outline (${ring.style} ${ring.width}px)`);
  const ratio = contrast(ring.outline, ring.behind);
  assert.ok(ratio >= 3, `${where}: ${ring.what} focused at ${ratio.toFixed(2)}:1`);
}

// Tabs through the open dialog once round, checking the ring on each stop and a screenshot.
async function tabRound(page, name, shot) {
  const seen = [];
  for (let i = 0; i < 12; ++i) {
    const now = await focused(page);
    if (seen.includes(now))
      break;
    seen.push(now);
    await checkFocusRing(page, name);
    await shot(`${name}-focus-${seen.length}`);
    await page.keyboard.press('Tab');
  }
  return seen;
}

async function run(browser, profileName, viewport) {
  // A storage of its own: each run's score is the table's first.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  const shot = (name) => page.screenshot({ path: path.join(shots, `a11y-${profileName}-${name}.png`) });
  const clean = async (state) => {
    assert.deepEqual(await violations(page), [], `axe-core, ${profileName}, ${state}`);
  };

  await page.goto(url);
  await firstView(page);
  await page.bringToFront();
  const view = async () => (await tree(page)).find((n) => n.name === 'Play field');
  assert.equal((await view())?.role, 'image', 'the view is an image named Play field');
  assert.equal((await view()).description,
               'No game yet. Space starts a new game, Esc opens the menu.');
  assert.ok((await tree(page)).some((n) => n.role === 'heading'), 'a heading');
  await clean('start');
  // The touch buttons read in the order they show: row by row, each from the left.
  await page.waitForFunction(() => performance.getEntriesByName('kalvera-ready').length > 0);
  const pads = await page.evaluate(() => [...document.querySelectorAll('#touch .pad')].map((b) => {
    const r = b.getBoundingClientRect();
    return { name: b.dataset.name, top: Math.round(r.top), left: Math.round(r.left) };
  }));
  assert.deepEqual(pads.map((b) => b.name),
                   [...pads].sort((p, q) => p.top - q.top || p.left - q.left).map((b) => b.name),
                   'the touch buttons in reading order');

  // The legend folds from the keyboard, and the game does not start under its keys.
  await page.focus('#legend summary');
  const open = () => page.evaluate(() => document.getElementById('legend').open);
  const before = await open();
  await page.keyboard.press('Enter');
  assert.equal(await open(), !before, 'Enter folds the legend');
  await page.keyboard.press(' ');
  assert.equal(await open(), before, 'Space folds it back');
  assert.equal((await pageState(page)).status, '[space] new game, [esc] menu',
               'the legend\'s keys reach no game');
  await page.focus('#view');

  await page.keyboard.press(' ');
  await eventually(async () => await said(page) === 'New game started.', 'the start said');
  assert.equal((await view()).description, 'Game in play. Score 0, lines 0, width 11.');
  await clean('in a game');
  await page.keyboard.press('Enter');
  await eventually(async () => await said(page) === 'Game paused.', 'the pause said');
  await clean('paused');
  await page.keyboard.press('Enter');
  await eventually(async () => await said(page) === 'Game resumed.', 'the resume said');

  // The menu: its first item focused and marked, clean, and the game focused again after it.
  await page.keyboard.press('Escape');
  await eventually(async () => await focused(page) === 'Newgame1', 'the first item focused');
  await checkFocusRing(page, 'menu');
  await shot('menu');
  await clean('menu');
  await page.keyboard.press('Escape');
  await eventually(async () => await focused(page) === 'view', 'the game focused after the menu');

  // The settings: the spin edits named by their rows with their values and ranges.
  await page.keyboard.press('F3');
  await eventually(async () => (await pageState(page)).dialog === 'sets', 'the settings');
  const nodes = await tree(page);
  const spin = nodes.filter((n) => n.role === 'spinbutton');
  assert.deepEqual(spin.map((n) => [n.name, n.valuetext ?? String(n.value), n.valuemin, n.valuemax]),
                   [['Every \u2026 levels', '10', 5, 50], ['Every \u2026 pieces', '100', 5, 1000]]);
  await clean('settings');
  assert.deepEqual(await tabRound(page, 'settings', shot),
                   ['Button1', 'Method', 'Growth', 'lvls', 'nextlevel', 'pieces', 'stb']);
  await page.keyboard.press('Enter');
  await eventually(async () => await focused(page) === 'view', 'the game focused after the settings');

  // To the end: the name box labelled by its prompt, the new row selected.
  for (let i = 0; i < 80 && (await pageState(page)).dialog !== 'seths'; ++i)
    await page.keyboard.press('Control');
  await eventually(async () => (await pageState(page)).dialog === 'seths', 'the name dialog');
  assert.match(await said(page), /^Game over\. Final score \d+\.$/);
  const box = (await tree(page)).find((n) => n.role === 'textbox');
  assert.equal(box?.name, 'You set a new high score, enter your name:');
  await clean('name dialog');
  assert.deepEqual(await tabRound(page, 'seths', shot), ['txt', 'Button1', 'Button2']);
  await page.keyboard.type('Ann');
  await page.keyboard.press('Enter');
  await eventually(async () => (await pageState(page)).dialog === 'viewhs', 'the table');
  await eventually(async () => await said(page) === 'New high score, place 1 in the table.',
                   'the place said');
  const row = (await tree(page)).find((n) => n.role === 'row' && n.selected);
  assert.ok(row && /Ann/.test(row.name), `the new row selected: ${row?.name}`);
  await clean('table');
  await shot('table');
  await page.keyboard.press('Enter');
  await eventually(async () => await focused(page) === 'view', 'the game focused after the table');
  await clean('after the end');

  // With forced colours the focus is still drawn.
  // Through the protocol: puppeteer's own call knows no forced colours.
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setEmulatedMedia',
                 { features: [{ name: 'forced-colors', value: 'active' }] });
  await page.keyboard.press('F3');
  await eventually(async () => (await pageState(page)).dialog === 'sets', 'the settings again');
  await checkFocusRing(page, 'forced colours');
  await shot('forced-colours');
  await page.keyboard.press('Enter');
  await cdp.send('Emulation.setEmulatedMedia', { features: [] });

  assert.deepEqual(problems, []);
  await context.close();
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvera-a11y-'));
const browser = await launchChromium(profile);
try {
  await run(browser, 'desktop', desktop);
  await run(browser, 'phone', phone);
  console.log('web a11y: passed');
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score table of the browser edition across tabs and with a storage that fails, in
// headless Chromium: two tabs each store a high score and neither loses the other's, a tab's
// table follows what another tab stores, and where localStorage throws on every read and write
// (a private window, a full quota, storage blocked) the game plays on with the table in memory
// and no error reaches the console. Usage: node storage.mjs URL SCREENSHOT_FOLDER
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launchChromium, firstView, pageState, eventually } from './chromium.mjs';

const [url, shots] = process.argv.slice(2);
assert.ok(url && shots, 'usage: node storage.mjs URL SCREENSHOT_FOLDER');
fs.mkdirSync(shots, { recursive: true });

const problems = [];

// A tab of the game with every console error and script error noted as a fault.
async function openTab(context, throwing = false) {
  const page = await context.newPage();
  await page.setViewport({ width: 640, height: 700 });
  page.on('console', (m) => m.type() === 'error' && problems.push(`console: ${m.text()}`));
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  if (throwing) {
    await page.evaluateOnNewDocument(() => {
      const refuse = () => { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
      Storage.prototype.getItem = refuse;
      Storage.prototype.setItem = refuse;
    });
  }
  await page.goto(url);
  await firstView(page);
  return page;
}

const dialog = (page) => page.evaluate(() => document.querySelector('dialog[open]')?.id ?? null);
const names = (page) => page.$$eval('#viewhs tbody tr td:nth-child(2)',
                                    (tds) => tds.map((td) => td.textContent).filter((n) => n));

// Plays a game in `page` to its end with Ctrl drops; true when the name dialog came.
async function playToTheEnd(page) {
  await page.bringToFront();
  await eventually(() => page.evaluate(() => window.kalvera.isActive()), 'the tab has the focus');
  await page.keyboard.press('Space');
  for (let i = 0; i < 80 && (await dialog(page)) === null; ++i)
    await page.keyboard.press('ControlLeft');
  return (await dialog(page)) === 'seths';
}

// Enters `name` for the high score just made; the viewer follows, is shot when `shot` is
// given, and is closed. Its names.
async function enterName(page, name, shot) {
  await page.$eval('#seths [data-name=txt]', (e) => { e.value = ''; });
  await page.keyboard.type(name);
  await page.keyboard.press('Enter');
  // The save waits for the lock that the tabs of the game share; the table follows it.
  await eventually(async () => (await dialog(page)) === 'viewhs', `the table after ${name}`);
  const shown = await names(page);
  if (shot)
    await page.screenshot({ path: path.join(shots, shot) });
  await page.keyboard.press('Enter');
  return shown;
}

async function viewerNames(page) {
  await page.bringToFront();
  await eventually(() => page.evaluate(() => window.kalvera.isActive()), 'the tab has the focus');
  await page.keyboard.press('Escape');
  await page.keyboard.press('v');
  assert.equal(await dialog(page), 'viewhs');
  const shown = await names(page);
  await page.keyboard.press('Enter');
  return shown;
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvera-chromium-'));
const browser = await launchChromium(profile);
try {
  // Two tabs of the game, both open before either stores a score.
  const first = await openTab(browser);
  const second = await openTab(browser);
  assert.ok(await playToTheEnd(first), 'the first tab asks for a name');
  assert.deepEqual(await enterName(first, 'Alpha'), ['Alpha']);
  assert.ok(await playToTheEnd(second), 'the second tab asks for a name');
  const both = await enterName(second, 'Bravo', 'storage-1-two-tabs.png');
  assert.deepEqual([...both].sort(), ['Alpha', 'Bravo'], 'the second tab keeps the first score');
  const stored = await first.evaluate(() => [0, 1].map((i) => {
    const text = atob(localStorage.getItem(`Ulmstead/Kalvera/HighScore/hs${i}`));
    return text.slice(0, text.indexOf('\0'));
  }));
  assert.deepEqual(stored.sort(), ['Alpha', 'Bravo'], 'both stored');

  // The first tab hears of what the second stores: with its storage unreadable afterwards, its
  // viewer shows the table it keeps in memory, which already holds the second tab's new score.
  assert.ok(await playToTheEnd(second));
  await enterName(second, 'Charlie');
  await first.evaluate(() => {
    Storage.prototype.getItem = () => { throw new DOMException('blocked', 'SecurityError'); };
  });
  assert.ok((await viewerNames(first)).includes('Charlie'), 'the storage event brought Charlie');

  // Storage that throws on every read and write: the game plays on, the table lives in memory.
  const context = await browser.createBrowserContext();
  const closed = await openTab(context, true);
  assert.ok(await playToTheEnd(closed), 'the name dialog without storage');
  assert.deepEqual(await enterName(closed, 'Dora', 'storage-2-no-storage.png'), ['Dora'],
                   'the viewer shows the table in memory');
  assert.deepEqual(await viewerNames(closed), ['Dora']);
  await closed.keyboard.press('Space');
  await eventually(async () => (await pageState(closed)).status === 'Score:0 Lines:0 Width:11',
                   'a new game starts');

  assert.deepEqual(problems, [], 'no console error or uncaught error');
  console.log('web storage: passed; two tabs keep both scores, a throwing storage plays on');
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

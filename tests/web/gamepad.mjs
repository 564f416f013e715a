// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the browser edition by game pad only, in headless Chromium or Firefox: from a new game
// to a name stored and the table shown, through the menu, the table and the settings; then the
// pad unplugged in a game, which pauses it, and plugged in again. The pad is the test's own:
// navigator.getGamepads is replaced before the page loads and answers with a pad in the
// standard mapping whose buttons the test presses, and the test sends the connect and
// disconnect events itself. The browser's device layer is not reached at all: this checks
// the page and the core, not the browser's reading of a real pad.
// Usage: node gamepad.mjs URL SCREENSHOT_FOLDER [firefox]
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {
  launchChromium, launchFirefox, newSizedPage, firstView, readTiles, eventually, pageState,
} from './chromium.mjs';

const [url, shots, engine = 'chromium'] = process.argv.slice(2);
assert.ok(url && shots, 'usage: node gamepad.mjs URL SCREENSHOT_FOLDER');
fs.mkdirSync(shots, { recursive: true });

// The standard mapping's buttons.
const [south, east, back, start] = [0, 1, 8, 9];
const [up, down, left, right] = [12, 13, 14, 15];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvera-chromium-'));
const browser = engine === 'firefox' ? await launchFirefox() : await launchChromium(profile);
const problems = [];
try {
  // Firefox opens at the window's size; ESR 140 knows no command to set it afterwards.
  const page = await newSizedPage(browser, engine);
  page.on('console', (m) => m.type() === 'error' && problems.push(`console: ${m.text()}`));
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  await page.evaluateOnNewDocument(() => {
    const pad = {
      index: 0, id: 'test pad', connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
      buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })),
    };
    let pads = [];
    navigator.getGamepads = () => pads;
    const event = (type) => {
      const e = new Event(type);
      e.gamepad = pad;
      window.dispatchEvent(e);
    };
    window.testPad = {
      plug() { pads = [pad]; event('gamepadconnected'); },
      unplug() { pads = []; event('gamepaddisconnected'); },
      set(button, pressed) { pad.buttons[button] = { pressed, value: pressed ? 1 : 0 }; },
    };
  });
  const shot = (name) => page.screenshot({ path: path.join(shots, `${engine}-pad-${name}.png`) });
  const state = () => pageState(page);
  const press = async (button, times = 1) => {
    for (let i = 0; i < times; ++i) {
      await page.evaluate((b) => window.testPad.set(b, true), button);
      await sleep(80);
      await page.evaluate((b) => window.testPad.set(b, false), button);
      await sleep(80);
    }
  };
  const pieceShown = async () => (await readTiles(page)).some((t) => t >= 34 && t <= 40);
  const dialogIs = (id) => eventually(async () => (await state()).dialog === id,
                                      `the dialog ${id}`);
  const dropToTheName = async () => {
    for (let i = 0; i < 150 && (await state()).dialog !== 'seths'; ++i)
      await press(east);
    await dialogIs('seths');
  };
  const names = () => page.$$eval('#viewhs tbody tr td:nth-child(2)',
                                  (tds) => tds.map((td) => td.textContent));

  await page.goto(url);
  await firstView(page);
  await page.bringToFront();
  await eventually(() => page.evaluate(() => window.kalvera.isActive()), 'the page has the focus');
  const legend = () => page.$eval('#legend', (e) => e.textContent);
  assert.ok(!(await legend()).includes('Back / Select'), 'no pad in the legend before one is seen');

  // Plugged in after the start; the legend shows its buttons from then on.
  await page.evaluate(() => window.testPad.plug());
  await eventually(async () => (await legend()).includes('Back / Select'), 'the pad in the legend');
  await press(start);
  await eventually(pieceShown, 'a game started by Start');
  await press(left);
  await shot('1-game');
  await dropToTheName();
  // As the system's on-screen keyboard types into the box.
  await page.keyboard.type('Pad');
  await shot('2-name');
  await press(south);
  await dialogIs('viewhs');
  assert.equal((await names())[0], 'Pad', 'the name stored first');
  await shot('3-table');
  await press(east);
  await dialogIs(null);

  // The menu opens at its first item: the fourth is the table, the third the settings.
  await press(back);
  await eventually(() => page.$eval('#PopupMenu1', (m) => !m.hidden), 'the menu by Back');
  await press(down, 3);
  await shot('4-menu');
  await press(south);
  await dialogIs('viewhs');
  await press(east);
  await dialogIs(null);
  await press(back);
  await press(down, 2);
  await press(south);
  await dialogIs('sets');
  // From Ok: the method one to the right, Growth off, lvls one up.
  await press(down);
  await press(right);
  await press(down);
  await press(south);
  await press(down);
  await press(right);
  await shot('5-settings');
  await press(east);
  await dialogIs(null);
  const controls = await page.evaluate(() => ({
    growth: document.querySelector('#sets input[type=checkbox]').checked,
    lvls: document.querySelector('#sets .spin input').value,
    method: document.querySelector('#sets input[type=radio]:checked').value,
  }));
  assert.deepEqual(controls, { growth: false, lvls: '11', method: '1' },
                   'the settings as the pad left them');

  // The second game's name dialog has the first's name, which south stores.
  await press(start);
  await eventually(pieceShown, 'a second game');
  await dropToTheName();
  assert.equal(await page.$eval('#seths [data-name=txt]', (e) => e.value), 'Pad');
  await press(south);
  await dialogIs('viewhs');
  assert.equal((await names()).filter((n) => n === 'Pad').length, 2, 'both games stored');
  await press(east);
  await dialogIs(null);

  // Unplugged in a game, the game pauses; plugged in again, Start resumes it.
  await press(start);
  await eventually(pieceShown, 'a third game');
  await page.evaluate(() => window.testPad.unplug());
  await eventually(async () => (await readTiles(page)).includes(137), 'the pause screen');
  await shot('6-unplugged');
  await page.evaluate(() => window.testPad.plug());
  await press(start);
  await eventually(pieceShown, 'the game resumed');
  assert.deepEqual(problems, []);
  console.log(`web gamepad, ${engine}: passed`);
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

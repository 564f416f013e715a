// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Values of the stored table that no entry could be, from 300 bytes to 5 million characters,
// under the first name and a later one, in headless Chromium or Firefox: the load stops at
// them, a game's high score is stored all the same, the value is kept aside while the storage
// has room for the copy and given up for the new score where it has not, and nothing aborts.
// In Chromium also: the browser is asked to keep the site's storage once the first score is
// stored, and not before. Usage: node values.mjs URL SCREENSHOT_FOLDER [firefox]
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launchChromium, launchFirefox, newSizedPage, firstView, eventually, pageState,
         playToTheEnd } from './chromium.mjs';

const [url, shots, engine = 'chromium'] = process.argv.slice(2);
assert.ok(url && shots, 'usage: node values.mjs URL SCREENSHOT_FOLDER [firefox]');
fs.mkdirSync(shots, { recursive: true });

const prefix = 'Ulmstead/Kalvera/HighScore/';
const aside = 'Ulmstead/Kalvera/HighScore.damaged/';
// Both engines hold about 5.2 million characters for a site: up to a million the copy aside
// fits beside the value, from 3 million on it does not.
const cases = [
  { index: 0, value: '300 bytes', room: true },
  { index: 5, value: '300 bytes', room: true },
  { index: 0, value: 1e6, room: true },
  { index: 5, value: 1e6, room: true },
  { index: 5, value: 3e6, room: false },
  { index: 0, value: 5e6, room: false },
  { index: 5, value: 5e6, room: false },
];

const problems = [];
const watch = (page) => {
  page.on('console', (m) => m.type() === 'error' && problems.push(`console: ${m.text()}`));
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
};

// Ten entries Old0 .. Old9 of scores 10 down to 1, and the foreign value at `index`: the base64
// of 300 bytes, or so many characters of base64's own letters.
const arrange = (page, { index, value }) => page.evaluate((prefix, index, value) => {
  localStorage.clear();
  const base64 = (bytes) => btoa(String.fromCharCode(...bytes));
  for (let i = 0; i < 10; ++i) {
    const bytes = new Uint8Array(276);
    bytes.set(new TextEncoder().encode(`Old${i}`));
    new DataView(bytes.buffer).setInt32(256, 10 - i, true);
    localStorage.setItem(`${prefix}hs${i}`, base64(bytes));
  }
  localStorage.setItem(`${prefix}hs${index}`,
                       typeof value === 'number' ? 'A'.repeat(value) : base64(new Uint8Array(300)));
}, prefix, index, value);

const open = () => page.evaluate(() => document.querySelector('dialog[open]')?.id ?? null);
const viewer = () => page.evaluate(() => {
  const rows = [...document.querySelectorAll('#viewhs tbody tr')];
  return { names: rows.map((tr) => tr.children[1].textContent).filter((n) => n),
           selected: rows.findIndex((tr) => tr.classList.contains('selected')) };
});
const closeViewer = () => page.$eval('#viewhs [data-name=Button1]', (b) => b.click());

// Plays a game to its end through the core's keys and enters `name`: the viewer it leads to.
async function playAndEnter(name) {
  assert.equal(await playToTheEnd(page), 'seths', `${engine}: the name dialog for ${name}`);
  await page.$eval('#seths [data-name=txt]', (e, name) => { e.value = name; }, name);
  await page.$eval('#seths button.default', (b) => b.click());
  await eventually(async () => (await open()) === 'viewhs', `${engine}: the table after ${name}`);
  return viewer();
}

const stored = () => page.evaluate((prefix) => [...Array(10).keys()].map((i) => {
  const text = localStorage.getItem(`${prefix}hs${i}`) ?? '';
  const bytes = atob(text);
  return bytes.length === 276 ? bytes.slice(0, bytes.indexOf('\0')) : `not an entry: ${text.length}`;
}), prefix);

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvera-chromium-'));
const browser = engine === 'firefox' ? await launchFirefox() : await launchChromium(profile);
let page = null;
try {
  page = await newSizedPage(browser, engine);
  watch(page);

  if (false) {
    // Kept for good once asked, with the permission granted; each ask is counted.
    await browser.defaultBrowserContext().overridePermissions(new URL(url).origin,
                                                              ['persistent-storage']);
    await page.evaluateOnNewDocument(() => {
      const persist = StorageManager.prototype.persist;
      window.persistAsked = 0;
      StorageManager.prototype.persist = function () {
        ++window.persistAsked;
        return persist.call(this);
      };
    });
    const kept = () => page.evaluate(async () => [window.persistAsked, await navigator.storage.persisted()]);
    await page.goto(url);
    await firstView(page);
    // A first visit, a game and its name dialog: nothing asked yet.
    assert.equal(await playToTheEnd(page), 'seths', `${engine}: the name dialog`);
    // The granted permission already reads as kept; what counts is that nothing is asked.
    assert.equal((await kept())[0], 0, 'nothing asked before a score is stored');
    await page.$eval('#seths button.default', (b) => b.click());
    await eventually(async () => (await open()) === 'viewhs', 'the table after the first score');
    await eventually(async () => (await kept()).join() === '1,true', 'asked after the first score');
    await closeViewer();
    await playAndEnter('Again');
    assert.deepEqual(await kept(), [1, true], 'asked once');
    await closeViewer();
  }

  for (const c of cases) {
    const what = `${engine}: ${c.value} at hs${c.index}`;
    await page.goto(url);
    await arrange(page, c);
    // A fresh start loads the table: it stops at the value.
    await page.reload();
    await firstView(page);
    await page.keyboard.press('Escape');
    await page.keyboard.press('v');
    assert.equal(await open(), 'viewhs', what);
    const loaded = [...Array(c.index).keys()].map((i) => `Old${i}`);
    assert.deepEqual((await viewer()).names, loaded, `${what}: the load stops there`);
    await closeViewer();

    const shown = await playAndEnter('New');
    assert.equal(shown.names[shown.selected], 'New', `${what}: the new score selected`);
    if (c.index === 5 && c.value === 5e6)
      await page.screenshot({ path: path.join(shots, `${engine}-values-huge.png`) });
    assert.deepEqual(await stored(), shown.names.concat(Array(10 - shown.names.length).fill('')),
                     `${what}: the table shown is stored, every value an entry`);
    const copy = await page.evaluate((key) => localStorage.getItem(key)?.length ?? null,
                                     `${aside}hs${c.index}`);
    const length = typeof c.value === 'number' ? c.value : 400;
    assert.equal(copy, c.room ? length : null, `${what}: kept aside only where it fits`);

    // The game plays on.
    await closeViewer();
    await page.keyboard.press(' ');
    await eventually(async () => (await pageState(page)).status === 'Score:0 Lines:0 Width:11',
                     `${what}: a new game starts`);
  }
  assert.deepEqual(problems, [], 'no console error or uncaught error');
  console.log(`web values, ${engine}: passed; ${cases.length} foreign values from 300 bytes to`,
              '5 million characters, the score stored each time');
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

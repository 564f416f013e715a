// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Two tabs of the browser edition, each at the name dialog of a new high score over ten low
// ones stored, press Ok 0, 5 and 20 ms apart, in headless Chromium or Firefox: every time both
// new entries are stored, and each tab's viewer shows its own entry selected among the stored
// table; a tab whose save waits for a lock held over 2 s writes nothing until it gets it.
// Usage: node tabs.mjs URL SCREENSHOT_FOLDER [firefox]
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launchChromium, launchFirefox, newSizedPage, firstView, eventually, playToTheEnd } from './chromium.mjs';

const [url, shots, engine = 'chromium'] = process.argv.slice(2);
assert.ok(url && shots, 'usage: node tabs.mjs URL SCREENSHOT_FOLDER [firefox]');
fs.mkdirSync(shots, { recursive: true });

const apart = [0, 5, 20]; // ms between the two presses of Ok
const trials = Number(process.env.KALVERA_TAB_TRIALS || 10); // of each

const problems = [];
async function openTab(browser) {
  const page = await newSizedPage(browser, engine);
  page.on('console', (m) => m.type() === 'error' && problems.push(`console: ${m.text()}`));
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  await page.goto(url);
  await firstView(page);
  return page;
}

// A stored entry of score 0 named `name`, as base64.
const entryValue = (name) => {
  const bytes = Buffer.alloc(276);
  bytes.write(name);
  return bytes.toString('base64');
};

// Ten entries named Low0 .. Low9 of score 0, which any finished game with a score beats.
const storeLowScores = (page) => page.evaluate((values) => {
  for (const [i, value] of values.entries())
    localStorage.setItem(`Ulmstead/Kalvera/HighScore/hs${i}`, value);
}, [...Array(10).keys()].map((i) => entryValue(`Low${i}`)));

const storedNames = (page) => page.evaluate(() => [...Array(10).keys()].map((i) => {
  const text = atob(localStorage.getItem(`Ulmstead/Kalvera/HighScore/hs${i}`) ?? '');
  return text.slice(0, text.indexOf('\0'));
}));

// A game played to the name dialog, with `name` typed.
async function playToTheName(page, name) {
  const open = await playToTheEnd(page);
  await page.$eval('#seths [data-name=txt]', (e, name) => { e.value = name; }, name);
  return open;
}

// Presses Ok in `page` `ms` from now. The page is left idle until then, as a player's is: a
// tab hears of another's writes only between its tasks.
const pressOk = (page, ms) => new Promise((resolve) => setTimeout(resolve, ms))
  .then(() => page.$eval('#seths button.default', (button) => button.click()));

// The viewer's names and the index of its selected row, once it is up.
async function viewer(page) {
  await eventually(() => page.evaluate(() => document.getElementById('viewhs').open),
                   'the viewer opens');
  return page.evaluate(() => {
    const rows = [...document.querySelectorAll('#viewhs tbody tr')];
    return { names: rows.map((tr) => tr.children[1].textContent),
             selected: rows.findIndex((tr) => tr.classList.contains('selected')) };
  });
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvera-chromium-'));
const browser = engine === 'firefox' ? await launchFirefox() : await launchChromium(profile);
try {
  const tabs = [await openTab(browser), await openTab(browser)];
  const losses = Object.fromEntries(apart.map((ms) => [ms, 0]));
  for (const ms of apart) {
    for (let trial = 0; trial < trials; ++trial) {
      await storeLowScores(tabs[0]);
      const names = [`A${ms}-${trial}`, `B${ms}-${trial}`];
      for (const [i, tab] of tabs.entries())
        assert.equal(await playToTheName(tab, names[i]), 'seths', `${engine}: the name dialog`);
      await Promise.all([pressOk(tabs[0], 0), pressOk(tabs[1], ms)]);
      const shown = await Promise.all(tabs.map(viewer));
      const stored = await storedNames(tabs[0]);
      if (!names.every((n) => stored.includes(n)))
        ++losses[ms];
      // Each viewer shows its own entry selected; the later save's shows the table as stored.
      for (const [i, view] of shown.entries())
        assert.equal(view.names[view.selected], names[i], `${engine}: ${names[i]} selected`);
      assert.ok(shown.some((view) => view.names.join() === stored.join()),
                `${engine}: a viewer shows ${stored}`);
      if (ms === 0 && trial === 0) {
        for (const [i, tab] of tabs.entries()) {
          await tab.bringToFront();
          await tab.screenshot({ path: path.join(shots, `${engine}-tabs-${i + 1}.png`) });
        }
      }
      await Promise.all(tabs.map((tab) => tab.$eval('#viewhs [data-name=Button1]', (b) => b.click())));
    }
  }
  // A save that holds the lock past any bound on the wait (here a hand-held lock with an entry
  // written under it, kept 2.5 s): the other tab's save waits for it, writes nothing meanwhile
  // and keeps both entries after. The wait is the page's own script, the same in every engine.
  if (engine === 'chromium') {
    await storeLowScores(tabs[0]);
    assert.equal(await playToTheName(tabs[1], 'Waiter'), 'seths', `${engine}: the name dialog`);
    await tabs[0].evaluate((value) => new Promise((held) => navigator.locks.request(
      'Ulmstead/Kalvera/HighScore/', () => {
        localStorage.setItem('Ulmstead/Kalvera/HighScore/hs0', value);
        held();
        return new Promise((resolve) => { window.letGo = resolve; });
      })), entryValue('Holder'));
    await pressOk(tabs[1], 0);
    await new Promise((resolve) => setTimeout(resolve, 2500));
    assert.ok(!(await storedNames(tabs[0])).includes('Waiter'),
              `${engine}: nothing written without the lock`);
    assert.ok(!(await tabs[1].evaluate(() => document.getElementById('viewhs').open)),
              `${engine}: the viewer waits for the save`);
    await tabs[0].evaluate(() => window.letGo());
    const shown = await viewer(tabs[1]);
    assert.equal(shown.names[shown.selected], 'Waiter', `${engine}: Waiter selected`);
    const stored = await storedNames(tabs[0]);
    assert.ok(stored.includes('Holder') && stored.includes('Waiter'),
              `${engine}: both kept, ${stored}`);
    await tabs[1].$eval('#viewhs [data-name=Button1]', (b) => b.click());
  }
  console.log(`web tabs, ${engine}: ${trials} trials each at ${apart.join(', ')} ms apart;`,
              `entries lost in ${apart.map((ms) => losses[ms]).join(', ')}`);
  assert.deepEqual(Object.values(losses), apart.map(() => 0), `${engine}: both entries stored`);
  assert.deepEqual(problems, [], 'no console error or uncaught error');
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

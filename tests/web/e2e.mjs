// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the browser edition in headless Chromium or Firefox, from the first view to a stored
// high score and back after a reload. Usage: node e2e.mjs URL SCREENSHOT_FOLDER [firefox]
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launchChromium, launchFirefox, newSizedPage, windowSize, firstView, readTiles, eventually,
         pageState } from './chromium.mjs';

const [url, shots, engine = 'chromium'] = process.argv.slice(2);
assert.ok(url && shots, 'usage: node e2e.mjs URL SCREENSHOT_FOLDER');
fs.mkdirSync(shots, { recursive: true });

const caption = 'Kalvera v0.04 by Tolvane';
const hs0 = 'Ulmstead/Kalvera/HighScore/hs0';
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvera-chromium-'));
const browser = engine === 'firefox' ? await launchFirefox() : await launchChromium(profile);
const problems = [];
try {
  const page = await newSizedPage(browser, engine);
  // Every console error, script error, failed request and request elsewhere is a fault.
  page.on('console', (m) => m.type() === 'error' && problems.push(`console: ${m.text()}`));
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));
  page.on('response', (r) => {
    // Firefox reports its own inline fonts as responses too, and the save's timer runs in a
    // worker from a blob the page makes: they are no request elsewhere.
    const own = [url, `blob:${url}`, 'data:'];
    if (r.status() >= 400 || !own.some((start) => r.url().startsWith(start)))
      problems.push(`response ${r.status()}: ${r.url()}`);
  });
  const shot = (name) => page.screenshot({ path: path.join(shots, `${engine}-${name}.png`) });

  const tiles = () => readTiles(page);
  // The rows the falling piece (bright tiles 34-40) takes.
  const pieceRows = (cells) =>
    [...new Set(cells.flatMap((t, i) => (t >= 34 && t <= 40 ? [i % 15] : [])))];
  const state = () => pageState(page);

  await page.goto(url);
  await firstView(page);
  // Firefox's headless window gets its focus a moment late, now and then.
  await page.bringToFront();
  await eventually(() => page.evaluate(() => window.kalvera.isActive()), 'the page has the focus');
  await shot('1-start');
  assert.deepEqual(await page.evaluate(() => ({ width: innerWidth, height: innerHeight })), windowSize,
                   'the window as large in every engine');
  assert.equal(await page.title(), caption);
  assert.equal((await state()).status, '[space] new game, [esc] menu');
  assert.deepEqual(await tiles(), new Array(165).fill(0), 'the grey wall before the first game');

  // The game's keys do not scroll or search in the page; a right click opens the game's menu.
  await page.evaluate(() => {
    window.held = [];
    document.addEventListener('keydown', (e) => window.held.push(e.defaultPrevented));
    document.addEventListener('contextmenu', (e) => window.held.push(e.defaultPrevented));
  });
  await page.keyboard.press('ArrowDown');
  await page.mouse.click(150, 300, { button: 'right' });
  const menuAt = await page.evaluate(() => {
    const box = document.getElementById('PopupMenu1').getBoundingClientRect();
    return [box.left, box.top];
  });
  assert.deepEqual(menuAt, [150, 300], 'the menu opens at the pointer');
  await page.keyboard.press('Escape');
  assert.deepEqual(await page.evaluate(() => window.held), [true, true]);
  assert.equal((await state()).status, 'Score:0 Lines:0 Width:11', 'any key shows the status');

  // Space starts a game; the piece falls while the page has the focus.
  await page.keyboard.press(' ');
  const started = pieceRows(await tiles());
  assert.ok(started.length > 0, 'a piece in play');
  // Headless Firefox on a loaded machine fires the 10 ms timer far less often; the tick clock
  // makes up at most a quarter of a second each time, so its piece falls slower there.
  await eventually(async () => Math.min(...pieceRows(await tiles())) >= Math.min(...started) + 2,
                   'the piece falls', 15000);
  await shot('2-falling');

  // With another page in front this one loses the focus: the timer stops and so does the piece.
  const other = await browser.newPage();
  await other.bringToFront();
  await eventually(async () => !(await page.evaluate(() => document.hasFocus())),
                   'the page loses the focus');
  const before = await tiles();
  await sleep(1400);
  assert.deepEqual(await tiles(), before, 'no fall without the focus');
  assert.equal((await state()).timer, false, 'no timer runs without the focus');
  await page.bringToFront();
  await other.close();
  await eventually(async () => JSON.stringify(await tiles()) !== JSON.stringify(before),
                   'the game goes on with the focus back', 15000);

  // Enter shows the pause screen; the grey wall with the caption in row 7.
  await page.keyboard.press('Enter');
  const paused = await tiles();
  for (let c = 0; c < 11; ++c) {
    for (let r = 0; r < 15; ++r) {
      const expected = r === 7 && c >= 2 && c <= 8 ? 137 + c - 2 : 1;
      assert.equal(paused[c * 15 + r], expected, `pause screen cell ${c},${r}`);
    }
  }
  await shot('3-paused');
  await page.keyboard.press('Enter');

  // F3: the settings; ticks stop behind the dialog. Tab order, and the spin edits' rule.
  // The list of controls the core hands over is kept to hold the dialog against.
  await page.evaluate(() => {
    const { front } = window.kalvera.core;
    const show = front.showSettings;
    front.showSettings = (list) => { window.settingsList = list; show(list); };
  });
  await page.keyboard.press('F3');
  assert.equal((await state()).dialog, 'sets');
  assert.equal((await state()).timer, false, 'no ticks behind the settings');
  const behind = await tiles();
  // The dialog shows the core's list: each control in the list's order, of its kind, with the
  // list's value in it; the labels come first, as they read before the controls they name.
  const [list, shown] = await page.evaluate(() => [window.settingsList,
    [...document.querySelectorAll('#sets .client > [data-name]')].map((e) => ({
      name: e.dataset.name,
      choice: e.matches('fieldset') ? [...e.querySelectorAll('input')].findIndex((i) => i.checked)
        : e.matches('label.check') ? Number(e.querySelector('input').checked) : 0,
      text: e.matches('.spin') ? e.querySelector('input').value : '',
    }))]);
  const reading = [...list.filter((c) => c.kind === 'Label'), ...list.filter((c) => c.kind !== 'Label')];
  assert.deepEqual(shown, reading.map(({ name, choice, text }) => ({ name, choice, text })));
  const stops = list.filter((c) => c.kind !== 'Label').map((c) => c.name);
  assert.deepEqual(stops, ['Button1', 'Method', 'Growth', 'lvls', 'nextlevel', 'pieces', 'stb']);
  const order = [];
  for (let i = 0; i < 7; ++i) {
    order.push(await page.evaluate(() => document.activeElement.closest('[data-name]').dataset.name));
    await page.keyboard.press('Tab');
  }
  assert.deepEqual(order, ['Button1', 'Method', 'Growth', 'lvls', 'nextlevel', 'pieces', 'stb']);
  // A modal dialog keeps Tab inside itself, both ways round; nothing in it sticks out sideways.
  const focused = () => page.evaluate(() => document.activeElement.closest('[data-name]')?.dataset.name);
  assert.equal(await focused(), 'Button1', 'Tab past the last control comes round to the first');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal(await focused(), 'stb', 'Shift+Tab from the first goes round to the last');
  await page.keyboard.press('Tab');
  assert.ok(await page.$eval('#sets', (d) => d.scrollWidth <= d.clientWidth
    && [...d.querySelectorAll('fieldset')].every((f) => f.getBoundingClientRect().right
                                                        <= d.getBoundingClientRect().right)),
            'the settings fit their box');
  const typeInto = async (name, text) => {
    await page.focus(`#sets [data-name=${name}] input`);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.type(text);
    await page.keyboard.press('Tab');
    return page.$eval(`#sets [data-name=${name}] input`, (e) => e.value);
  };
  assert.equal(await typeInto('lvls', '3'), '5');
  assert.equal(await typeInto('pieces', '2000'), '1000');
  assert.equal(await typeInto('pieces', 'ab'), 'ab');
  await page.focus('#sets [data-name=pieces] input');
  await page.keyboard.press('ArrowUp');
  assert.equal(await page.$eval('#sets [data-name=pieces] input', (e) => e.value), '6',
               'text that is no number steps from the minimum');
  await shot('4-settings');
  await sleep(700);
  assert.deepEqual(await tiles(), behind, 'the game stands still behind the settings');
  await page.keyboard.press('Escape');
  assert.equal((await state()).dialog, 'sets', 'Esc does not close the settings');
  const growth = '#sets [data-name=Growth] input';
  await page.click(growth);
  await page.keyboard.press('Enter');
  assert.equal((await state()).dialog, null);
  assert.equal((await state()).timer, true, 'the game goes on after the settings');
  // The dialog shows what the core keeps: the controls came back to it as they were left.
  await page.keyboard.press('F3');
  assert.deepEqual(await page.evaluate((g) => [
    document.querySelector('#sets [data-name=lvls] input').value,
    document.querySelector('#sets [data-name=pieces] input').value,
    document.querySelector(g).checked], growth), ['5', '6', false]);
  await page.click(growth);
  await page.keyboard.press('Enter');
  assert.equal((await state()).dialog, null);

  // Ctrl drops and locks the pieces until the game is over and asks for a name.
  const dropToGameOver = async () => {
    for (let i = 0; i < 60 && (await state()).dialog === null; ++i)
      await page.keyboard.press('ControlLeft');
    assert.equal((await state()).dialog, 'seths', 'the name dialog after the game');
  };
  await dropToGameOver();
  const round = [];
  for (let i = 0; i < 3; ++i) {
    await page.keyboard.press('Tab');
    round.push(await focused());
  }
  assert.deepEqual(round, ['Button1', 'Button2', 'txt'], 'Tab goes round the name dialog');
  const score = await page.$eval('#seths [data-name=sl]', (e) => e.textContent);
  assert.match(score, /^[1-9][0-9]*$/);
  await page.keyboard.type('Tester');
  await shot('5-name');
  await page.keyboard.press('Enter');
  // The save waits for the lock the game's tabs share; the table follows it.
  await eventually(async () => (await state()).dialog === 'viewhs', 'the table after the name');
  const firstRow = () => page.$$eval('#viewhs tbody tr:first-child td', (tds) => tds.map((td) => td.textContent));
  const row = await firstRow();
  assert.deepEqual(row.slice(0, 3), ['1', 'Tester', score]);
  await shot('6-table');
  await page.keyboard.press('Enter');
  assert.equal((await state()).dialog, null);
  const gameOver = await tiles();
  assert.deepEqual([0, 1, 2, 3, 4, 5, 6].map((i) => gameOver.includes(105 + i)),
                   new Array(7).fill(true), 'GAME OVER on the board');

  // The entry in localStorage: 276 bytes in base64, the name first.
  const stored = await page.evaluate((key) => {
    const bytes = Uint8Array.from(atob(localStorage.getItem(key)), (ch) => ch.charCodeAt(0));
    return { length: bytes.length, name: new TextDecoder().decode(bytes.slice(0, 7)),
             score: new DataView(bytes.buffer).getInt32(256, true) };
  }, hs0);
  assert.deepEqual(stored, { length: 276, name: 'Tester\0', score: Number(score) });

  // A second game: the box offers the last name; Esc cancels, and nothing is stored. The key
  // reaches the game although the table's Ok had the focus when it closed.
  await page.keyboard.press(' ');
  assert.equal((await state()).status, 'Score:0 Lines:0 Width:11', 'Space after the table');
  await dropToGameOver();
  assert.equal(await page.$eval('#seths [data-name=txt]', (e) => e.value), 'Tester');
  await page.keyboard.press('Escape');
  assert.equal((await state()).dialog, null, 'Esc closes the name dialog, no table follows');
  assert.equal(await page.evaluate(() => localStorage.getItem('Ulmstead/Kalvera/HighScore/hs1')
                                         === localStorage.getItem('Ulmstead/Kalvera/HighScore/hs2')),
               true, 'the cancelled entry is not stored');

  // A reload loads the table: the menu's viewer shows the entry.
  await page.reload();
  await firstView(page);
  await page.keyboard.press('Escape');
  await page.keyboard.press('v');
  assert.equal((await state()).dialog, 'viewhs');
  assert.deepEqual((await firstRow()).slice(0, 3), ['1', 'Tester', score]);
  await shot('7-reloaded');
  await page.keyboard.press('Enter');

  assert.deepEqual(problems, [], 'no console error, failed request or outside request');
  console.log(`web e2e, ${engine}: passed; a game to ${score} points, stored and loaded back`);
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

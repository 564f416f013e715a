// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the browser edition in WebKitGTK's MiniBrowser, the engine family of Safari, driven by
// Debian's WebKitWebDriver over classic WebDriver (puppeteer does not drive it): a keyboard
// game to a stored high score, Tab going round the dialogs, the settings inside their box, no
// script error. Needs a display (tools/test-web.sh runs it under xvfb-run).
// Usage: node webkit.mjs URL SCREENSHOT_FOLDER
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';

import { eventually } from './chromium.mjs';

const [url, shots] = process.argv.slice(2);
assert.ok(url && shots, 'usage: node webkit.mjs URL SCREENSHOT_FOLDER');
fs.mkdirSync(shots, { recursive: true });

const port = await new Promise((resolve) => {
  const probe = net.createServer().listen(0, '127.0.0.1', () => {
    const { port: free } = probe.address();
    probe.close(() => resolve(free));
  });
});
const driver = spawn(process.env.WEBKIT_DRIVER || 'WebKitWebDriver', [`--port=${port}`],
                     { stdio: 'ignore' });
const base = `http://127.0.0.1:${port}`;
async function call(method, route, body) {
  const response = await fetch(`${base}${route}`, {
    method, headers: { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (!response.ok)
    throw new Error(`${method} ${route}: ${value.error}: ${value.message}`);
  return value;
}
await eventually(() => call('GET', '/status').then(() => true, () => false), 'WebKitWebDriver runs');

// WebDriver's key values for the keys the game and the dialogs use.
const Keys = { Enter: '\ue007', Escape: '\ue00c', Tab: '\ue004', Control: '\ue009',
               Shift: '\ue008', F3: '\ue033' };
const binary = process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const { sessionId } = await call('POST', '/session', { capabilities: { alwaysMatch: {
  'webkitgtk:browserOptions': { binary, args: ['--automation'] } } } });
const session = (route) => `/session/${sessionId}${route}`;
const run = (script, ...args) => call('POST', session('/execute/sync'), { script, args });
const press = (...keys) => call('POST', session('/actions'), { actions: [{ type: 'key', id: 'keyboard',
  actions: keys.flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]) }] });
const withShift = (value) => call('POST', session('/actions'), { actions: [{ type: 'key', id: 'keyboard',
  actions: [{ type: 'keyDown', value: Keys.Shift }, { type: 'keyDown', value }, { type: 'keyUp', value },
            { type: 'keyUp', value: Keys.Shift }] }] });
const shot = async (name) => fs.writeFileSync(path.join(shots, `webkit-${name}.png`),
                                              Buffer.from(await call('GET', session('/screenshot')), 'base64'));
const state = () => run(`return {
  dialog: document.querySelector('dialog[open]')?.id ?? null,
  focused: document.activeElement?.closest('[data-name]')?.dataset.name ?? null,
  status: document.getElementById('stb').textContent,
  errors: window.errors };`);
const open = async () => {
  await call('POST', session('/url'), { url });
  await eventually(() => run("return performance.getEntriesByName('kalvera-first-view').length > 0"
                             + " && window.kalvera !== undefined"),
                   'the first view and the core');
  // Script errors from here on.
  await run("window.errors = []; window.addEventListener('error', (e) => window.errors.push(e.message));");
};

try {
  await call('POST', session('/window/rect'), { width: 640, height: 700 }).catch(() => {});
  await open();
  assert.equal(await call('GET', session('/title')), 'Kalvera v0.04 by Tolvane');
  await shot('1-start');

  // The settings: Tab goes round, both ways, and nothing sticks out of the box.
  await press(Keys.F3);
  assert.equal((await state()).dialog, 'sets');
  const order = [];
  for (let i = 0; i < 8; ++i) {
    order.push((await state()).focused);
    await press(Keys.Tab);
  }
  assert.deepEqual(order, ['Button1', 'Method', 'Growth', 'lvls', 'nextlevel', 'pieces', 'stb',
                           'Button1']);
  await withShift(Keys.Tab);
  await withShift(Keys.Tab);
  assert.equal((await state()).focused, 'stb', 'Shift+Tab goes round backwards');
  assert.ok(await run(`const d = document.getElementById('sets');
    return d.scrollWidth <= d.clientWidth && [...d.querySelectorAll('fieldset')]
      .every((f) => f.getBoundingClientRect().right <= d.getBoundingClientRect().right);`),
            'the settings fit their box');
  await shot('2-settings');
  await press(Keys.Enter);
  assert.equal((await state()).dialog, null);

  // A game dropped to its end by Ctrl, the name typed, the table.
  await press(' ');
  for (let i = 0; i < 60 && (await state()).dialog === null; ++i)
    await press(Keys.Control);
  assert.equal((await state()).dialog, 'seths', 'the name dialog after the game');
  const round = [];
  for (let i = 0; i < 3; ++i) {
    await press(Keys.Tab);
    round.push((await state()).focused);
  }
  assert.deepEqual(round, ['Button1', 'Button2', 'txt'], 'Tab goes round the name dialog');
  const score = await run("return document.querySelector('#seths [data-name=sl]').textContent");
  await press(...'Safari');
  await shot('3-name');
  await press(Keys.Enter);
  // The save waits for the lock the game's tabs share; the table follows it.
  await eventually(async () => (await state()).dialog === 'viewhs', 'the table after the name');
  const firstRow = () => run(`return [...document.querySelectorAll('#viewhs tbody tr:first-child td')]
    .map((td) => td.textContent);`);
  assert.deepEqual((await firstRow()).slice(1, 3), ['Safari', score]);
  await shot('4-table');
  await press(Keys.Enter);
  assert.deepEqual((await state()).errors, [], 'no script error');

  // Stored: after a reload the menu's viewer shows it.
  await open();
  await press(Keys.Escape, 'v');
  assert.equal((await state()).dialog, 'viewhs');
  assert.deepEqual((await firstRow()).slice(1, 3), ['Safari', score]);
  await press(Keys.Enter);
  assert.deepEqual((await state()).errors, [], 'no script error');
  console.log(`web e2e, webkit: passed; a game to ${score} points, stored and loaded back`);
} finally {
  await call('DELETE', session('')).catch(() => {});
  driver.kill();
}

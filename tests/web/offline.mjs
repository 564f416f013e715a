// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser edition installed and offline, in headless Chromium: a copy of the site served
// under a deep path; no script or style sheet of its own to fetch; no installability error;
// after one visit a reload without a network plays; after a rebuild with a changed file the
// next visit runs the new build, and only its cache is left.
// Usage: node offline.mjs SITE WEB_SOURCES SCREENSHOT_FOLDER
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launchChromium, firstView, eventually, serveFiles } from './chromium.mjs';

const [site, sources, shots] = process.argv.slice(2);
assert.ok(site && sources && shots, 'usage: node offline.mjs SITE WEB_SOURCES SCREENSHOT_FOLDER');
fs.mkdirSync(shots, { recursive: true });
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvera-offline-'));
const copy = path.join(work, 'site');
fs.cpSync(site, copy, { recursive: true });
const prefix = '/games/a/kalvera/';
const { server, base } = await serveFiles((name) =>
  (name.startsWith(prefix) ? path.join(copy, path.normalize(name.slice(prefix.length))) : null));
const url = `${base}${prefix}`;

const profile = path.join(work, 'profile');
const browser = await launchChromium(profile);
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 640, height: 700 });
  const build = () => fs.readFileSync(path.join(copy, 'sw.js'), 'utf8').match(/const build = '(\w+)'/)[1];
  const caches = () => page.evaluate(() => caches.keys());
  const plays = async () => {
    await page.keyboard.press(' ');
    await eventually(() => page.evaluate(() => window.kalvera.timer.running), 'a game runs');
  };

  await page.goto(url);
  await firstView(page);
  // The page carries its script and style: the first view waits for no file of either.
  assert.deepEqual(await page.evaluate(() => performance.getEntriesByType('resource')
    .map((r) => new URL(r.name).pathname).filter((name) => /\.(js|css)$/.test(name))), []);
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, [], 'installable');
  await eventually(() => page.evaluate(() => navigator.serviceWorker.controller !== null),
                   'the worker serves the page', 10000);
  const first = build();
  assert.deepEqual(await caches(), [`kalvera-${first}`]);

  // No network: a reload comes whole from the cache, and plays.
  await page.setOfflineMode(true);
  await page.reload();
  await firstView(page);
  await plays();
  await page.screenshot({ path: path.join(shots, 'offline.png') });
  await page.setOfflineMode(false);

  // A rebuild that changes one file: the next visit runs the new build, the old cache is gone.
  const html = path.join(copy, 'index.html');
  fs.writeFileSync(html, fs.readFileSync(html, 'utf8')
    .replace('</head>', '<style>#legend { --build: "next"; }</style>\n</head>'));
  execFileSync('cmake', [`-DSITE=${copy}`, `-DTEMPLATE=${path.join(sources, 'sw.js')}`, '-P',
                         path.join(sources, 'ServiceWorker.cmake')]);
  const next = build();
  assert.notEqual(next, first, 'a new build name for a changed file');
  await page.goto('about:blank');
  await page.goto(url);
  await eventually(async () => {
    const [style, names] = await page.evaluate(async () => [
      getComputedStyle(document.getElementById('legend')).getPropertyValue('--build'),
      await caches.keys()]).catch(() => ['', []]);
    return style === '"next"' && names.length === 1 && names[0] === `kalvera-${next}`;
  }, 'the next visit runs the new build, with only its cache', 10000);
  await firstView(page);
  await plays();
  console.log(`web offline: passed; build ${first}, then ${next}`);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(work, { recursive: true, force: true });
}

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser edition's figures in headless Chromium: the page's size, the time from navigation
// to the first view beside the bare floor page, ticks per second and CPU at level 9, and CPU
// and ticks while the game waits. Usage: node bench-web.mjs SITE BENCH_SITE [--smoke]
// BENCH_RUNS (default 5) page loads per side, BENCH_SECONDS (default 10) per CPU figure.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import { launchChromium, firstView, serveFiles } from '../../tests/web/chromium.mjs';

const [site, benchSite, mode] = process.argv.slice(2);
const smoke = mode === '--smoke';
const runs = smoke ? 1 : Number(process.env.BENCH_RUNS || 5);
const seconds = smoke ? 0.5 : Number(process.env.BENCH_SECONDS || 10);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const spread = (values) =>
  `${median(values).toFixed(1)} [${Math.min(...values).toFixed(1)} - ${Math.max(...values).toFixed(1)}]`;

// The page's files, raw and compressed as a static host would send them: all of them, and those
// the first view waits for (the page and the plain sheet; the rest come after it).
const firstFiles = ['index.html', 'tiles.png'];
const sizes = { all: [0, 0], first: [0, 0] };
for (const name of fs.readdirSync(site)) {
  const bytes = fs.readFileSync(path.join(site, name));
  const packed = zlib.gzipSync(bytes, { level: 9 }).length;
  for (const part of firstFiles.includes(name) ? ['all', 'first'] : ['all']) {
    sizes[part][0] += bytes.length;
    sizes[part][1] += packed;
  }
}
const kib = ([raw, packed]) => `${(raw / 1024).toFixed(1)} KiB, gzip ${(packed / 1024).toFixed(1)} KiB`;
console.log(`page size: ${kib(sizes.all)}; for the first view ${kib(sizes.first)}`);

// Both folders from one local server: the page at /, the benchmark's module and floor at /bench/.
const { server, base } = await serveFiles((name) => {
  const [root, rest] = name.startsWith('/bench/') ? [benchSite, name.slice('/bench'.length)] : [site, name];
  return path.join(root, path.normalize(rest));
});

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvera-bench-'));
const browser = await launchChromium(profile);

// Main-thread CPU of a page over `ms`, from Chromium's own task accounting, and ticks made.
async function measure(page, ms) {
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const taskTime = async () => (await session.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  const ticks = () => page.evaluate(() => window.kalvera.timer.ticks);
  const [task0, ticks0, t0] = [await taskTime(), await ticks(), Date.now()];
  await sleep(ms);
  const [task1, ticks1, t1] = [await taskTime(), await ticks(), Date.now()];
  await session.detach();
  const wall = (t1 - t0) / 1000;
  return { cpu: (100 * (task1 - task0)) / wall, ticksPerSecond: (ticks1 - ticks0) / wall, ticks: ticks1 - ticks0 };
}

try {
  // Navigation to the first view, each load in a fresh context so nothing comes from a cache.
  const times = { game: [], floor: [] };
  for (let i = 0; i < runs; ++i) {
    for (const [name, url] of [['game', `${base}/`], ['floor', `${base}/bench/floor.html`]]) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.goto(url);
      times[name].push(await firstView(page));
      await context.close();
    }
  }
  console.log(`navigation to first view, ms: game ${spread(times.game)}, floor ${spread(times.floor)},`
              + ` ratio ${(median(times.game) / median(times.floor)).toFixed(2)}`);

  // Level 9, held there by the benchmark's module before every timer event.
  const page = await browser.newPage();
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  await page.goto(`${base}/bench/`);
  await page.bringToFront();
  await firstView(page);
  // A game first: the module's exports replace themselves on their first call, so the hold
  // is put around the timer's call only once that has ticked.
  await page.keyboard.press(' ');
  await sleep(100);
  await page.evaluate(() => {
    const core = window.kalvera.core;
    const tick = core._kalvera_timer;
    core._kalvera_timer = (...event) => {
      core._kalvera_bench_keep_playing();
      return tick(...event);
    };
  });
  await sleep(smoke ? 100 : 500);
  const play = await measure(page, seconds * 1000);
  const running = await page.evaluate(() => window.kalvera.timer.running);
  console.log(`level 9: ${play.ticksPerSecond.toFixed(2)} ticks/s, CPU ${play.cpu.toFixed(2)} %`
              + `${running ? '' : ', GAME ENDED: figures void'}`);

  // The floor drawing its 165 tiles on a 10 ms timer, and idle, its view drawn, as the
  // yardsticks for level 9 and for waiting.
  for (const [name, query] of [['on a 10 ms timer', '?timer'], ['idle', '']]) {
    const floor = await browser.newPage();
    await floor.goto(`${base}/bench/floor.html${query}`);
    await floor.bringToFront();
    await firstView(floor);
    const figures = await measure(floor, seconds * 1000);
    console.log(`floor page ${name}: CPU ${figures.cpu.toFixed(3)} %`
                + `${query ? `, ${figures.ticksPerSecond.toFixed(2)} draws/s` : ''}`);
    await floor.close();
  }

  // Waiting: before a game, paused, a game in play with another page in front, and the same
  // with a game pad connected (the page's own stand-in for navigator.getGamepads: no device).
  const game = await browser.newPage();
  await game.evaluateOnNewDocument(() => {
    let pads = [];
    navigator.getGamepads = () => pads;
    window.benchPad = () => {
      pads = [{ index: 0, connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
                buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })) }];
      window.dispatchEvent(new Event('gamepadconnected'));
    };
  });
  await game.bringToFront();
  await game.goto(`${base}/`);
  await firstView(game);
  const waits = [['before a game', async () => {}],
                 ['paused', async () => { await game.keyboard.press(' '); await game.keyboard.press('Enter'); }],
                 ['another page in front', async () => {
                   await game.keyboard.press('Enter');
                   await (await browser.newPage()).bringToFront();
                 }],
                 ['a pad connected, another page in front',
                  async () => { await game.evaluate(() => window.benchPad()); }]];
  for (const [name, enter] of waits) {
    await enter();
    await sleep(500); // the page makes its dialogs once its first view is up

    const wait = await measure(game, seconds * 1000);
    const running = await game.evaluate(() => window.kalvera.timer.running);
    console.log(`waiting, ${name}: CPU ${wait.cpu.toFixed(3)} %, ${wait.ticks} ticks, timer ${running ? 'running' : 'stopped'}`);
  }
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

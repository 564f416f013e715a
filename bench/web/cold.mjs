// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The first view on cold loads, as a first visit sees it: every load in a browser of its own
// with a fresh profile, nothing cached, the game and the floor page taking turns. Prints the
// time from navigation to the first view (median [min - max]) and their ratio; then, with the
// CPU slowed four times as a phone's would be, the longest task of the main thread from the
// navigation's commit until the page is ready for play, and from the page's parse on.
// Usage: node cold.mjs SITE BENCH_SITE [--smoke]; BENCH_LOADS (default 9) loads per side.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launchChromium, serveFiles } from '../../tests/web/chromium.mjs';

const [site, benchSite, mode] = process.argv.slice(2);
const smoke = mode === '--smoke';
const loads = smoke ? 1 : Number(process.env.BENCH_LOADS || 9);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const spread = (values) =>
  `${median(values).toFixed(1)} [${Math.min(...values).toFixed(1)} - ${Math.max(...values).toFixed(1)}]`;

const { server, base } = await serveFiles((name) => {
  const [root, rest] = name.startsWith('/bench/') ? [benchSite, name.slice('/bench'.length)] : [site, name];
  return path.join(root, path.normalize(rest));
});
const pages = { game: `${base}/`, floor: `${base}/bench/floor.html` };
// Ready: the game once it takes input with all it made after the first view, the floor once
// its view is up; a moment more for what either leaves to a later task.
const ready = { game: 'kalvera-ready', floor: 'kalvera-first-view' };
const marked = (name) => performance.getEntriesByName(name).length > 0;

// One cold load of `side`: the time to its first view, ms, and with `slowed` the longest
// task of the renderer's main thread up to ready, ms.
async function coldLoad(side, slowed) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvera-cold-'));
  const browser = await launchChromium(profile);
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 640, height: 700 });
    if (slowed) {
      const session = await page.createCDPSession();
      await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      await page.tracing.start({ categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
    }
    await page.goto(pages[side]);
    await page.waitForFunction(marked, { polling: 'raf' }, ready[side]);
    await new Promise((resolve) => setTimeout(resolve, 300));
    const view = await page.evaluate(() => performance.getEntriesByName('kalvera-first-view')[0].startTime);
    if (!slowed)
      return { view };
    const trace = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
    const events = trace.traceEvents;
    // The page's main thread, the one that parsed it; its tasks from the navigation's commit
    // (the browser's making of the page's context, and the first bytes of the page read) on,
    // and those from the page's own parse on.
    const parse = events.find((e) => e.name === 'ParseHTML' && e.args?.beginData?.url?.startsWith(base));
    const thread = (e) => e.pid === parse.pid && e.tid === parse.tid;
    const commit = events.find((e) => e.name === 'CommitLoad' && thread(e)) ?? parse;
    const tasks = events.filter((e) => e.name === 'RunTask' && e.ph === 'X' && thread(e)
      && e.ts + e.dur >= commit.ts);
    const longest = (list) => Math.max(0, ...list.map((e) => e.dur / 1000));
    return { view, longest: longest(tasks), own: longest(tasks.filter((e) => e.ts >= parse.ts)) };
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

try {
  const times = { game: [], floor: [] };
  for (let i = 0; i < loads; ++i) {
    for (const side of ['game', 'floor'])
      times[side].push((await coldLoad(side, false)).view);
  }
  console.log(`cold loads, navigation to first view, ms, ${loads} each: game ${spread(times.game)}, `
              + `floor ${spread(times.floor)}, ratio ${(median(times.game) / median(times.floor)).toFixed(2)}`);
  const slowed = { game: [], floor: [] };
  for (let i = 0; i < Math.min(loads, 5); ++i) {
    for (const side of ['game', 'floor'])
      slowed[side].push(await coldLoad(side, true));
  }
  const figure = (side, key) => spread(slowed[side].map((load) => load[key]));
  console.log(`CPU slowed 4 times, longest main-thread task to ready, ms: game ${figure('game', 'longest')}, `
              + `floor ${figure('floor', 'longest')}; from the page's parse on: game ${figure('game', 'own')}, `
              + `floor ${figure('floor', 'own')}`);
} finally {
  server.close();
}

// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Debian's Chromium, headless, as the browser tests and the benchmark drive it.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

import puppeteer from 'puppeteer-core';

export function launchChromium(profile) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           `--user-data-dir=${profile}`],
  });
}

// The window the keyboard tests play in, the same in every engine.
export const windowSize = { width: 640, height: 700 };

// A new page of `browser` in `engine` at windowSize: Chromium's sized through setViewport,
// Firefox's in the window launchFirefox made that size.
export async function newSizedPage(browser, engine) {
  const page = await browser.newPage();
  if (engine !== 'firefox')
    await page.setViewport(windowSize);
  return page;
}

// Debian's Firefox ESR, headless, driven by the same puppeteer over WebDriver BiDi. Its page is
// `size` from the start, a headless screen of that size with the page filling it (kiosk mode:
// no toolbars): puppeteer's setViewport also overrides the screen's orientation, a command
// Firefox ESR 140 does not know.
export function launchFirefox(size = windowSize) {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    defaultViewport: null,
    args: ['--kiosk'],
    env: { ...process.env, MOZ_HEADLESS_WIDTH: String(size.width), MOZ_HEADLESS_HEIGHT: String(size.height) },
  });
}

// Waits until the page has put its first view on the screen; its time since navigation, ms.
export async function firstView(page) {
  await page.waitForFunction(() => performance.getEntriesByName('kalvera-first-view').length > 0);
  // The game shows its first view before its module is up; what a test does next needs the
  // core, and the page names its hooks once the core has started.
  await page.waitForFunction(() => window.kalvera !== undefined);
  return page.evaluate(() => performance.getEntriesByName('kalvera-first-view')[0].startTime);
}

// The status line, the open dialog and whether the timer runs. The page shows the status at
// its next frame: one passes first, if the page is shown.
export const pageState = (page) => page.evaluate(async () => {
  if (document.visibilityState === 'visible')
    await new Promise((resolve) => requestAnimationFrame(resolve));
  return {
    status: document.getElementById('stb').textContent,
    dialog: document.querySelector('dialog[open]')?.id ?? null,
    timer: window.kalvera.timer.running,
  };
});

// Reads the view back as tile numbers, by matching every cell's pixels with the tiles of the
// sheet the canvas is drawn from (the plain one or the high-density one), so that what the
// canvas shows is checked against the sheet itself. The page draws once a frame: one passes
// first, if the page is shown (a hidden page has no frames, and draws nothing).
export const readTiles = (page) => page.evaluate(async () => {
  if (document.visibilityState === 'visible')
    await new Promise((resolve) => requestAnimationFrame(resolve));
  const view = document.getElementById('view');
  const size = view.width / 11;
  window.sheetTiles ??= {};
  if (!window.sheetTiles[size]) {
    const image = new Image();
    image.src = size === 20 ? 'tiles.png' : `tiles@${size / 20}x.png`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const sheet = window.sheetTiles[size] = new Map();
    for (let t = 159; t >= 0; --t)
      sheet.set(context.getImageData((t % 16) * size, (t >> 4) * size, size, size).data.join(), t);
  }
  const context = view.getContext('2d');
  const cells = [];
  for (let c = 0; c < 11; ++c) {
    for (let r = 0; r < 15; ++r) {
      const d = context.getImageData(c * size, r * size, size, size).data.join();
      cells.push(window.sheetTiles[size].get(d) ?? -1);
    }
  }
  return cells;
});

// Plays a game to its end at once through the core's own keys, a drop after the other; the
// dialog then open, the name dialog's when the score enters the table.
export const playToTheEnd = (page) => page.evaluate(() => {
  const { keys } = JSON.parse(document.getElementById('layout').textContent);
  const open = () => document.querySelector('dialog[open]')?.id ?? null;
  window.kalvera.core._kalvera_key_down(keys.Space);
  for (let i = 0; i < 200 && open() === null; ++i)
    window.kalvera.core._kalvera_key_down(keys.ControlLeft);
  return open();
});

// Waits up to `ms` for `check` to hold, so that a busy machine does not fail what is slow only.
export async function eventually(check, message, ms = 5000) {
  for (const end = Date.now() + ms; Date.now() < end; await new Promise((r) => setTimeout(r, 100))) {
    if (await check())
      return;
  }
  throw new Error(message);
}

// A static web server on a free local port, as any host would serve the site: `locate` maps a
// request's path to a file, or to null for none. Resolves to the server and its address.
export async function serveFiles(locate) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                  '.wasm': 'application/wasm', '.png': 'image/png',
                  '.webmanifest': 'application/manifest+json' };
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname;
    const file = locate(name.endsWith('/') ? `${name}index.html` : name);
    fs.readFile(file ?? '', (error, data) => {
      if (error || file === null) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      response.end(data);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, base: `http://127.0.0.1:${server.address().port}` };
}

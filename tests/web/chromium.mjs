// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Debian's Chromium, headless, as the browser tests and the benchmark drive it.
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

// Waits until the page has put its first view on the screen; its time since navigation, ms.
export async function firstView(page) {
  await page.waitForFunction(() => performance.getEntriesByName('kalvera-first-view').length > 0);
  return page.evaluate(() => performance.getEntriesByName('kalvera-first-view')[0].startTime);
}

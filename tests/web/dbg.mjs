import { launchChromium, firstView } from './chromium.mjs';
import fs from 'node:fs';
const browser = await launchChromium(fs.mkdtempSync('/tmp/kvb-'));
for (let i = 0; i < 6; ++i) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto('http://127.0.0.1:8431/');
  const t = await firstView(page);
  const res = await page.evaluate(() => performance.getEntriesByType('resource').map(r => `${r.name.split('/').pop()} ${r.startTime.toFixed(0)}-${r.responseEnd.toFixed(0)}`));
  const marks = await page.evaluate(() => performance.getEntriesByType('mark').map(m => `${m.name} ${m.startTime.toFixed(0)}`));
  const nav = await page.evaluate(() => { const n = performance.getEntriesByType('navigation')[0]; return `resp ${n.responseEnd.toFixed(0)}`; });
  console.log(t.toFixed(0), nav, res.join(' | '), marks.join(' '));
  await context.close();
}
await browser.close();

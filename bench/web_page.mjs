// SPDX-License-Identifier: MIT
// The page's figures against its targets: its files' size (at most 400 kB),
// navigation to the first table (at most 300 ms, median of 10 loads), an
// edit's recompute and redraw measured in the page (at most 50 ms at 1,001
// rows and 300 ms at 100,001 rows, median of 20 edits; the time until the
// browser has painted the next frame beside it), a pick's edit until its
// table is painted (at most 100 ms), at a desktop's width and a
// phone's, in Debian's headless Chromium over a local server. Usage: node bench/web_page.mjs WEB_DIR
import { spawn } from 'node:child_process';
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { createRequire } from 'node:module';

const webDir = process.argv[2];
const require = createRequire(join(process.cwd(), 'web', 'package.json'));
const { chromium } = require('playwright-core');
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

const bytes = readdirSync(webDir).reduce((sum, f) => sum + statSync(join(webDir, f)).size, 0);
console.log(`page files: ${(bytes / 1000).toFixed(1)} kB (target 400 kB)`);

const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', webDir],
  { stdio: ['ignore', 'pipe', 'ignore'] });
const origin = await new Promise((resolve) => server.stdout.on('data', (d) => {
  const port = /port (\d+)/.exec(String(d));
  if (port) resolve(`http://127.0.0.1:${port[1]}`);
}));
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update', '--disable-sync'] });
try {
  // A desktop's width and a phone's: the same targets.
  for (const [width, height] of [[1920, 1080], [375, 667]]) {
    console.log(`at ${width} px:`);
    const page = await browser.newPage({ viewport: { width, height } });
    const query = '?kind=impedance&size=WR-90&conductor=copper&roughness=1&central=0.5&from=8.2&to=12.4&step=0.6';
    const loads = [];
    for (let k = 0; k < 10; ++k) {
      await page.goto(`${origin}/${query}`, { waitUntil: 'commit' });
      await page.waitForSelector('body[data-ready=yes]');
      loads.push(await page.evaluate(() => performance.getEntriesByName('morvane-shown')[0].startTime));
    }
    console.log(`navigation to the first table: ${median(loads).toFixed(0)} ms (median of 10; target 300 ms)`);
    for (const [rows, step, target] of [[1001, '0.0042', 50], [100001, '0.000042', 300]]) {
      await page.goto(`${origin}/?kind=impedance&size=WR-90&conductor=copper&roughness=1&central=0.5&from=8.2&to=12.4&step=${step}`);
      await page.waitForSelector('body[data-ready=yes]');
      const [edits, painted] = await page.evaluate(async (count) => {
        const times = [];
        const frames = [];
        // The wall's roughness: every loss cell and the figures change.
        const roughness = document.getElementById('roughness-value');
        for (let k = 0; k < count; ++k) {
          roughness.value = String(2 + k);
          const start = performance.now();
          roughness.dispatchEvent(new Event('input', { bubbles: true }));
          times.push(performance.now() - start);  // the engine's recompute and the page's redraw
          await new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
          frames.push(performance.now() - start);  // and the browser's paint of that frame
        }
        return [times, frames];
      }, 20);
      const shown = await page.$$eval('#rows tbody tr', (r) => r.length);
      console.log(`edit at ${rows} rows: ${median(edits).toFixed(1)} ms in the page (median of 20; target ${target} ms), `
        + `${median(painted).toFixed(1)} ms until the next frame is painted; ${shown} rows drawn`);
    }
    // A pick over the whole size table: each edit of the band's stop picks again (target 100 ms).
    await page.goto(`${origin}/?kind=pick&from=8.2&to=12.4`);
    await page.waitForSelector('body[data-ready=yes]');
    const picks = await page.evaluate(async (count) => {
      const times = [];
      const stop = document.getElementById('to');
      for (let k = 0; k < count; ++k) {
        stop.value = String(10 + 0.1 * k);
        const start = performance.now();
        stop.dispatchEvent(new Event('input', { bubbles: true }));
        await new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
        times.push(performance.now() - start);  // until the table's frame is painted
      }
      return times;
    }, 20);
    console.log(`pick edit: ${median(picks).toFixed(1)} ms until the next frame is painted (median of 20; target 100 ms)`);
    await page.close();
  }
} finally {
  await browser.close();
  server.kill();
}

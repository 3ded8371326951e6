// SPDX-License-Identifier: MIT
// The page in Debian's Chromium (headless, driven by playwright-core) over a
// local static server, as `make serve` serves it: it loads cleanly and asks
// nothing of other origins, shows the report's own digits, gives the CSV
// that morvane-report prints (each value in full, printing as what morvane
// stores from the page's answers), names every problem beside its input,
// and keeps every input in its address.
// Environment: MORVANE_WEB_DIR (the built page), MORVANE_BIN (morvane,
// morvane-plot, morvane-report), MORVANE_SOURCE_DIR.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync, copyFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { createRequire } from 'node:module';

const webDir = process.env.MORVANE_WEB_DIR;
const bin = process.env.MORVANE_BIN;
const sourceDir = process.env.MORVANE_SOURCE_DIR;
let server;
let origin;
let browser;

before(async () => {
  server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', webDir],
    { stdio: ['ignore', 'pipe', 'ignore'] });
  origin = await new Promise((resolve, reject) => {
    server.stdout.on('data', (data) => {
      const port = /port (\d+)/.exec(String(data));
      if (port) resolve(`http://127.0.0.1:${port[1]}`);
    });
    server.on('exit', () => reject(new Error('the server ended')));
  });
  browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
});

after(async () => {
  await browser?.close();
  server?.kill();
});

// A page of the query, ready, with its console errors and other-origin requests noted.
async function open(query, viewport = { width: 1280, height: 900 }) {
  const context = await browser.newContext({ viewport, acceptDownloads: true });
  const page = await context.newPage();
  page.errors = [];
  page.elsewhere = [];
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(e.message));
  page.on('request', (r) => { if (!r.url().startsWith(origin) && !r.url().startsWith('data:') && !r.url().startsWith('blob:')) page.elsewhere.push(r.url()); });
  await page.goto(`${origin}/${query}`);
  await page.waitForSelector('body[data-ready=yes]');
  return page;
}

async function downloaded(page, id) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(`#${id}`)]);
  return readFileSync(await download.path(), 'utf8');
}

const wr90 = '?kind=impedance&size=WR-90&conductor=copper&roughness=1&central=0.5&from=8.2&to=12.4&step=0.6';

// A CSV of full values holds, in each column morvane-plot's CSV of the stored
// report has, the value printed there: within half a unit of its last digit.
function assertPrintedAs(full, printed, what) {
  const fullRows = full.split('\r\n');
  const printedRows = printed.split('\r\n');
  assert.equal(fullRows.length, printedRows.length, what);
  assert.ok(fullRows[0].startsWith(printedRows[0]), what);
  for (let r = 1; r < printedRows.length; ++r) {
    const f = fullRows[r].split(',');
    printedRows[r].split(',').forEach((cell, k) => {
      if (!/\d/.test(cell) || cell === 'inf') return assert.equal(f[k], cell, `${what} row ${r}`);
      const decimals = cell.includes('.') ? cell.length - cell.indexOf('.') - 1 : 0;
      assert.ok(Math.abs(Number(f[k]) - Number(cell)) <= 0.50001 * 10 ** -decimals, `${what} row ${r}: ${f[k]} printed ${cell}`);
    });
  }
}

test('the WR-90 example shows the report\'s row and percent, with no error and nothing from elsewhere', async () => {
  const page = await open(wr90);
  const rows = await page.$$eval('#rows tbody tr', (trs) => trs.map((tr) => tr.innerText.split('\t').join(' ')));
  assert.ok(rows.includes('10.0000 1.1803 1.5633 273.59 348.35 443.53 0.0332 244.66'), rows.join('\n'));
  assert.match(await page.innerText('#heading'), /86\.90 %/);
  assert.equal(await page.$$eval('#figures figure', (f) => f.length), 3);
  assert.deepEqual(page.errors, []);
  assert.deepEqual(page.elsewhere, []);
  await page.context().close();
});

// A ridged guide: its ridges, S and D in the form, the kind's ridged form's
// heading, columns and figures, and no field of the rectangular form's
// (the central region) sent with it; none chosen, the rectangular report.
test('a double ridge guide\'s impedance report, its ridges chosen in the form', async () => {
  const ridged = '?kind=impedance&width=0.56&height=0.26&ridge=double&ridge-width=0.15&gap=0.067&conductor=copper&from=7.5&to=18&step=3.5';
  const page = await open(ridged);
  assert.equal(await page.innerText('#title'), 'Impedance analysis, ridged guide');
  assert.match(await page.innerText('#heading'), /Next mode\s+TE01/);
  const heads = await page.$$eval('#table thead th', (ths) => ths.map((th) => th.innerText.replace(/\s+/g, ' ')));
  assert.ok(heads.includes('Z0 (P,V) (ohms)'), heads.join(' | '));
  assert.equal(await page.isHidden('[data-input="central"]'), true);
  assert.equal(await page.isVisible('[data-input="gap"]'), true);
  assert.equal(await page.$$eval('#figures figure', (f) => f.length), 3);
  // TE10's field drawn to scale: the canvas as wide as 0.56 by 0.26 in over
  // its colour bar, the field in the gap (the middle) the brightest, the
  // troughs' corners dark, the ridges grey (#9aa3ad).
  assert.equal(await page.isVisible('#cross-section'), true);
  const picture = await page.$eval('#cross-section canvas', (c) => {
    const ratio = c.width / parseFloat(c.style.width);
    const guideHeight = c.height / ratio - 34;
    const at = (x, y) => [...c.getContext('2d').getImageData(Math.round(x * c.width), Math.round(y * guideHeight * ratio), 1, 1).data];
    return { aspect: guideHeight / parseFloat(c.style.width), gap: at(0.5, 0.5), corner: at(0.03, 0.05),
             ridge: at(0.5, 0.15) };
  });
  assert.ok(Math.abs(picture.aspect - 0.26 / 0.56) < 0.01, String(picture.aspect));
  const brightness = ([r, g, b]) => r + g + b;
  assert.ok(brightness(picture.gap) > 3 * brightness(picture.corner), JSON.stringify(picture));
  assert.deepEqual(picture.ridge.slice(0, 3), [0x9a, 0xa3, 0xad]);
  // Without ridges the rectangular report, which takes a central region
  // narrower than A and a sweep above its TE10 cutoff (10.54 GHz).
  await page.selectOption('#ridge', 'none');
  assert.equal(await page.isVisible('[data-input="central"]'), true);
  await page.fill('#central', '0.25');
  await page.fill('#from', '11');
  await page.waitForFunction(() => document.querySelector('#title').innerText === 'Impedance analysis');
  assert.equal(await page.isHidden('[data-input="gap"]'), true);
  assert.equal(await page.isHidden('#cross-section'), true);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

// Each report kind: the page's CSV, morvane-plot's CSV of what morvane stores
// from the page's answers, and morvane-report's CSV of the same query.
const kinds = [
  wr90,
  '?kind=impedance&width=2.84&height=1.34&conductor=gold&roughness=milling&central=1&from=2.6&to=3.95&step=0.05',
  '?kind=sensitivity&size=WR-90&from=7&to=12.4&step=0.05',
  '?kind=modes&width=0.9&height=0.5&from=8.2&to=12.4&step=0.01',
  '?kind=synthesis&method=height&given=0.9&conductor=copper&at=10&levels=300:500:5',
  '?kind=synthesis-frequency&method=height&given=0.9&conductor=copper&from=8.2&to=12.4&step=0.1&at=10&level=400',
  '?kind=synthesis-sensitivity&method=width&given=1.34&from=2.6&to=3.9&step=0.1&at=3&level=400&impedance=pv',
];

test('every kind of report: the page\'s CSV is what morvane stores and morvane-plot reads, and what morvane-report prints', async () => {
  const work = mkdtempSync(join(tmpdir(), 'morvane-page-'));
  try {
    copyFileSync(join(sourceDir, 'MorvaneDEMO.DEF'), join(work, 'MorvaneDEMO.DEF'));
    for (const query of kinds) {
      const page = await open(query);
      const csv = await downloaded(page, 'download-csv');
      const answers = await downloaded(page, 'download-answers');
      await page.context().close();
      const stored = answers.split('\n').at(-3);  // the stored file's name, before the exit choice
      rmSync(join(work, stored), { force: true });
      execFileSync(join(bin, 'morvane'), { cwd: work, input: answers, stdio: ['pipe', 'ignore', 'inherit'] });
      execFileSync(join(bin, 'morvane-plot'), ['--csv', '-o', 'plotted', stored], { cwd: work, stdio: 'ignore' });
      // morvane-plot has the columns the stored text prints; the page's may add more after them.
      assertPrintedAs(csv, readFileSync(join(work, 'plotted-1.csv'), 'utf8'), query);
      const params = [...new URLSearchParams(query)];
      const args = [params[0][1], ...params.slice(1).flatMap(([k, v]) => (v === '' || v === '1' && k === 'tm' ? [`--${k}`] : [`--${k}`, v])), '--csv'];
      assert.equal(csv, execFileSync(join(bin, 'morvane-report'), args, { cwd: work, encoding: 'utf8' }), query);
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});

test('the delivered defaults file\'s report is the page\'s first report', async () => {
  const work = mkdtempSync(join(tmpdir(), 'morvane-page-'));
  try {
    copyFileSync(join(sourceDir, 'MorvaneDEMO.DEF'), join(work, 'MorvaneDEMO.DEF'));
    // Enter at every prompt takes the defaults file's value.
    execFileSync(join(bin, 'morvane'), { cwd: work, input: `${'\n'.repeat(10)}1\ndefaults.txt\n3\n`, stdio: ['pipe', 'ignore', 'inherit'] });
    execFileSync(join(bin, 'morvane-plot'), ['--csv', '-o', 'plotted', 'defaults.txt'], { cwd: work, stdio: 'ignore' });
    const page = await open('');
    assertPrintedAs(await downloaded(page, 'download-csv'), readFileSync(join(work, 'plotted-1.csv'), 'utf8'), 'defaults');
    await page.context().close();
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});

test('millimetres give the metric report: its heading, rows, figures and CSV in mm and dB/m', async () => {
  const query = '?kind=impedance&units=mm&width=22.86&height=10.16&conductor=copper&roughness=1&central=12.7&from=8.2&to=12.4&step=0.6';
  const page = await open(query);
  // At 10 GHz, c/f = 29.9792 mm and (c/f) / sqrt(1 - (c/f / 2A)^2) = 39.7071 mm; 0.033195 dB/ft = 0.1089 dB/m.
  const rows = await page.$$eval('#rows tbody tr', (trs) => trs.map((tr) => tr.innerText.split('\t').join(' ')));
  assert.ok(rows.includes('10.0000 29.979 39.707 273.59 348.35 443.53 0.1089 244.66'), rows.join('\n'));
  assert.match(await page.innerText('#heading'), /22\.860 mm[^]*45\.720 mm[^]*12\.70 mm/);
  assert.match(await page.innerText('#table thead'), /Free-space λ \(mm\)[^]*Total loss \(dB\/m\)/);
  assert.match(await page.innerText('#figures'), /Total loss \(dB\/m\)/);
  const csv = await downloaded(page, 'download-csv');
  const lines = csv.split('\r\n');
  assert.equal(lines[0], 'f_GHz,wl_mm,wg_mm,zpi_ohm,zvi_ohm,zpv_ohm,loss_dB_per_m,power_kW');
  const [f, wl, wg] = lines[4].split(',').map(Number);
  assert.equal(f, 10);
  assert.ok(Math.abs(wl / 29.9792458 - 1) < 6e-7, `${wl}`);
  assert.ok(Math.abs(wg / 39.7071192 - 1) < 1e-6, `${wg}`);
  // The same bits as the command's.
  const params = [...new URLSearchParams(query)];
  const args = [params[0][1], ...params.slice(1).flatMap(([k, v]) => [`--${k}`, v]), '--csv'];
  assert.equal(csv, execFileSync(join(bin, 'morvane-report'), args, { encoding: 'utf8' }));
  await page.context().close();
});

test('a value whose printed figures are too few is shown to three figures', async () => {
  // WR-2300's loss at 0.35 GHz prints as 0.0003 dB/ft: one figure.
  const page = await open('?kind=impedance&size=WR-2300&conductor=copper&roughness=1&central=5&from=0.35&to=0.35&step=0.1');
  const cells = await page.$$eval('#rows tbody tr:first-child td', (tds) => tds.map((td) => td.innerText));
  assert.ok(cells[6].length > 7 && Math.abs(Number(cells[6]) - 0.0003) <= 0.00005, cells.join(' '));
  assert.match(cells[6], /^0\.000[1-9]\d\d$/);  // three figures, not the float's expansion
  assert.equal(cells[5], '553.91');  // enough figures: as printed
  await page.context().close();
  // A whole number (a mode's index) stays whole.
  const modes = await open('?kind=modes&size=WR-90&from=14&to=14&step=1');
  assert.deepEqual(await modes.$$eval('#rows tbody tr', (trs) => trs.map((tr) => [...tr.cells].slice(2, 4).map((td) => td.innerText).join(','))), ['1,0', '2,0']);
  await modes.context().close();
});

test('below cutoff: the attenuation and a vent\'s depth, in inches and mm, with no answers for the dialog', async () => {
  // WR-90 at 1 GHz: (2 pi / 2A) sqrt(1 - (f/fc)^2) = 1179.72 dB/m = 29.965 dB/in; 60 dB in 50.860 mm.
  for (const [query, row, header] of [
    ['?kind=below-cutoff&size=WR-90&from=1&to=3&step=1&attenuation=60', '1.0000 29.965 2.0023', 'f_GHz,alpha_dB_per_in,depth_in'],
    ['?kind=below-cutoff&units=mm&width=22.86&height=10.16&from=1&to=3&step=1&attenuation=60', '1.0000 1179.72 50.860', 'f_GHz,alpha_dB_per_m,depth_mm'],
  ]) {
    const page = await open(query, { width: 375, height: 812 });
    const rows = await page.$$eval('#rows tbody tr', (trs) => trs.map((tr) => tr.innerText.split('\t').join(' ')));
    assert.equal(rows[0], row, query);
    assert.equal((await downloaded(page, 'download-csv')).split('\r\n')[0], header);
    assert.match(await page.innerText('#downloads'), /the dialog has no below-cutoff report/);
    assert.equal(await page.$$eval('#figures figure', (f) => f.length), 2);
    assert.deepEqual(page.errors, [], query);
    await page.context().close();
  }
});

test('walls as built: the plating\'s fields and the temperature give the command\'s CSV, and follow an edit', async () => {
  const query = '?kind=impedance&size=WR-10&conductor=brass&roughness=smooth&plating=gold:0.25&temperature=70&central=0.05&from=75&to=110&step=5';
  const page = await open(query, { width: 375, height: 812 });
  assert.equal(await page.inputValue('#plating-metal'), 'gold');
  assert.equal(await page.inputValue('#plating-micrometres'), '0.25');
  assert.equal(await page.inputValue('#temperature'), '70');
  assert.match(await page.innerText('#heading'), /Plated\s+0\.250 µm/);
  assert.match(await page.innerText('#heading'), /Walls at\s+70\.0 °C/);
  assert.match(await page.innerText('#downloads'), /the dialog's walls are at 20 C/);
  const command = (q) => {
    const params = [...new URLSearchParams(q)];
    return execFileSync(join(bin, 'morvane-report'), [params[0][1], ...params.slice(1).flatMap(([k, v]) => [`--${k}`, v]), '--csv'], { encoding: 'utf8' });
  };
  assert.equal(await downloaded(page, 'download-csv'), command(query));
  // A thicker plating: the address and the table follow.
  await page.fill('#plating-micrometres', '2');
  await page.waitForFunction(() => new URLSearchParams(location.search).get('plating') === 'gold:2');
  assert.equal(await downloaded(page, 'download-csv'), command(query.replace('gold:0.25', 'gold:2')));
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a section: its table and figures, its CSV and Touchstone file the command\'s, no answers for the dialog', async () => {
  // 1 m of WR-90 at 10 GHz: beta = (2 pi f / c) sqrt(1 - (fc/f)^2) = 158.2383 rad/m, group delay 4.4180 ns.
  const query = '?kind=section&units=mm&size=WR-90&conductor=copper&length=1000&from=8.2&to=12.4&step=0.6&reference=50&impedance=vi';
  const page = await open(query, { width: 375, height: 812 });
  const rows = await page.$$eval('#rows tbody tr', (trs) => trs.map((tr) => tr.innerText.split('\t')));
  const at10 = rows.find((r) => r[0] === '10.0000');
  assert.equal(at10[1], '158.238');
  assert.equal(at10[3], '4.4180');
  assert.match(await page.innerText('#downloads'), /the dialog has no section report/);
  assert.equal(await page.$$eval('#figures figure', (f) => f.length), 2);
  const params = [...new URLSearchParams(query)];
  const args = [params[0][1], ...params.slice(1).flatMap(([k, v]) => [`--${k}`, v])];
  const run = (more) => execFileSync(join(bin, 'morvane-report'), [...args, ...more], { encoding: 'utf8' });
  assert.equal(await downloaded(page, 'download-csv'), run(['--csv']));
  const touchstone = await downloaded(page, 'download-touchstone');
  assert.equal(touchstone, run(['--touchstone']));
  assert.match(touchstone, /through the line impedance Z\(V,I\)/);
  assert.deepEqual(page.errors, []);
  await page.context().close();
  // Other kinds have no Touchstone file.
  const impedance = await open(wr90);
  assert.equal(await impedance.isVisible('#download-touchstone'), false);
  await impedance.context().close();
});

test('an average power from the walls\' heating: its fields, its column and curve, the command\'s CSV', async () => {
  const query = '?kind=impedance&size=WR-90&conductor=copper&central=0.45&from=8.2&to=12.4&step=0.7&rise=30&wall=0.05&emissivity=0.1';
  const page = await open(query);
  assert.equal(await page.isVisible('fieldset[data-group="heating"]'), true);
  assert.equal(await page.inputValue('#rise'), '30');
  assert.match(await page.innerText('#table thead'), /Average power \(kW\)/);
  assert.match(await page.innerText('#figures'), /Average power/);
  assert.match(await page.innerText('#figure-caption'), /Average power for a 30\.0 K rise of the outer wall over still air at 20\.0 C/);
  const params = [...new URLSearchParams(query)];
  const csv = execFileSync(join(bin, 'morvane-report'), [params[0][1], ...params.slice(1).flatMap(([k, v]) => [`--${k}`, v]), '--csv'], { encoding: 'utf8' });
  assert.equal(await downloaded(page, 'download-csv'), csv);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a section as machined: its tolerances\' fields, a note while the sections are drawn, the command\'s CSV from the same seed', async () => {
  const query = '?kind=spread&size=WR-90&length=12&from=8.2&to=12.4&step=0.3&tolerance-width=0.001&tolerance-height=0.001&tolerance-length=0.005&seed=12345&samples=3000';
  const page = await open(query);
  await page.waitForSelector('#working', { state: 'hidden' });
  await page.waitForSelector('#rows tbody tr');
  assert.equal(await page.inputValue('#tolerance-width'), '0.001');
  assert.equal(await page.isVisible('fieldset[data-group="tolerances"]'), true);
  assert.match(await page.innerText('#heading'), /Samples\s+3000/);
  const command = (q) => {
    const params = [...new URLSearchParams(q)];
    return execFileSync(join(bin, 'morvane-report'), [params[0][1], ...params.slice(1).flatMap(([k, v]) => [`--${k}`, v]), '--csv'], { encoding: 'utf8' });
  };
  assert.equal(await downloaded(page, 'download-csv'), command(query));
  // More samples: the note says how many are drawn while they are, then the table follows.
  await page.evaluate(() => {
    const working = document.getElementById('working');
    window.notes = [];
    new MutationObserver(() => { if (!working.hidden) window.notes.push(working.innerText.trim()); })
      .observe(working, { attributes: true, childList: true, subtree: true });
  });
  await page.fill('#samples', '20000');
  await page.waitForFunction(() => new URLSearchParams(location.search).get('samples') === '20000');
  await page.waitForSelector('#working', { state: 'hidden' });
  assert.ok((await page.evaluate(() => window.notes)).includes('Drawing 20,000 sections as machined…'));
  assert.match(await page.innerText('#heading'), /Samples\s+20000/);
  assert.equal(await downloaded(page, 'download-csv'), command(query.replace('samples=3000', 'samples=20000')));
  assert.equal(await page.$$eval('#figures figure', (f) => f.length), 3);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a pick: the sizes that cover the band, each linked to its impedance report; why none does, beside the nearest', async () => {
  const query = '?kind=pick&from=10.5&to=12&step=0.05&vswr=2';
  const page = await open(query, { width: 375, height: 812 });
  assert.deepEqual(await page.$$eval('#rows tbody tr td:first-child', (tds) => tds.map((td) => td.innerText)), ['WR-90', 'WR-75']);
  assert.match(await page.innerText('#table thead'), /Worst loss \(dB\/ft\)[^]*Least derated peak power \(kW\)/);
  assert.match(await page.innerText('#downloads'), /the dialog has no pick report/);
  const params = [...new URLSearchParams(query)];
  const args = [params[0][1], ...params.slice(1).flatMap(([k, v]) => [`--${k}`, v]), '--csv'];
  assert.equal(await downloaded(page, 'download-csv'), execFileSync(join(bin, 'morvane-report'), args, { encoding: 'utf8' }));
  // WR-75's link: its impedance report over the band, derated alike, with nothing to mend.
  await page.click('#rows a >> text=WR-75');
  await page.waitForFunction(() => document.getElementById('title').textContent === 'Impedance analysis');
  assert.match(page.url(), /kind=impedance&size=WR-75&.*from=10\.5&to=12&step=0\.05&central=0\.375&vswr=2/);
  // The conductor and finish keep the names chosen (the pick's own: aluminum, smooth).
  assert.deepEqual([await page.inputValue('#conductor'), await page.inputValue('#roughness')], ['aluminum', 'smooth']);
  assert.equal(await page.innerText('#problem-other'), '');
  // 31 frequencies and the Infinity row.
  assert.equal(await page.$eval('#rows', (box) => box.style.getPropertyValue('--rows')), '32');
  // With margins no size covers WR-284's band: the reason, above the nearest.
  await page.goto(`${origin}/?kind=pick&from=2.6&to=3.95&margins=1.25:0.95`);
  await page.waitForSelector('body[data-ready=yes]');
  assert.match(await page.innerText('#warnings'), /No standard size's single-mode band with these margins covers 2\.6 to 3\.95 GHz/);
  assert.equal(await page.$eval('#rows tbody tr td:first-child', (td) => td.innerText), 'WR-284');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a filled guide: its fill in the heading, the loss\'s parts as columns, the command\'s CSV', async () => {
  const query = '?kind=impedance&size=WR-90&conductor=copper&central=0.5&from=5&to=9&step=1&permittivity=2.1&loss-tangent=2e-4';
  const page = await open(query);
  assert.match(await page.innerText('#heading'), /FC10\s+4\.525 GHz[^]*Fill er\s+2\.1000[^]*Fill tan δ\s+0\.000200/);
  assert.match(await page.innerText('#table thead'), /Walls' loss \(dB\/ft\)[^]*Fill's loss \(dB\/ft\)/);
  assert.match(await page.innerText('#downloads'), /the dialog's guides are filled with air/);
  const params = [...new URLSearchParams(query)];
  const args = [params[0][1], ...params.slice(1).flatMap(([k, v]) => [`--${k}`, v]), '--csv'];
  assert.equal(await downloaded(page, 'download-csv'), execFileSync(join(bin, 'morvane-report'), args, { encoding: 'utf8' }));
  // Derated for a VSWR: its own column and the heading's line.
  await page.fill('#vswr', '2');
  await page.waitForFunction(() => document.querySelector('#table thead').innerText.includes('Derated peak power'));
  assert.match(await page.innerText('#heading'), /Derated for VSWR\s+2\.000[^]*Peak power times\s+0\.5625/);
  // An air guide's address carries no fill.
  await page.fill('#permittivity', '1');
  await page.fill('#loss-tangent', '0');
  await page.waitForFunction(() => !location.search.includes('permittivity'));
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a synthesized guide that carries more than TE10 is marked in the table and said above it', async () => {
  // B = 0.731" for 500 ohms Z(P,I) in a 0.9" guide: TE01 cuts off at c/2B = 8.07 GHz, below 10 GHz.
  const page = await open('?kind=synthesis&given=0.9&at=10&levels=300:500:100');
  const rows = await page.$$eval('#rows tbody tr', (trs) => trs.map((tr) => tr.innerText.split('\t').at(-1)));
  assert.deepEqual(rows, ['yes', 'yes', 'no']);
  // The level swept comes first in the table on show (the CSV keeps the report's order).
  assert.match(await page.innerText('#table thead th:first-child'), /^Z\(P,I\)/);
  const first = await page.$$eval('#rows tbody tr', (trs) => trs.map((tr) => tr.innerText.split('\t')[0]));
  assert.deepEqual(first, ['300.00', '400.00', '500.00']);
  assert.match(await page.innerText('#warnings'), /level 500 ohms carries TE01 too \(its cutoff 8\.07\d* GHz\)/);
  await page.goto(page.url().replace('500:100', '400:100'));
  await page.waitForSelector('body[data-ready=yes]');
  assert.equal(await page.isVisible('#warnings'), false);
  await page.context().close();
});

// Each check beside its input, in the engine's words; no table.
const problems = [
  ['?kind=impedance&size=WR-90&central=0.5&from=5&to=12.4&step=0.6', 'from', /TE10 cutoff .*6\.55\d* GHz.*TE20 cutoff/],
  ['?kind=impedance&width=0.9&height=0.6&central=0.5&from=8.2&to=12.4&step=0.6', 'to', /below the TE01 cutoff 9\.83\d* GHz/],
  ['?kind=sensitivity&width=0.4&height=0.9&from=15&to=20&step=1', 'height', /TE01 is then the guide's lowest mode/],
  ['?kind=impedance&size=WR-90&central=0.95&from=8.2&to=12.4&step=0.6', 'central', /narrower than the width A/],
  ['?kind=impedance&units=mm&width=22.86&height=10.16&central=25&from=8.2&to=12.4&step=0.6', 'central', /S of 25 mm must be narrower than the width A of 22\.86 mm/],
  ['?kind=impedance&size=WR-90&central=0.5&from=8.2&to=12.4&step=0', 'step', /positive/],
  ['?kind=impedance&size=WR-90&central=0.5&from=8.2&to=12.4&step=0.00000001', 'step', /finer than single precision separates at 12\.4: its rows would repeat; the smallest step there is 9\.53674e-07/],
  ['?kind=impedance&size=WR-90&central=0.5&from=8.2&to=12.4&step=0.000001', 'step', /at most 1,000,001 rows, and this sweep has 4,200,001/],
  ['?kind=modes&size=WR-90&from=8.2&to=1000&step=0.5', 'step', /at most 1,000,001 rows, and this mode report has more/],
  ['?kind=synthesis&given=0.9&at=10&levels=300:400:0.00004', 'levels', /at most 1,000,001 rows, and this sweep has 2,500,001/],
  ['?kind=synthesis&given=0.9&at=10&levels=300:400:0.0000011', 'levels', /finer than single precision separates at 400/],
  ['?kind=section&size=WR-90&length=3.4e38&from=8.2&to=12.4&step=1', 'length', /Length L 3\.4e\+38 inches is too large for the report/],
  ['?kind=impedance&size=WR-90&central=0.5&from=8.2&to=12.4&step=1&pressure=1e20', 'pressure', /too large for the report/],
  ['?kind=synthesis&given=0.9&at=3.4e38&levels=250:600:50', 'at', /beyond what the computations can take/],
  ['?kind=synthesis-frequency&given=0.9&from=8.2&to=12.4&step=0.1&at=13&level=400', 'at', /sweep/],
  ['?kind=synthesis&given=0.9&at=5&levels=300:500:20', 'at', /cut ?off|cutoff/],
  ['?kind=impedance&size=WR-91&central=0.5&from=8.2&to=12.4&step=0.6', 'size', /did you mean WR-90/],
  ['?kind=sensitivity&size=WR-90&from=8.2&to=12.4&step=0.1&central=0.5', 'other', /central region S is not an input of the sensitivity report/],
  ['?kind=impedance&width=0.9&height=abc&central=0.5&from=8.2&to=12.4&step=0.6', 'height', /^height B: "abc" is not a number/],
  ['?kind=impedence&size=WR-90&central=0.5&from=8.2&to=12.4&step=0.6', 'other', /impedence.*did you mean impedance/],
  ['?kind=below-cutoff&size=WR-90&from=1&to=7&step=1', 'to', /below the cutoff of the guide's lowest mode, TE10 at 6\.557\d* GHz/],
  ['?kind=below-cutoff&size=WR-90&from=1&to=3&step=1&attenuation=-3', 'attenuation', /positive number of dB, not -3/],
  ['?kind=section&size=WR-90&length=-12&from=8.2&to=12.4&step=1', 'length', /the length L \(inches\) must be positive and finite, not -12/],
  ['?kind=section&size=WR-90&length=12&loss-tangent=-1&from=8.2&to=12.4&step=1', 'loss-tangent', /loss tangent must be zero or positive/],
  ['?kind=section&size=WR-90&length=12&from=5&to=12.4&step=1', 'from', /above its TE10 cutoff, 6\.557\d* GHz/],
  ['?kind=modes&size=WR-90&from=5&to=12.4&step=1&permittivity=0.9', 'permittivity', /at least 1 and finite, not 0\.9/],
  ['?kind=impedance&size=WR-90&central=0.5&from=8.2&to=12.4&step=1&vswr=0.5', 'vswr', /VSWR must be at least 1/],
];

test('each check shows its message beside its input, the input marked, and no table', async () => {
  for (const [query, input, message] of problems) {
    const page = await open(query);
    assert.match(await page.innerText(`#problem-${input}`), message, query);
    const marked = await page.$$eval('[aria-invalid=true]', (els) => els.map((el) => el.closest('[data-input]')?.dataset.input));
    if (input !== 'other') assert.deepEqual([...new Set(marked)], [input], query);
    assert.equal(await page.isVisible('#results'), false, query);
    assert.deepEqual(page.errors, [], query);
    await page.context().close();
  }
});

// What a reader meets first: a size chosen brings its band and a central
// region that fits it (half its width, as a pick's links take), an address
// without them takes the same, a kind chosen fills what its example gives
// an empty field, and a stray parameter is left out with a quiet notice.
test('a size brings its band and central region; a stray parameter is left out, the report shown', async () => {
  const page = await open('');  // the delivered defaults: WR-284's band, 1 inch central region
  await page.selectOption('#size', 'WR-90');
  assert.deepEqual(await page.$$eval('#from, #to, #central', (els) => els.map((el) => el.value)), ['8.2', '12.4', '0.45']);
  assert.equal(await page.innerText('#problem-other'), '');
  assert.equal(await page.isVisible('#results'), true);
  assert.match(page.url(), /size=WR-90&.*central=0\.45/);
  await page.selectOption('#kind', 'section');
  assert.equal(await page.inputValue('#length'), '12');
  assert.match(await page.innerText('#title'), /section/i);
  await page.context().close();

  for (const [query, field, value] of [['?kind=impedance&size=WR-90&from=8.2&to=12.4&step=0.6', '#central', '0.45'],
    ['?kind=impedance&units=mm&size=WR-90&from=8.2&to=12.4&step=0.6', '#central', '11.43'],
    ['?kind=section&size=WR-90&from=8.2&to=12.4&step=0.6', '#length', '12'],
    ['?kind=section&units=mm&size=WR-90&from=8.2&to=12.4&step=0.6', '#length', '304.8']]) {
    const missing = await open(query);
    assert.equal(await missing.inputValue(field), value, query);
    assert.equal(await missing.isVisible('#results'), true, query);
    await missing.context().close();
  }

  const stray = await open(`${wr90}&utm_source=mail`);
  assert.equal(await stray.isVisible('#results'), true);
  assert.equal(await stray.innerText('#problem-other'), '');
  assert.match(await stray.innerText('#ignored'), /utm_source/);
  assert.deepEqual(stray.errors, []);
  await stray.context().close();
});

// Switching units converts a typed value to the figures typed and back to the text typed.
test('a unit switch and back keeps what was typed', async () => {
  const page = await open('?kind=section&units=mm&size=WR-90&length=300&from=8.2&to=12.4&step=0.6');
  await page.selectOption('#units', 'in');
  assert.equal(await page.inputValue('#length'), '11.81');
  await page.selectOption('#units', 'mm');
  assert.equal(await page.inputValue('#length'), '300');
  assert.match(page.url(), /length=300(&|$)/);
  await page.context().close();
});

// WCAG 2.1 A and AA, by axe-core, at a phone's width and a desktop's.
test('no serious or critical accessibility fault at either width, results or a failing check on show', async () => {
  const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
  const queries = [wr90, '?kind=modes&size=WR-90&from=8.2&to=20&step=0.5&tm=1',
    '?kind=synthesis&given=0.9&at=10&levels=300:600:50',
    '?kind=synthesis-frequency&units=mm&given=22.86&from=8.2&to=12.4&step=0.1&at=10&level=400',
    '?kind=impedance&size=WR-90&central=0.5&from=5&to=12.4&step=0.6'];
  for (const width of [375, 1920]) {
    for (const query of queries) {
      const page = await open(query, { width, height: 900 });
      await page.evaluate(axeSource);
      const faults = await page.evaluate(async () => {
        const result = await window.axe.run(document, { runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] });
        return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
          .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
      });
      assert.deepEqual(faults, [], `${width} px ${query}`);
      await page.context().close();
    }
  }
});

test('on a phone the results come first, the inputs one tap away, and a wide table says it scrolls', async () => {
  const page = await open(wr90, { width: 375, height: 667 });
  const title = await page.locator('#title').boundingBox();
  assert.ok(title.y < 667 / 2, `the report's title at ${title.y} px`);
  assert.match(await page.innerText('#inputs-summary'), /Impedance analysis · size WR-90 · .*from 8\.2 · to 12\.4/);
  assert.equal(await page.isVisible('#scroll-cue'), true);
  // Scrolled sideways, the frequency column stays where it was, and the cells it uncovers are drawn.
  const first = async () => (await page.locator('#rows tbody tr:first-child td:first-child').boundingBox()).x;
  const before = await first();
  await page.evaluate(() => { const t = document.getElementById('table'); t.scrollLeft = 250; t.dispatchEvent(new Event('scroll')); });
  assert.ok(Math.abs((await first()) - before) < 2, 'the frequency column moved');
  const uncovered = await page.evaluate(() => {
    const cell = document.querySelector('#rows tbody tr:first-child td:nth-child(4)');
    const box = cell.getBoundingClientRect();
    return document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2) === cell;
  });
  assert.equal(uncovered, true, 'the fourth column is drawn where it is scrolled to');
  await page.click('#to-inputs');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'kind');
  // From anywhere in the form, the results are one tap away again, an edit's effect in view.
  await page.fill('#step', '0.3');
  await page.locator('#altitude').scrollIntoViewIfNeeded();
  await page.click('#to-results');
  const shown = await page.locator('#title').boundingBox();
  assert.ok(shown.y >= 0 && shown.y < 667 / 2, `the report's title at ${shown.y} px`);
  assert.match(await page.innerText('#inputs-summary'), /step 0\.3/);
  // Scrolled to its end, the table shows its last column's head whole.
  const lastHead = await page.evaluate(() => {
    const t = document.getElementById('table');
    t.scrollLeft = t.scrollWidth;
    const box = t.querySelector('thead th:last-child').getBoundingClientRect();
    return box.left >= 0 && box.right <= innerWidth;
  });
  assert.equal(lastHead, true, 'the last column cannot be scrolled into view');
  await page.context().close();
  const wide = await open(wr90, { width: 1920, height: 1080 });
  assert.equal(await wide.isVisible('#to-inputs'), false);
  assert.equal(await wide.isVisible('#to-results'), false);
  assert.equal(await wide.isVisible('#scroll-cue'), false);
  await wide.context().close();
});

test('a wrong value keeps the last results, dimmed, beside its reason; the address follows what is typed', async () => {
  const page = await open(wr90);
  const before = await page.$$eval('#rows tbody tr', (trs) => trs.length);
  await page.fill('#to', '14');  // above the TE20 cutoff; no Tab, no change event
  assert.match(await page.innerText('#problem-to'), /TE20 cutoff/);
  assert.equal(await page.isVisible('#results'), true);
  assert.equal(await page.getAttribute('#results', 'class'), 'stale');
  assert.equal(await page.$$eval('#rows tbody tr', (trs) => trs.length), before);
  await page.fill('#to', '12');
  assert.equal(await page.getAttribute('#results', 'class'), '');
  await page.waitForFunction(() => new URLSearchParams(location.search).get('to') === '12', null, { timeout: 3000 });
  await page.context().close();
});

test('an edit goes into the address: a copied link restores it, the back button steps back', async () => {
  const page = await open(wr90);
  await page.fill('#step', '0.3');
  await page.press('#step', 'Tab');
  await page.waitForFunction(() => location.search.includes('step=0.3'));
  const copied = page.url();
  const again = await open(new URL(copied).search);
  assert.equal(await again.inputValue('#step'), '0.3');
  assert.equal(await again.$$eval('#rows tbody tr', (r) => r.length) > 10, true);
  await again.context().close();
  await page.goBack();
  await page.waitForFunction(() => document.getElementById('step').value === '0.6');
  await page.context().close();
});

test('the keyboard alone reaches every input of every kind', async () => {
  for (const kind of ['impedance', 'modes', 'synthesis', 'synthesis-frequency']) {
    const page = await open(`?kind=${kind}`);
    const visible = await page.$$eval('#inputs input, #inputs select', (els) => els.filter((e) => e.offsetParent !== null).map((e) => e.id));
    const reached = new Set();
    for (let k = 0; k < 60; ++k) {
      await page.keyboard.press('Tab');
      reached.add(await page.evaluate(() => document.activeElement?.id));
    }
    for (const id of visible) assert.ok(reached.has(id), `${kind}: ${id} not reached`);
    await page.context().close();
  }
});

test('a figure has the caption morvane-plot writes under its own', async () => {
  // A guide synthesized for Z(P,V) = 400 ohms at 10 GHz: the level asked for is in the caption (and
  // drawn as a point on the first panel); WR-90's FC10 = c/2A = 6.557 GHz.
  const page = await open('?kind=synthesis-frequency&method=height&given=0.9&at=10&level=400&impedance=pv&from=8.2&to=12.4&step=0.1');
  const caption = await page.textContent('#figure-caption');
  assert.match(caption, /^FC10 = 6\.557 GHz\. {4}FC20 = 13\.114 GHz\. /);
  assert.match(caption, /Required Z\(P,V\) = 400\.00 ohms at 10\.000 GHz\./);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

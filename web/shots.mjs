import { createRequire } from 'node:module';
const require = createRequire(new URL('./package.json', import.meta.url));
const { chromium } = require('playwright-core');
const base = process.argv[2];
const out = process.argv[3];
const kinds = {
  impedance: 'kind=impedance&size=WR-90&conductor=copper&roughness=1&central=0.5&from=8.2&to=12.4&step=0.2',
  sensitivity: 'kind=sensitivity&size=WR-90&from=7&to=12.4&step=0.1',
  modes: 'kind=modes&size=WR-90&from=8.2&to=20&step=0.5&tm=1',
  synthesis: 'kind=synthesis&given=0.9&at=10&levels=300:500:20',
  'synthesis-frequency': 'kind=synthesis-frequency&given=0.9&from=8.2&to=12.4&step=0.1&at=10&level=400',
  'synthesis-sensitivity': 'kind=synthesis-sensitivity&method=width&given=0.4&from=8.2&to=12.4&step=0.1&at=10&level=400&impedance=pv',
};
const mm = (q) => 'units=mm&' + q.replace(/size=WR-90/, 'width=22.86&height=10.16').replace(/central=0.5/, 'central=12.7')
  .replace(/given=0.9/, 'given=22.86').replace(/given=0.4/, 'given=10.16');
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
for (const [name, q] of Object.entries(kinds)) {
  for (const [u, query] of [['in', q], ['mm', mm(q)], ['bad', q.replace(/from=[0-9.]+/, 'from=5')]]) {
    for (const width of [375, 1920]) {
      const page = await browser.newPage({ viewport: { width, height: width === 375 ? 812 : 1080 } });
      await page.goto(`${base}/?${query}`);
      await page.waitForSelector('body[data-ready=yes]');
      await page.waitForTimeout(300);
      await page.screenshot({ path: `${out}/${name}-${u}-${width}.png`, fullPage: width === 1920 });
      await page.close();
    }
  }
}
await browser.close();

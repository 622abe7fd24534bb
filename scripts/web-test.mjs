// web-test.mjs — the web game in headless Chromium, driven by puppeteer-core:
// the page reaches the main menu (a screenshot with the menu's colours), the
// autoplayer started from the page's address wins level 1, and the profile
// it saved is still there after a reload. Waits count the game's presented
// frames, not seconds (the browser rasterises on the CPU here); the time
// limits only stop a run that hangs.
//
//   FURROWLY_NODE_DIR=DIR node scripts/web-test.mjs URL OUTPUT_FOLDER
// (DIR holds node_modules/puppeteer-core; scripts/web-test.sh installs it there.)
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const puppeteer = createRequire(path.join(process.env.FURROWLY_NODE_DIR || '.', 'package.json'))('puppeteer-core');
const [base, outDir] = process.argv.slice(2);
if (!base || !outDir) {
  console.error('usage: node web-test.mjs URL OUTPUT_FOLDER');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const STEP_MS = 40;                                   // the virtual clock's step
const MENU_FRAME = Math.round(14000 / STEP_MS);       // the menu has faded in by 12 s
const HANG_MS = 30 * 60 * 1000;
const PROFILE = '/share/Quillmoor/Furrowly/Profiles.xml';

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

const profileDir = fs.mkdtempSync(path.join(os.tmpdir(), 'furrowly-web-'));
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  userDataDir: profileDir,
  args: ['--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
         '--autoplay-policy=no-user-gesture-required', '--window-size=1024,768'],
  defaultViewport: { width: 1024, height: 768 },
});

async function openPage(query) {
  const page = await browser.newPage();
  const lines = [];
  page.on('console', (m) => { lines.push(m.text()); fs.appendFileSync(path.join(outDir, 'console.txt'), m.text() + '\n'); });
  page.on('pageerror', (e) => { lines.push('page error: ' + e.message); });
  await page.goto(base + query, { waitUntil: 'load' });
  return { page, lines };
}

async function waitFor(page, test, what) {
  const start = Date.now();
  for (;;) {
    if (await test()) return true;
    if (Date.now() - start > HANG_MS) { check(false, `${what} (no progress)`); return false; }
    const message = await page.$eval('#message', (e) => (e.style.display === 'block' ? e.textContent : ''));
    if (message && !/refuses the game its storage/.test(message)) { check(false, `${what}: the page says "${message}"`); return false; }
    await new Promise((r) => setTimeout(r, 500));
  }
}

const frames = (page) => page.evaluate(() => Module.furrowlyFrames || 0);

// Colours of a screenshot, counted in the page (no image library here).
async function colourStats(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const buckets = new Set();
    let dark = 0;
    for (let i = 0; i < d.length; i += 4) {
      buckets.add((d[i] >> 5) * 64 + (d[i + 1] >> 5) * 8 + (d[i + 2] >> 5));
      if (d[i] + d[i + 1] + d[i + 2] < 30) ++dark;
    }
    return { buckets: buckets.size, darkShare: dark / (d.length / 4) };
  }, png.toString('base64'));
}

try {
  // 1. The main menu.
  {
    const { page, lines } = await openPage(`?virtual-clock=${STEP_MS}`);
    if (await waitFor(page, async () => (await frames(page)) >= MENU_FRAME, 'the main menu')) {
      const shot = path.join(outDir, 'main-menu.png');
      const png = await page.screenshot({ path: shot });
      const stats = await colourStats(page, png);
      console.log(`     main menu at frame ${await frames(page)}: ${stats.buckets} colour groups, ${(100 * stats.darkShare).toFixed(0)} % dark (${shot})`);
      check(stats.buckets >= 40 && stats.darkShare < 0.5, 'the main menu is drawn');
    }
    check(!lines.some((l) => /Can't find resource|Can't load/.test(l)), 'the log names no missing resource');
    await page.close();
  }
  // 2. The autoplayer wins level 1, and its save reaches the browser's storage.
  {
    const { page, lines } = await openPage(`?autoplay=1&virtual-clock=${STEP_MS}&draw-every=20`);
    const result = () => lines.find((l) => /^autoplay: level 1 (won|lost)/.test(l));
    if (await waitFor(page, async () => !!result(), 'the autoplayer plays level 1')) {
      console.log(`     ${result()}`);
      check(/ won /.test(result()), 'the autoplayer wins level 1');
    }
    await page.evaluate(() => new Promise((resolve) => { Module.onSavesKept = resolve; Module.furrowlyKeepSavedFiles(); }));
    await page.close();
  }
  // 3. The profile survives a reload.
  {
    const { page } = await openPage(`?virtual-clock=${STEP_MS}`);
    await waitFor(page, async () => (await frames(page)) >= 10, 'the game starts again');
    const profile = await page.evaluate((p) => Module.furrowlySavedFile(p), PROFILE);
    fs.writeFileSync(path.join(outDir, 'Profiles.xml'), profile || '');
    check(/<Level [^>]*Time=/.test(profile || ''), 'the won level is in the profile after a reload');
    await page.close();
  }
} finally {
  await browser.close();
  fs.rmSync(profileDir, { recursive: true, force: true });
}
console.log(failures.length ? `${failures.length} check(s) failed` : 'all checks passed');
process.exit(failures.length ? 1 : 0);

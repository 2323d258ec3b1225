// The web page in a real Chromium window on an X display (headful_test.sh
// gives it Xvfb and a window manager), as a machine without a usable GPU
// runs it, driven by real X events (xdotool): the first picture shows on
// the screen after each load, typed into the address bar or F5, without
// the pointer over the window or a key, both with compositing in software
// and with compositing through SwiftShader and the canvas in software
// (where a desynchronized canvas stays black); and Print Screen on the
// drawing makes its two files without the browser asking about multiple
// downloads, after which the keys still reach the program.
//
//   node headful_test.cjs WEB_DIR E2E_TOOL
'use strict';

const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { serve, launch, workDirectory, sleep, endRun } = require('./chromium_page.cjs');

const [webDir, e2eTool] = process.argv.slice(2);
let failures = 0;
function check(ok, what, detail) {
  if (ok) console.log('ok ' + what);
  else { console.log(`FAIL ${what}: ${detail}`); failures += 1; }
}

// How Chromium draws without a usable GPU, each confirmed on chrome://gpu:
// all in software; or composited through SwiftShader's GL with the canvas
// in software, where a desynchronized canvas never shows at all (with
// software compositing one showed only once the pointer moved over it,
// and the page's own later repaints can hide that).
// KESTRAVO_HEADFUL_GPU: with whatever GPU the machine has instead.
const kDrawings = process.env.KESTRAVO_HEADFUL_GPU ? [{ label: 'the machine\'s GPU', gpu: true, args: [] }] : [
  { label: 'software compositing', gpu: false, args: ['--disable-gpu-compositing'],
    status: /Canvas: Software only.*Compositing: Software only/s },
  { label: 'SwiftShader compositing, software canvas', gpu: true,
    args: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-accelerated-2d-canvas'],
    status: /Canvas: Software only.*Compositing: Hardware accelerated/s },
];
const kTypedLoads = 6, kReloads = 4;
// When the screen is looked at, ms after the load's Enter or F5.
const kLooks = [1000, 3000];
// Fewer lit pixels than this in the canvas's box: black (the splash lights 15000).
const kBlack = 1000;
const xdotool = (...args) => execFileSync('xdotool', args.map(String));

// The canvas's box on the X screen, from the window's place and its frame.
function canvasOnScreen(page) {
  return page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    const left = screenX + (outerWidth - innerWidth) / 2, top = screenY + outerHeight - innerHeight;
    return { x0: Math.round(left + r.x), y0: Math.round(top + r.y), x1: Math.round(left + r.right) - 1, y1: Math.round(top + r.bottom) - 1 };
  });
}

function elementCentre(page, selector) {
  return page.evaluate((s) => {
    const r = document.querySelector(s).getBoundingClientRect();
    const left = screenX + (outerWidth - innerWidth) / 2, top = screenY + outerHeight - innerHeight;
    return [Math.round(left + r.x + r.width / 2), Math.round(top + r.y + r.height / 2)];
  }, selector);
}

// The X screen as it is now, saved as a picture.
function grabScreen(file) {
  const root = execFileSync('xwininfo', ['-root'], { encoding: 'utf8' }).match(/Window id: (0x[0-9a-f]+)/)[1];
  execFileSync(e2eTool, ['grab', root, file]);
}

const litPixels = (file, box) => Number(execFileSync(e2eTool, ['ink', file, box.x0, box.y0, box.x1, box.y1], { encoding: 'utf8' }));

async function waitForFile(dir, name, seconds) {
  for (let i = 0; i < seconds * 10; ++i) {
    if (fs.existsSync(path.join(dir, name))) return true;
    await sleep(100);
  }
  return false;
}

// The pointer in the screen's far corner, off the browser's window (the
// screen's top left is on its tab strip).
const pointerAway = () => xdotool('mousemove', 1279, 1023);

// Typed into the address bar, as a person loads it.
async function typeAddress(url) {
  pointerAway();
  xdotool('key', '--clearmodifiers', 'ctrl+l');
  await sleep(150);
  xdotool('type', '--delay', 5, url);
  xdotool('key', 'Return');
}

// A look this soon after the page's first picture may come before the
// compositor's next frame, and counts for nothing.
const kSettle = 500;

// The screen grabbed at each look after a load, nothing asked of the page
// meanwhile (the debugging protocol's calls could make it paint); then
// whether the load came, and the canvas's lit pixels at each look that came
// at least kSettle after the page's first picture (null for an earlier one).
async function looksAfter(load, page, work, name) {
  await load();
  const start = Date.now(), looks = [];
  for (const ms of kLooks) {
    await sleep(ms - (Date.now() - start));
    const file = path.join(work, `${name}-${ms}ms.png`);
    looks.push({ at: Date.now(), file });
    grabScreen(file);
  }
  const shown = await page.evaluate(() => ({ search: location.search,
    firstFrame: window.kestravoFirstFrame === undefined ? null : performance.timeOrigin + window.kestravoFirstFrame }));
  const box = await canvasOnScreen(page);
  const lit = looks.map((l) => (shown.firstFrame !== null && l.at >= shown.firstFrame + kSettle ? litPixels(l.file, box) : null));
  return { search: shown.search, firstFrame: shown.firstFrame, lit };
}

// Each load, typed or F5, shows the splash on the X screen at every look
// after its first picture, and at least at the last.
async function checkFirstPictures(page, url, work, drawing) {
  const loads = [];
  for (let i = 0; i < kTypedLoads; ++i) {
    const query = `?load=${drawing.gpu ? 'g' : 's'}${i}`;
    const seen = await looksAfter(() => typeAddress(url + query), page, work, `typed${i}`);
    loads.push({ what: 'typed', loaded: seen.search === query && seen.firstFrame !== null, lit: seen.lit });
  }
  for (let i = 0; i < kReloads; ++i) {
    const before = await page.evaluate(() => performance.timeOrigin);
    const seen = await looksAfter(async () => { pointerAway(); xdotool('key', 'F5'); }, page, work, `reload${i}`);
    const after = await page.evaluate(() => performance.timeOrigin);
    loads.push({ what: 'F5', loaded: after !== before && seen.firstFrame !== null, lit: seen.lit });
  }
  const missed = loads.filter((l) => !l.loaded || l.lit[l.lit.length - 1] === null).length;
  const black = (what) => loads.filter((l) => l.what === what && l.lit.some((n) => n !== null && n < kBlack)).length;
  const told = loads.map((l) => `${l.what} ${l.lit.map((n) => (n === null ? '-' : n)).join('/')}`).join(', ');
  console.log(`  ${drawing.label}, lit pixels at the looks: ${told}`);
  check(!missed && black('typed') === 0 && black('F5') === 0,
    `${drawing.label}: the first picture is on the screen ${kLooks.map((ms) => ms / 1000 + ' s').join(' and ')} after each of ${kTypedLoads} typed loads and ${kReloads} reloads`,
    `black after ${black('typed')} typed loads and ${black('F5')} reloads; ${missed} loads not shown or too late to look at; ` +
    `lit pixels at the looks (- before the first picture): ${told}`);
}

// What chrome://gpu says of the canvas and the compositing.
async function graphicsStatus(page) {
  await page.goto('chrome://gpu');
  await page.waitForFunction(() => /Compositing:/.test(document.querySelector('info-view')?.shadowRoot?.textContent || ''), { timeout: 10000 })
    .catch(() => {});
  const text = await page.evaluate(() => document.querySelector('info-view')?.shadowRoot?.textContent || '');
  return ['Canvas', 'Compositing'].map((f) => (text.match(new RegExp(f + ':[^\\n*]*')) || [f + ': ?'])[0].trim()).join('; ');
}

async function checkPrintScreen(page, work) {
  // The browser's own downloads (into $HOME/Downloads, HOME being the work
  // folder), under its own rule for several downloads: a download set up
  // through the debugging protocol would pass that rule by.
  const downloads = path.join(work, 'Downloads');
  const done = () => (fs.existsSync(downloads) ? fs.readdirSync(downloads).filter((f) => /^kestravo-.*\.(png|pdf)$/.test(f)) : []);
  await page.evaluate(() => localStorage.clear());
  xdotool('key', 'y');
  await sleep(800);
  xdotool('key', 'F10');
  await sleep(800);
  const [px, py] = await elementCentre(page, '#print-screen');
  xdotool('mousemove', px, py, 'click', 1);
  xdotool('mousemove', 1, 1);
  const offered = await page.waitForSelector('#offered', { timeout: 15000 }).catch(() => null);
  check(!!offered, 'Print Screen on the drawing offers its second file on the page', 'no offer');
  if (offered) {
    const [ox, oy] = await elementCentre(page, '#offered');
    xdotool('mousemove', ox, oy, 'click', 1);
    xdotool('mousemove', 1, 1);
  }
  for (let i = 0; i < 100 && done().length < 2; ++i) await sleep(100);
  await sleep(500);
  check(done().sort().join() === 'kestravo-print-001.pdf,kestravo-screen-001.png',
    'the picture and the drawing are both downloaded, each from its own click, without a prompt', `downloaded: ${done().join(', ') || 'none'}`);
  // The keys still reach the program: Esc leaves the drawing.
  xdotool('key', 'Escape');
  await sleep(800);
  const text = await page.evaluate(() => window.kestravoScreenText || '');
  check(/CORE\s+CORE/.test(text), 'after the downloads a key reaches the program without a click', text.split('\n').slice(0, 3).join('|'));
}

async function main() {
  const work = workDirectory();
  const server = await serve(webDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  let browser = null;
  try {
    for (const drawing of kDrawings) {
      const home = path.join(work, drawing.gpu ? 'gpu' : 'software');
      fs.mkdirSync(home);
      browser = await launch(home, ['--window-size=1100,900', '--window-position=0,0', ...drawing.args],
        { headless: false, gpu: drawing.gpu, env: { ...process.env, HOME: home, XDG_CONFIG_HOME: path.join(home, 'config') } });
      const page = (await browser.pages())[0] || await browser.newPage();
      const status = await graphicsStatus(page);
      console.log(`Chromium in a window with ${drawing.label}: ${status}`);
      if (drawing.status && !drawing.status.test(status)) check(false, `${drawing.label} in Chromium`, status);
      else await checkFirstPictures(page, url, home, drawing);
      if (drawing === kDrawings[0]) await checkPrintScreen(page, home);
      if (drawing !== kDrawings[kDrawings.length - 1]) { await browser.close(); browser = null; }
    }
  } catch (e) {
    console.error(e);
    failures += 1;
  }
  if (!browser) browser = { close: async () => {} };
  await endRun(browser, server, work, failures);
}

main().catch((e) => { console.error(e); process.exit(1); });

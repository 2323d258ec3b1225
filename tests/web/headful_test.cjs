// The web page in a real Chromium window on an X display (headful_test.sh
// gives it Xvfb and a window manager), with the software compositing a
// machine without a usable GPU gets, driven by real X events (xdotool):
// the first picture shows on the screen after each load without the
// pointer moving or a key, and Print Screen on the drawing makes its two
// files without the browser asking about multiple downloads, after which
// the keys still reach the program.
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

const kLoads = 6;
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

// Lit pixels of the box on the X screen as it is now.
function litOnScreen(work, box) {
  const grab = path.join(work, 'screen.png');
  const root = execFileSync('xwininfo', ['-root'], { encoding: 'utf8' }).match(/Window id: (0x[0-9a-f]+)/)[1];
  execFileSync(e2eTool, ['grab', root, grab]);
  return Number(execFileSync(e2eTool, ['ink', grab, box.x0, box.y0, box.x1, box.y1], { encoding: 'utf8' }));
}

async function waitForFile(dir, name, seconds) {
  for (let i = 0; i < seconds * 10; ++i) {
    if (fs.existsSync(path.join(dir, name))) return true;
    await sleep(100);
  }
  return false;
}

// Typed into the address bar, as a person loads it; the pointer stays off the page.
async function typeAddress(url) {
  xdotool('mousemove', 1, 1);
  xdotool('key', '--clearmodifiers', 'ctrl+l');
  await sleep(150);
  xdotool('type', '--delay', 5, url);
  xdotool('key', 'Return');
}

async function checkFirstPictures(page, url, work) {
  let black = 0;
  const lit = [];
  for (let i = 0; i < kLoads; ++i) {
    await typeAddress(url + '?load=' + i);
    await page.waitForFunction((q) => location.search === q && window.kestravoFirstFrame !== undefined, { timeout: 20000 }, '?load=' + i)
      .catch(() => {});
    await sleep(800);
    const n = litOnScreen(work, await canvasOnScreen(page));
    lit.push(n);
    if (n < 1000) black += 1;
  }
  check(black === 0, `the first picture shows on the screen in ${kLoads} of ${kLoads} typed loads`, `${black} black (lit pixels: ${lit.join(', ')})`);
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
  const browser = await launch(work, ['--window-size=1100,900', '--window-position=0,0'],
    { headless: false, gpu: !!process.env.KESTRAVO_HEADFUL_GPU, env: { ...process.env, HOME: work, XDG_CONFIG_HOME: path.join(work, 'config') } });
  try {
    const page = (await browser.pages())[0] || await browser.newPage();
    await page.goto('about:blank');
    const gpu = await page.evaluate(() => {
      const c = document.createElement('canvas').getContext('webgl');
      return c ? 'webgl' : 'no webgl';
    });
    console.log(`Chromium in a window with software compositing (${gpu})`);
    await checkFirstPictures(page, url, work);
    await checkPrintScreen(page, work);
  } catch (e) {
    console.error(e);
    failures += 1;
  }
  await endRun(browser, server, work, failures);
}

main().catch((e) => { console.error(e); process.exit(1); });

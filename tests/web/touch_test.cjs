// Every screen of the page by touch alone, on a phone upright (390 × 844,
// no keyboard, no mouse): each screen is reached and left with the keys
// its strip offers, as the program names them, and the strip's taps give
// the files the keys give (the data sheet, the fax form, the drawing's
// screen picture and its print).
//
//   node touch_test.cjs WEB_DIR
'use strict';

const fs = require('fs');
const path = require('path');
const { serve, launch, workDirectory, sleep, endRun } = require('./chromium_page.cjs');

const [webDir] = process.argv.slice(2);
if (!webDir) {
  console.error('usage: node touch_test.cjs WEB_DIR');
  process.exit(2);
}

let failures = 0;
function check(ok, what, detail) {
  if (ok) console.log('ok ' + what);
  else { console.log(`FAIL ${what}: ${detail}`); failures += 1; }
}

const kPhone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };

// The walk: on each screen (by the name its keys are offered by) the cap
// tapped there. Every screen of the program comes in it and is left by its
// own keys: the splash, the three menus, the inductance entry, the custom
// core panel and its entries, help, material information, the
// cross-reference, the fax form's entries and print menu, the data sheet,
// the drawing and Print Screen, the end and a new start, and the splash's N.
const kWalk = [
  ['splash', 'Y'],
  ['size menu', '↓'], ['size menu', '→'],
  ['mix menu', '↓'], ['mix menu', '→'],
  ['INDUCTANCE nH = ', '4'], ['INDUCTANCE nH = ', '7'], ['INDUCTANCE nH = ', '0'], ['INDUCTANCE nH = ', '0'],
  ['INDUCTANCE nH = ', 'Enter'],
  ['wire menu', '↓'], ['wire menu', '→'],
  ['size menu', 'Alt-F1'],
  ['custom core', 'C'],
  ['ENTER NEW O.D    ', '1'], ['ENTER NEW O.D    ', 'Enter'],
  ['ENTER NEW I.D    ', '.'], ['ENTER NEW I.D    ', '5'], ['ENTER NEW I.D    ', 'Enter'],
  ['ENTER NEW Height ', '.'], ['ENTER NEW Height ', '2'], ['ENTER NEW Height ', 'Enter'],
  ['mix menu', 'Alt-F1'],
  ['custom core', 'P'],
  ['ENTER NEW PERM  ', '9'], ['ENTER NEW PERM  ', 'Backspace'], ['ENTER NEW PERM  ', 'Esc'],
  ['INDUCTANCE nH = ', 'Enter'],
  ['wire menu', '→'],
  ['size menu', 'F1'],
  ['help', 'PgDn'], ['help', 'Esc'],
  ['size menu', 'F2'],
  ['material information', '↓'], ['material information', 'Esc'],
  ['size menu', 'F3'],
  ['cross reference', 'Esc'],
  ['size menu', 'F8'],
  ['ENTER ITEM #1 CORE SIZE   T', '5'], ['ENTER ITEM #1 CORE SIZE   T', '0'], ['ENTER ITEM #1 CORE SIZE   T', 'Enter'],
  ['ENTER ITEM #1 CORE MIX    -', '2'], ['ENTER ITEM #1 CORE MIX    -', 'Enter'],
  ['ENTER ITEM #1 Quantity    -', '9'], ['ENTER ITEM #1 Quantity    -', 'Enter'],
  ['ENTER ITEM #2 CORE SIZE   T', 'Enter'],
  ['fax print menu', 'P'], ['fax print menu', 'Esc'],
  ['size menu', 'F9'],
  ['size menu', 'F10'],
  ['drafting drawing', 'Print Screen'], ['drafting drawing', 'Esc'],
  ['size menu', 'Esc'],
  ['ended', 'Start again'],
  ['splash', 'N'],
  ['ended', null],
];

const screenName = (page) => page.evaluate(() => (window.kestravoEnded ? 'ended' : window.kestravoScreen || ''));

async function tapCap(page, cap) {
  const at = await page.evaluate((c) => {
    const key = [...document.querySelectorAll('#keys button, #ended button')].find((b) => b.dataset.cap === c || b.textContent === c);
    if (!key) return null;
    const r = key.getBoundingClientRect();
    return [r.x + r.width / 2, r.y + r.height / 2];
  }, cap);
  if (at) await page.touchscreen.tap(at[0], at[1]);
  return !!at;
}

// A file of the downloads folder that has come, waiting up to 10 s.
async function downloaded(folder, name) {
  for (let i = 0; i < 100; ++i) {
    if (fs.existsSync(path.join(folder, name))) return true;
    await sleep(100);
  }
  return false;
}

async function walk(page) {
  for (let i = 0; i < kWalk.length; ++i) {
    const [screen, cap] = kWalk[i];
    await page.waitForFunction((s) => (window.kestravoEnded ? 'ended' : window.kestravoScreen) === s, { timeout: 5000 }, screen)
      .catch(() => {});
    const on = await screenName(page);
    if (on !== screen) {
      check(false, `step ${i}: ${screen} reached`, `the page is on "${on}" (strip ${await page.evaluate(() => window.kestravoKeys)})`);
      return;
    }
    if (cap === null) break;
    if (!(await tapCap(page, cap))) {
      check(false, `step ${i}: ${screen} offers ${cap}`, `its strip holds ${await page.evaluate(() => window.kestravoKeys)}`);
      return;
    }
    await sleep(cap === 'Print Screen' ? 600 : 150);
  }
  check(true, `every screen reached and left by touch alone (${kWalk.length} steps)`, '');
}

async function main() {
  const work = workDirectory();
  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads);
  const server = await serve(webDir);
  const browser = await launch(work);
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => check(false, 'no page error', e.message));
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.setViewport(kPhone);
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 20000 });
    await walk(page);
    // The fax form's P, F9's data sheet, the drawing's picture and (offered
    // on the toolbar, the second file of one press) its print.
    const files = ['kestravo-print-001.pdf', 'kestravo-print-002.pdf', 'kestravo-screen-001.png'];
    const missing = [];
    for (const f of files) if (!(await downloaded(downloads, f))) missing.push(f);
    check(!missing.length, 'the strip\'s P, F9 and Print Screen downloaded the fax form, the data sheet and the picture',
      `missing ${missing.join(', ')}; there are ${fs.readdirSync(downloads).join(', ')}`);
    const offered = await page.evaluate(() => (document.getElementById('offered') || {}).textContent || '');
    check(/kestravo-print-003\.pdf/.test(offered), 'the drawing\'s print is offered on the toolbar', offered);
  } catch (e) {
    console.error(e);
    failures += 1;
  }
  await endRun(browser, server, work, failures);
}

main().catch((e) => { console.error(e); process.exit(1); });

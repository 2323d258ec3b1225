// A design kept and shared, in headless Chromium: an address with a design
// opens the designer at it after the splash (its screen the desktop's
// after the keys that reach it), the address and the browser's storage
// follow the design as it changes, a visit without an address comes back
// to the last design, a new start after the end keeps it, an address the
// designer cannot show gives the start design and says so, an address
// typed in the tab opens its design, and Copy link copies the address.
//
//   node kept_design_test.cjs WEB_DIR E2E_TOOL
'use strict';

const fs = require('fs');
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');
const { serve, launch, workDirectory, sleep, endRun } = require('./chromium_page.cjs');

const [webDir, e2eTool] = process.argv.slice(2);
if (!e2eTool) {
  console.error('usage: node kept_design_test.cjs WEB_DIR E2E_TOOL');
  process.exit(2);
}

let failures = 0;
function check(ok, what, detail) {
  if (ok) console.log('ok ' + what);
  else { console.log(`FAIL ${what}: ${detail}`); failures += 1; }
}

// The mix sketch animates, and with it the corner pixel.
const kIgnored = [[0, 0, 0, 0], [61, 362, 147, 383]];

const screenText = (page) => page.evaluate(() => window.kestravoScreenText || '');
const address = (page) => page.evaluate(() => decodeURIComponent(location.hash.slice(1)));
const stored = (page) => page.evaluate(() => localStorage.getItem('kestravo-design'));
// The part the main screen names ("T50-2  toroid").
const partShown = (text) => (text.match(/\b((?:T\d+|CUST)-\w+)\s+toroid/) || [])[1];

async function open(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 20000 });
}

// Y on the splash, then the designer's first wait for keys.
async function startDesigner(page) {
  await page.waitForFunction(() => window.kestravoScreen === 'splash', { timeout: 5000 }).catch(() => {});
  await page.keyboard.press('y');
  await page.waitForFunction(() => window.kestravoScreen === 'size menu' && /CORE\s+CORE/.test(window.kestravoScreenText || ''),
    { timeout: 10000 }).catch(() => {});
  // The canvas's picture (drawn offscreen) follows at the compositor's frame.
  await sleep(800);
}

async function canvasPicture(page, file) {
  const url = await page.evaluate(() => document.getElementById('screen').toDataURL('image/png'));
  fs.writeFileSync(file, Buffer.from(url.split(',')[1], 'base64'));
}

// The page against the desktop after the keys that reach the design.
function compareWithDesktop(work, name, steps, picture, text, what) {
  const file = path.join(work, name + '.steps');
  fs.writeFileSync(file, ['program kestravo', ...steps, 'print', ''].join('\n'));
  const expected = path.join(work, name + '-desktop.png'), expectedText = path.join(work, name + '-desktop.txt');
  execFileSync(e2eTool, ['render', file, '1', expected]);
  const result = spawnSync(e2eTool, ['compare', picture, expected, ...kIgnored.flat().map(String)], { encoding: 'utf8' });
  check(result.status === 0, what + ': the screen is the desktop\'s after its keys', (result.stderr || '').trim());
  execFileSync(e2eTool, ['text', file, '1', expectedText]);
  check(text === fs.readFileSync(expectedText, 'utf8'), what + ': the screen\'s text is the desktop\'s', text.slice(0, 400));
}

const times = (n, step) => Array(n).fill(step);

async function main() {
  const work = workDirectory();
  const server = await serve(webDir);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch(work);
  try {
    await browser.defaultBrowserContext().overridePermissions(base, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const page = await browser.newPage();
    page.on('pageerror', (e) => check(false, 'no page error', e.message));
    await page.setViewport({ width: 1000, height: 800 });

    // An address with a design.
    await open(page, base + '#T50-2/24/1000');
    await startDesigner(page);
    const picture = path.join(work, 'linked.png');
    await canvasPicture(page, picture);
    compareWithDesktop(work, 'linked', [...times(13, 'key Down'), 'key Right', 'key Down', 'key Right', 'type 1000', 'key Return',
      ...times(7, 'key Down'), 'key Right'], picture, await screenText(page), 'the address T50-2/24/1000 opens its design');
    check(await address(page) === 'T50-2/24/1000', 'the address stays the design\'s', await address(page));

    // The design changed: the address and the storage follow.
    await page.keyboard.press('ArrowDown');
    await sleep(300);
    check(await address(page) === 'T60-2/24/1000' && await stored(page) === 'T60-2/24/1000',
      'a step of the size list is the address and the stored design', `${await address(page)}, stored ${await stored(page)}`);

    // A visit without an address comes back to it.
    await open(page, base);
    await startDesigner(page);
    check(partShown(await screenText(page)) === 'T60-2' && await address(page) === 'T60-2/24/1000',
      'a visit without an address starts at the design shown last', `${partShown(await screenText(page))}, #${await address(page)}`);

    // The end, and a new start, keep it.
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.kestravoEnded, { timeout: 5000 }).catch(() => {});
    const offered = await page.evaluate(() => getComputedStyle(document.getElementById('start-again')).display !== 'none' &&
      document.getElementById('ended').classList.contains('shown'));
    await page.click('#start-again');
    await startDesigner(page);
    check(offered && partShown(await screenText(page)) === 'T60-2', 'after the end the page offers a new start, at the design kept',
      `offered ${offered}, ${partShown(await screenText(page))}`);

    // Copy link.
    await page.click('#copy-link');
    await sleep(300);
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    check(copied === base + '#T60-2/24/1000', 'Copy link copies the design\'s address', copied);

    // A custom core, and a custom permeability, by their figures.
    for (const [link, part, figure] of [['CUST-2/20/2200/od=0.75/id=0.4/height=0.25', 'CUST-2', /\.750/],
      ['T50-CUST/22/4700/mu=75', 'T50-Cust', /75\.0/]]) {
      await page.evaluate((l) => { location.hash = l; }, link);  // typed into the tab: it loads again
      await page.waitForFunction(() => window.kestravoScreen === 'splash', { timeout: 10000 }).catch(() => {});
      await startDesigner(page);
      const text = await screenText(page);
      check(partShown(text) === part && figure.test(text) && await address(page) === link,
        `the address ${link} opens its design`, `${partShown(text)}, #${await address(page)}\n${text}`);
    }

    // An address that names no design: the start design, said so.
    await open(page, base + '#T51-2/22/4700');
    await startDesigner(page);
    const said = await page.evaluate(() => document.getElementById('notice').textContent);
    check(partShown(await screenText(page)) === 'T5-1' && /not one Kestravo can show/.test(said) && await address(page) === '',
      'an address that names no design gives the start design, and says so', `${partShown(await screenText(page))}; "${said}"`);
    check(await stored(page) === null, 'the start design is stored as none', await stored(page));
    await page.close();
  } catch (e) {
    console.error(e);
    failures += 1;
  }
  await endRun(browser, server, work, failures);
}

main().catch((e) => { console.error(e); process.exit(1); });

// The web page on other devices than a desktop with a keyboard, in headless
// Chromium: phones in both orientations with touch only, a held button let
// go outside the page, the download numbers across loads, the text for
// screen readers, and the plain word when the page cannot start (opened as
// a file, a file missing, no WebAssembly, no JavaScript). The screens and
// the screen text are compared with the desktop build's in-memory back end
// after the same steps.
//
//   node devices_test.cjs WEB_DIR E2E_TOOL
'use strict';

const fs = require('fs');
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');
const { serve, launch, workDirectory, sleep, endRun, recordCanvasCopies, programFetches } = require('./chromium_page.cjs');

const [webDir, e2eTool] = process.argv.slice(2);
if (!e2eTool) {
  console.error('usage: node devices_test.cjs WEB_DIR E2E_TOOL');
  process.exit(2);
}

let failures = 0;
function fail(message) {
  console.log('FAIL ' + message);
  failures += 1;
}
function check(ok, what, detail) {
  if (ok) console.log('ok ' + what);
  else fail(`${what}: ${detail}`);
}

// The main screen's marks, program pixels (the designer's mouse zones).
const kDownMark = [69, 420], kRightMark = [130, 420];
// The mix sketch animates, and with it the corner pixel.
const kIgnored = [[0, 0, 0, 0], [61, 362, 147, 383]];

// The strips of the designer's menus and of the inductance entry.
const kDesignerStrip = '↑ ↓ ← → F1 F2 F3 F8 F9 F10 Alt-F1 Esc';
const kEntryStrip = '7 8 9 4 5 6 1 2 3 0 . Backspace Enter keyboard';

const kPhones = [
  { label: 'phone upright', width: 390, height: 844 },
  { label: 'phone on its side', width: 844, height: 390 },
];

async function openPage(browser, server, viewport, query = '') {
  const page = await browser.newPage();
  page.on('pageerror', (e) => fail('page error: ' + e.message));
  if (viewport) await page.setViewport(viewport);
  await page.goto(`http://127.0.0.1:${server.address().port}/${query}`);
  await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 20000 });
  return page;
}

function rect(page, selector) {
  return page.evaluate((s) => {
    const el = document.querySelector(s);
    if (!el || el.hidden) return null;
    const r = el.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height, right: r.right, bottom: r.bottom };
  }, selector);
}

const inside = (r, width, height) => r && r.x >= 0 && r.y >= 0 && r.right <= width + 0.01 && r.bottom <= height + 0.01;
const apart = (a, b) => a.right <= b.x || b.right <= a.x || a.bottom <= b.y || b.bottom <= a.y;

// A program pixel's place on the page.
async function pagePoint(page, [x, y]) {
  const box = await rect(page, '#screen');
  return [box.x + (x + 0.5) * box.width / 640, box.y + (y + 0.5) * box.height / 480];
}

async function tapStripKey(page, name) {
  const at = await page.evaluate((n) => {
    const key = [...document.querySelectorAll('#keys button')].find((b) => b.dataset.cap === n);
    if (!key) return null;
    const r = key.getBoundingClientRect();
    return [r.x + r.width / 2, r.y + r.height / 2];
  }, name);
  if (!at) { fail(`the strip has no ${name}: it shows ${await page.evaluate(() => window.kestravoKeys)}`); return; }
  await page.touchscreen.tap(at[0], at[1]);
  await sleep(200);
}

// The caps of the strip's keys, in its order.
const stripKeys = (page) => page.evaluate(() => [...document.querySelectorAll('#keys button')].map((b) => b.dataset.cap).join(' '));
const screenText = (page) => page.evaluate(() => window.kestravoScreenText || '');
// The size whose windings the main screen lists ("T5-1  toroid").
const chosenSize = (text) => (text.match(/\b(T\d+)-\d+\s+toroid/) || [])[1];
// The size list down the main screen's left side.
const sizeList = (text) => text.split('\n').map((row) => (row.match(/^ {3}(T\d+) /) || [])[1]).filter(Boolean);

async function canvasPicture(page, file) {
  const url = await page.evaluate(() => document.getElementById('screen').toDataURL('image/png'));
  fs.writeFileSync(file, Buffer.from(url.split(',')[1], 'base64'));
}

function desktopAfter(work, name, steps) {
  const file = path.join(work, name + '.steps');
  fs.writeFileSync(file, ['program kestravo', ...steps, 'print', ''].join('\n'));
  return file;
}

function compareWithDesktop(work, stepsFile, actual, what) {
  const expected = path.join(work, path.basename(stepsFile, '.steps') + '-desktop.png');
  execFileSync(e2eTool, ['render', stepsFile, '1', expected]);
  const result = spawnSync(e2eTool, ['compare', actual, expected, ...kIgnored.flat().map(String)], { encoding: 'utf8' });
  check(result.status === 0, what, `the page differs from the desktop: ${(result.stderr || '').trim()}`);
}

function compareTextWithDesktop(work, stepsFile, text, what) {
  const expected = path.join(work, path.basename(stepsFile, '.steps') + '-desktop.txt');
  execFileSync(e2eTool, ['text', stepsFile, '1', expected]);
  const desktop = fs.readFileSync(expected, 'utf8');
  // The mix sketch is drawn, not printed; no cell differs.
  check(text === desktop, what, `the page's\n${text}\n--- the desktop's\n${desktop}`);
}

// The phone: everything within the screen, the strip beside or below the
// canvas, the splash passed by the strip's Y.
async function checkPhoneLayout(browser, server, phone) {
  const page = await openPage(browser, server, { width: phone.width, height: phone.height, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
  await sleep(300);
  const parts = {};
  for (const part of ['#screen', '#keys', '#toolbar', '#about']) parts[part] = await rect(page, part);
  const cut = Object.entries(parts).filter(([, r]) => !inside(r, phone.width, phone.height)).map(([p, r]) => `${p} ${JSON.stringify(r)}`);
  check(!cut.length, `${phone.label}: the canvas, the strip, the line and the toolbar within ${phone.width} x ${phone.height}`, cut.join('; '));
  check(parts['#keys'] && apart(parts['#screen'], parts['#keys']) && apart(parts['#screen'], parts['#toolbar']),
    `${phone.label}: nothing covers the canvas`, JSON.stringify(parts));
  const scrolls = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]);
  check(scrolls[0] <= phone.width && scrolls[1] <= phone.height, `${phone.label}: nothing to scroll`, scrolls.join(' x '));
  check(await stripKeys(page) === 'Y N', `${phone.label}: the splash's strip is Y N`, await stripKeys(page));
  await tapStripKey(page, 'Y');
  await page.waitForFunction(() => (window.kestravoKeys || []).includes('F9'), { timeout: 5000 }).catch(() => {});
  const keys = await stripKeys(page);
  check(keys === kDesignerStrip, `${phone.label}: the strip's Y starts the designer, whose keys it shows`, keys);
  return page;
}

// Taps on the splash's question, each on a fresh load, by the cell they
// hit (the splash's 80 × 60 grid of 8 × 8 pixels: the box's frame on rows
// 30 to 32 from column 50 to 67, "CONTINUE Y/N ?" on row 31 from column 52):
// what the page shows after.
const kSplashTaps = [
  { on: 'the word CONTINUE', cell: [55, 31], then: 'designer' },
  { on: 'the Y', cell: [61, 31], then: 'designer' },
  { on: 'the "/"', cell: [62, 31], then: 'designer' },
  { on: 'the frame\'s left side', cell: [50, 32], then: 'designer' },
  { on: 'the N', cell: [63, 31], then: 'ended' },
  { on: 'the "?"', cell: [65, 31], then: 'ended' },
  { on: 'the frame above the N', cell: [64, 30], then: 'ended' },
  { on: 'the blank cell right of the box', cell: [68, 31], then: 'ended' },
  { on: 'the cell left of the box', cell: [48, 31], then: 'splash' },
  { on: 'the row below the box', cell: [55, 33], then: 'splash' },
];
const cellCentre = ([column, row]) => [column * 8 + 4, row * 8 + 4];
const kTapOutcomes = { designer: 'starts the designer', ended: 'ends the program as N does', splash: 'does nothing' };

async function splashOutcome(page) {
  const state = await page.evaluate(() => ({ ended: !!window.kestravoEnded, text: window.kestravoScreenText || '',
    notice: document.getElementById('ended-text').textContent }));
  if (state.ended) return state.notice === 'Kestravo has ended — press a key to start again' ? 'ended' : 'ended: ' + state.notice;
  if (/CORE\s+CORE/.test(state.text)) return 'designer';
  return state.text.includes('CONTINUE Y/N') ? 'splash' : 'neither: ' + state.text.split('\n').slice(0, 3).join('|');
}

// A tap answers the splash as its keys do: Y starts the designer, N ends
// the program; a tap elsewhere does nothing. On the ended page a tap where
// the box was starts the splash again and does not answer it.
async function checkSplashTaps(browser, server, phone) {
  const viewport = { width: phone.width, height: phone.height, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
  for (const tap of kSplashTaps) {
    const page = await openPage(browser, server, viewport);
    await sleep(300);
    const at = await pagePoint(page, cellCentre(tap.cell));
    await page.touchscreen.tap(at[0], at[1]);
    await sleep(800);
    const outcome = await splashOutcome(page);
    check(outcome === tap.then, `${phone.label}: on the splash a tap on ${tap.on} ${kTapOutcomes[tap.then]}`, outcome);
    if (tap.then === 'ended') {
      await page.touchscreen.tap(at[0], at[1]);
      await sleep(800);
      const again = await splashOutcome(page);
      check(again === 'splash' && await stripKeys(page) === 'Y N', `${phone.label}: after the N a tap on the ended page starts the splash again`,
        `${again}; the strip ${await stripKeys(page)}`);
    }
    await page.close();
  }
}

// The designer by touch alone: a held touch on ↓ repeats, two taps on ►
// reach the inductance, typed through the phone's keyboard into the input
// element, and the strip's Enter ends it; the screen is the desktop's
// after as many Downs, two Rights, the number and Enter.
async function designByTouch(page, work, phone) {
  const sizes = sizeList(await screenText(page));
  const down = await pagePoint(page, kDownMark);
  await page.touchscreen.touchStart(down[0], down[1]);
  await sleep(1200);
  await page.touchscreen.touchEnd();
  await sleep(300);
  const held = sizes.indexOf(chosenSize(await screenText(page)));
  await sleep(600);
  const after = sizes.indexOf(chosenSize(await screenText(page)));
  check(held >= 3 && after === held, `${phone.label}: a held touch on ↓ repeats and stops when let go`,
    `${held} steps, then ${after} (sizes ${sizes.join(' ')})`);

  const right = await pagePoint(page, kRightMark);
  for (let i = 0; i < 2; ++i) { await page.touchscreen.tap(right[0], right[1]); await sleep(250); }
  const entry = await page.evaluate(() => ({ focused: document.activeElement.id, mode: document.activeElement.inputMode }));
  check(entry.focused === 'entry' && entry.mode === 'decimal', `${phone.label}: the inductance entry focuses a decimal input element`,
    JSON.stringify(entry));
  check(await stripKeys(page) === kEntryStrip, `${phone.label}: the entry's strip is its digits, Backspace, Enter and the phone's keyboard`, await stripKeys(page));
  // The phone's keyboard types text into the element, without key names.
  for (const c of '1000') await page.keyboard.sendCharacter(c);
  await sleep(100);
  await tapStripKey(page, 'Enter');
  await sleep(600);
  const left = await page.evaluate(() => ({ focused: document.activeElement.id, hidden: document.getElementById('entry').hidden }));
  check(left.hidden && left.focused !== 'entry', `${phone.label}: the input element is dropped when the entry ends`, JSON.stringify(left));

  const steps = desktopAfter(work, 'touch', [...Array(held).fill('key Down'), 'key Right', 'key Right', 'type 1000', 'key Return']);
  const shown = path.join(work, 'touch-page.png');
  await canvasPicture(page, shown);
  compareWithDesktop(work, steps, shown, `${phone.label}: the design by touch shows the desktop's results`);
  compareTextWithDesktop(work, steps, await screenText(page), `${phone.label}: the screen's text is the desktop's`);
  const words = await page.evaluate(() => document.getElementById('screen-words').textContent);
  check(words.includes('Inductance: 1000 nH'), `${phone.label}: the screen-reader view reads the design`, words);

  // The help's strip pages; its Esc goes back to the designer's.
  await tapStripKey(page, 'F1');
  await sleep(500);
  check(await stripKeys(page) === '↑ ↓ PgUp PgDn Esc', `${phone.label}: the help's strip is ↑ ↓ PgUp PgDn Esc`, await stripKeys(page));
  await tapStripKey(page, 'Esc');
  await sleep(500);
  check(/Alt-F1/.test(await stripKeys(page)), `${phone.label}: the help's Esc goes back to the designer`, await stripKeys(page));
}

// At fractional device pixel ratios a program pixel is a square of a whole
// number of device pixels (at 1.5 two, not 1.5), and the splash is the
// desktop's.
const kFractionalRatios = [
  { ratio: 1.5, width: 1280, height: 800, scale: 2 },
  { ratio: 1.75, width: 1536, height: 864, scale: 2 },
  { ratio: 2.25, width: 1280, height: 800, scale: 3 },
];

async function checkFractionalRatio(browser, server, work) {
  const expected = path.join(work, 'ratio-desktop.png');
  execFileSync(e2eTool, ['render', path.join(__dirname, 'splash.steps'), '1', expected]);
  for (const want of kFractionalRatios) {
    const page = await openPage(browser, server, { width: want.width, height: want.height, deviceScaleFactor: want.ratio });
    await sleep(3000);  // the logo's flash
    const scale = await page.evaluate(() => window.kestravoScale);
    // The whole viewport: a clip is rounded to CSS pixels, which at 1.75
    // are not whole device pixels. The canvas's corner in device pixels.
    const box = await rect(page, '#screen');
    const corner = [Math.round(box.x * want.ratio), Math.round(box.y * want.ratio)];
    const shown = path.join(work, `ratio-${want.ratio}-shown.png`), small = path.join(work, `ratio-${want.ratio}-small.png`);
    await page.screenshot({ path: shown });
    const shrunk = spawnSync(e2eTool, ['shrink', shown, String(want.scale), small, ...corner.map(String)], { encoding: 'utf8' });
    check(scale === want.scale && shrunk.status === 0,
      `at a pixel ratio of ${want.ratio} each program pixel is ${want.scale} × ${want.scale} device pixels`,
      `scale ${scale}, ${(shrunk.stderr || '').trim()}`);
    if (shrunk.status === 0) {
      const result = spawnSync(e2eTool, ['compare', small, expected, '295', '218', '357', '302', '520', '248', '527', '255'], { encoding: 'utf8' });
      check(result.status === 0, `the splash so shown at ${want.ratio} is the desktop's`, (result.stderr || '').trim());
    }
    await page.close();
  }
}

// A mouse button held on ↓ and let go where the page cannot see it (in a
// new tab): the list stops at once.
async function checkReleaseOutside(browser, server) {
  const page = await openPage(browser, server, { width: 1000, height: 800 });
  const input = await page.createCDPSession();
  const press = (type, [x, y]) => input.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', buttons: type === 'mousePressed' ? 1 : 0, clickCount: 1 });
  await page.keyboard.press('y');
  await sleep(600);
  const sizes = sizeList(await screenText(page));
  const down = await pagePoint(page, kDownMark);
  await page.mouse.move(down[0], down[1]);
  await press('mousePressed', down);
  await sleep(700);
  const other = await browser.newPage();
  await other.bringToFront();
  const otherInput = await other.createCDPSession();
  await otherInput.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x: 10, y: 10, button: 'left', clickCount: 1 });
  await sleep(200);
  await other.close();
  await page.bringToFront();
  await sleep(200);
  const stopped = sizes.indexOf(chosenSize(await screenText(page)));
  await sleep(1000);
  const later = sizes.indexOf(chosenSize(await screenText(page)));
  check(stopped >= 1 && later === stopped, 'a button let go in another tab stops repeating', `at ${stopped}, a second later at ${later}`);
  // And one cancelled by the browser (a touch taken for a gesture).
  await press('mousePressed', down);
  await sleep(700);
  await page.evaluate(() => window.dispatchEvent(new PointerEvent('pointercancel', { pointerId: 1 })));
  await sleep(200);
  const cancelled = sizes.indexOf(chosenSize(await screenText(page)));
  await sleep(1000);
  const afterCancel = sizes.indexOf(chosenSize(await screenText(page)));
  await press('mouseReleased', down);
  check(afterCancel === cancelled, 'a cancelled press stops repeating', `at ${cancelled}, a second later at ${afterCancel}`);
  return page;
}

// A mouse user in the inductance entry, which only Enter ends: a click
// while it waits brings the strip, whose Enter leaves it.
async function checkEntryByMouse(browser, server) {
  const page = await openPage(browser, server, { width: 1000, height: 800 });
  await page.keyboard.press('y');
  await sleep(600);
  const right = await pagePoint(page, kRightMark);
  for (let i = 0; i < 2; ++i) { await page.mouse.click(right[0], right[1]); await sleep(300); }
  const before = await page.evaluate(() => document.getElementById('keys').hidden);
  await page.mouse.click(right[0], right[1]);
  await sleep(300);
  const keys = await stripKeys(page);
  const enter = await page.evaluate(() => {
    const key = [...document.querySelectorAll('#keys button')].find((b) => b.dataset.cap === 'Enter');
    if (!key) return null;
    const r = key.getBoundingClientRect();
    return [r.x + r.width / 2, r.y + r.height / 2];
  });
  if (enter) { await page.mouse.click(enter[0], enter[1]); await sleep(500); }
  const after = await stripKeys(page);
  check(before && keys === kEntryStrip && /F9/.test(after), 'a click in the inductance entry brings the strip, whose Enter leaves it',
    `strip hidden before: ${before}; in the entry: ${keys}; after Enter: ${after}`);
  await page.close();
}

// The focus is where the program's keys go after a page's control, a click
// around the controls and a tab switch: the entry while one waits.
async function checkFocusComesBack(browser, server, work) {
  const downloads = path.join(work, 'focus-downloads');
  fs.mkdirSync(downloads);
  const page = await openPage(browser, server, { width: 1000, height: 800 });
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
  await page.keyboard.press('y');
  await sleep(600);
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  await sleep(400);
  const seen = [];
  await page.click('#print-screen');
  await sleep(800);
  seen.push(['the toolbar\'s Print Screen', await focused()]);
  await page.click('#about');
  seen.push(['a click on the line about Kestravo', await focused()]);
  const other = await browser.newPage();
  await other.bringToFront();
  await sleep(300);
  await other.close();
  await page.bringToFront();
  await sleep(300);
  seen.push(['a tab switch', await focused()]);
  check(seen.every(([, on]) => on === 'entry'), 'in the inductance entry the focus comes back to the entry after a control, a click and a tab switch',
    seen.map(([what, on]) => `${what}: ${on}`).join('; '));
  await page.close();
}

// The numbers of downloads go on from the browser's last, across loads.
async function checkNumbering(browser, server, work) {
  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads);
  const page = await openPage(browser, server, { width: 1000, height: 800 });
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.evaluate(() => localStorage.setItem('kestravo-screen-number', '41'));
  await page.click('#print-screen');
  await sleep(800);
  await page.reload();
  await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 20000 });
  await page.click('#print-screen');
  await sleep(800);
  const files = fs.readdirSync(downloads).filter((f) => f.endsWith('.png')).sort();
  check(files.join() === 'kestravo-screen-042.png,kestravo-screen-043.png', 'download numbers go on across loads', files.join(' '));
  const focused = await page.evaluate(() => document.activeElement.id);
  check(focused === 'screen', 'after a download the keys go to the canvas', `the focus is on ${focused || 'nothing'}`);
  await page.close();
}

// Counts the page's timers and canvas copies from its start.
async function countWakes(page) {
  await page.evaluateOnNewDocument(recordCanvasCopies);
  await page.evaluateOnNewDocument(() => {
    window.kestravoTimers = 0;
    const setTimer = window.setTimeout;
    window.setTimeout = function (...args) { window.kestravoTimers += 1; return setTimer.apply(this, args); };
  });
}
const wakes = (page) => page.evaluate(() => ({ timers: window.kestravoTimers, copies: window.kestravoCanvasCopies.length }));

// A hidden tab sets no timers and copies nothing; on its return the
// animation goes on at its pace, without catching up.
async function checkHiddenTab(browser, server) {
  const page = await browser.newPage();
  await countWakes(page);
  await page.setViewport({ width: 1000, height: 800 });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 20000 });
  await page.keyboard.press('y');
  await sleep(1000);
  const other = await browser.newPage();
  await other.bringToFront();
  await sleep(300);
  const hidden = await page.evaluate(() => document.hidden);
  const before = await wakes(page);
  await sleep(3000);
  const during = await wakes(page);
  await page.bringToFront();
  await other.close();
  await sleep(1000);
  const after = await wakes(page);
  check(hidden && during.timers === before.timers && during.copies === before.copies,
    'a hidden tab sets no timers and draws nothing', `hidden ${hidden}: ${during.timers - before.timers} timers, ${during.copies - before.copies} copies in 3 s`);
  const copies = after.copies - during.copies;
  check(copies >= 3 && copies <= 14, 'back in view the animation goes on at its pace, without a burst', `${copies} copies in the first second`);
  await page.close();
}

// With reduced motion asked for, the start screen's sketch is a still
// picture renewed every two seconds; a key is still answered at once.
async function checkReducedMotion(browser, server) {
  const page = await browser.newPage();
  await countWakes(page);
  await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  await page.setViewport({ width: 1000, height: 800 });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 20000 });
  await page.keyboard.press('y');
  await sleep(1000);
  const before = await wakes(page);
  await sleep(4000);
  const still = await wakes(page);
  const start = await screenText(page);
  await page.keyboard.press('ArrowDown');
  await sleep(300);
  const moved = chosenSize(await screenText(page)) !== chosenSize(start);
  check(still.copies - before.copies <= 3 && moved, 'with reduced motion the sketch is renewed every two seconds, a key at once',
    `${still.copies - before.copies} copies in 4 s; Down ${moved ? 'moved' : 'did not move'} the size`);
  await page.close();
}

// The server's answers: gzip where taken, a year's caching for the hashed
// names only, the strict policy.
async function checkServing(server) {
  const http = require('http');
  const get = (name, encoding) => new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port: server.address().port, path: '/' + name, headers: encoding ? { 'Accept-Encoding': encoding } : {} },
      (r) => { r.resume(); r.on('end', () => resolve(r.headers)); }).on('error', reject);
  });
  const wasm = fs.readdirSync(webDir).find((f) => /^kestravo\.[0-9a-f]+\.wasm$/.test(f));
  const zipped = await get(wasm, 'gzip, deflate'), plain = await get(wasm, ''), page = await get('', 'gzip');
  check(zipped['content-encoding'] === 'gzip' && !plain['content-encoding'] && Number(zipped['content-length']) < Number(plain['content-length']),
    'the WebAssembly is served gzipped where the browser takes it', JSON.stringify([zipped, plain]));
  check(/max-age=31536000/.test(zipped['cache-control']) && page['cache-control'] === 'no-cache',
    'hashed files are kept a year, the page is asked for again', `${zipped['cache-control']} / ${page['cache-control']}`);
  check(/script-src 'self' 'wasm-unsafe-eval'/.test(page['content-security-policy'] || ''), 'the page comes with its strict policy',
    page['content-security-policy']);
}

// The program's script and WebAssembly come once each before the first
// frame, on a first visit (no service worker yet) and on a visit it
// serves: the head's preloads are the requests the page then makes.
async function checkProgramFetches(browser, server) {
  const kinds = [
    { what: 'on a first visit', bypassWorker: true },
    { what: 'on a visit the service worker serves', bypassWorker: false },
  ];
  for (const kind of kinds) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1000, height: 800 });
    await page.setBypassServiceWorker(kind.bypassWorker);
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    const started = await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 20000 }).then(() => true, () => false);
    const counts = started ? await page.evaluate(programFetches) : {};
    check(started && counts['kestravo.js'] === 1 && counts['kestravo.wasm'] === 1,
      `${kind.what} the page starts, fetching the program's script and WebAssembly once each`, started ? JSON.stringify(counts) : 'no first frame');
    await page.close();
  }
}

// The page cannot start: each time a plain word in the page.
async function checkFailures(browser, server, work) {
  const message = async (page) => {
    await page.waitForFunction(() => window.kestravoMessage !== undefined, { timeout: 10000 }).catch(() => {});
    return page.evaluate(() => {
      const box = document.getElementById('message');
      return box && !box.hidden ? box.textContent : '';
    });
  };
  const cases = [
    { what: 'opened as a file', url: 'file://' + path.resolve(webDir, 'index.html'), says: /served over HTTP.*python3 -m http\.server/s },
    { what: 'without WebAssembly', url: '/', says: /needs WebAssembly/, before: () => { delete window.WebAssembly; } },
    { what: 'with kestravo.wasm missing', url: '/', says: /kestravo\.[0-9a-f]+\.wasm could not be loaded \(HTTP 404/, block: /\.wasm$/ },
    { what: 'with kestravo.js missing', url: '/', says: /kestravo\.[0-9a-f]+\.js could not be loaded \(HTTP 404/, block: /kestravo\.[0-9a-f]+\.js$/ },
  ];
  for (const c of cases) {
    const page = await browser.newPage();
    if (c.before) await page.evaluateOnNewDocument(c.before);
    if (c.block) {
      // As on a first visit: the worker of the loads before would serve the file kept.
      await page.setBypassServiceWorker(true);
      await page.setRequestInterception(true);
      page.on('request', (r) => (c.block.test(r.url()) ? r.respond({ status: 404, body: 'not found' }) : r.continue()));
    }
    await page.goto(c.url.startsWith('/') ? `http://127.0.0.1:${server.address().port}${c.url}` : c.url);
    const said = await message(page);
    check(c.says.test(said), `${c.what} the page says why`, `it says "${said}"`);
    await page.close();
  }
  const page = await browser.newPage();
  await page.setJavaScriptEnabled(false);
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  const noscript = await page.evaluate(() => document.body.innerText);
  check(/needs JavaScript/.test(noscript), 'without JavaScript the page says it needs it', noscript);
  await page.close();
}

// The page says what it is, Tab reaches its buttons, the canvas is named.
async function checkForPeople(browser, server) {
  const page = await openPage(browser, server, { width: 1000, height: 800 });
  const about = await page.evaluate(() => document.getElementById('about').textContent);
  check(/inductors.*toroidal cores.*F1 help/s.test(about), 'the page says what Kestravo is and its keys', about);
  const named = await page.evaluate(() => document.getElementById('screen').getAttribute('aria-label'));
  check(!!named, 'the canvas is named', 'no aria-label');
  const reached = [];
  await page.evaluate(() => document.getElementById('screen').blur());
  for (let i = 0; i < 4; ++i) {
    await page.keyboard.press('Tab');
    reached.push(await page.evaluate(() => document.activeElement.id || document.activeElement.tagName));
  }
  check(reached.includes('print-screen') && reached.includes('full-screen'), 'Tab reaches the toolbar\'s buttons', reached.join(' '));

  // Ten quick steps are announced once, politely, with the item they reached.
  await page.focus('#screen');
  await page.keyboard.press('y');
  await sleep(2000);
  await page.evaluate(() => {
    window.kestravoAnnounced = 0;
    new MutationObserver(() => { window.kestravoAnnounced += 1; })
      .observe(document.getElementById('announce'), { childList: true, characterData: true, subtree: true });
  });
  for (let i = 0; i < 10; ++i) { await page.keyboard.press('ArrowDown'); await sleep(60); }
  await sleep(2000);
  const announced = await page.evaluate(() => {
    const region = document.getElementById('announce');
    return { live: region.getAttribute('aria-live'), count: window.kestravoAnnounced, text: region.textContent };
  });
  const size = chosenSize(await screenText(page));
  check(announced.live === 'polite' && announced.count === 1 && announced.text.startsWith(`size ${size}, `) && announced.text.length < 60,
    'ten quick steps are announced once, politely and shortly, with the size they reached', JSON.stringify(announced) + ' size ' + size);
  // The end is announced.
  await page.keyboard.press('Escape');
  await sleep(800);
  const ended = await page.evaluate(() => {
    const notice = document.getElementById('ended-text');
    return { role: notice.getAttribute('role'), text: notice.textContent,
      shown: getComputedStyle(document.getElementById('ended')).display !== 'none' };
  });
  check(ended.role === 'alert' && ended.shown && /has ended/.test(ended.text), 'the end is announced', JSON.stringify(ended));
  await page.close();
}

async function main() {
  const work = workDirectory();
  const server = await serve(webDir);
  const browser = await launch(work);
  try {
    for (const phone of kPhones) {
      const page = await checkPhoneLayout(browser, server, phone);
      if (phone === kPhones[0]) await designByTouch(page, work, phone);
      await page.close();
    }
    await checkSplashTaps(browser, server, kPhones[0]);
    await checkFractionalRatio(browser, server, work);
    await (await checkReleaseOutside(browser, server)).close();
    await checkEntryByMouse(browser, server);
    await checkNumbering(browser, server, work);
    await checkFocusComesBack(browser, server, work);
    await checkHiddenTab(browser, server);
    await checkReducedMotion(browser, server);
    await checkForPeople(browser, server);
    await checkProgramFetches(browser, server);
    await checkFailures(browser, server, work);
    await checkServing(server);
  } catch (e) {
    console.error(e);
    failures += 1;
  }
  await endRun(browser, server, work, failures);
}

main().catch((e) => { console.error(e); process.exit(1); });

// Reading the page on a phone, in headless Chromium with touch only: two
// fingers zoom and pan the canvas without the program seeing them, one
// finger still taps the program, a double tap toggles twice the size
// centred on the tap (its second tap the zoom's, not the program's),
// upright the space under the canvas says that on its side the phone
// shows more, and the page's messages are whole within the screen.
//
//   node phone_view_test.cjs WEB_DIR [SCREENSHOT_DIR]
'use strict';

const fs = require('fs');
const path = require('path');
const { serve, launch, workDirectory, sleep, endRun } = require('./chromium_page.cjs');

const [webDir, shots] = process.argv.slice(2);
if (!webDir) {
  console.error('usage: node phone_view_test.cjs WEB_DIR [SCREENSHOT_DIR]');
  process.exit(2);
}

let failures = 0;
function check(ok, what, detail) {
  if (ok) console.log('ok ' + what);
  else { console.log(`FAIL ${what}: ${detail}`); failures += 1; }
}

const kUpright = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
const kOnItsSide = { width: 844, height: 390, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
const kDownMark = [69, 420];  // program pixels

const chosenSize = (page) => page.evaluate(() => ((window.kestravoScreenText || '').match(/\b(T\d+)-\d+\s+toroid/) || [])[1]);
const zoom = (page) => page.evaluate(() => window.kestravoZoom);

async function canvasBox(page) {
  return page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
}

async function pagePoint(page, [x, y]) {
  const box = await canvasBox(page);
  return [box.x + (x + 0.5) * box.width / 640, box.y + (y + 0.5) * box.height / 480];
}

// The program point at the middle of the canvas's area.
async function pointAtAreaCentre(page) {
  return page.evaluate(() => {
    const a = document.getElementById('screen-area').getBoundingClientRect();
    const r = document.getElementById('screen').getBoundingClientRect();
    return [(a.x + a.width / 2 - r.x) * 640 / r.width, (a.y + a.height / 2 - r.y) * 480 / r.height];
  });
}

async function shoot(page, name) {
  if (!shots) return;
  fs.mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: path.join(shots, name + '.png') });
}

async function openDesigner(browser, server, viewport) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => check(false, 'no page error', e.message));
  await page.setViewport(viewport);
  await page.goto(`http://127.0.0.1:${server.address().port}/#T50-2/24/1000`);
  await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 20000 });
  await sleep(300);
  const y = await page.evaluate(() => {
    const r = [...document.querySelectorAll('#keys button')].find((b) => b.dataset.cap === 'Y').getBoundingClientRect();
    return [r.x + r.width / 2, r.y + r.height / 2];
  });
  await page.touchscreen.tap(y[0], y[1]);
  await page.waitForFunction(() => window.kestravoScreen === 'size menu', { timeout: 10000 }).catch(() => {});
  await sleep(800);
  return page;
}

// Two fingers spread apart about (x, y), moving as they go (a pan too).
async function pinch(page, [x, y], from, to, drift) {
  const cdp = await page.createCDPSession();
  const points = (d, dx) => [{ x: x - d + dx, y: y, id: 1 }, { x: x + d + dx, y: y, id: 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(from, 0) });
  const steps = 8;
  for (let i = 1; i <= steps; ++i) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points(from + (to - from) * i / steps, drift * i / steps) });
    await sleep(20);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
  await sleep(300);
}

async function doubleTap(page, [x, y]) {
  await page.touchscreen.tap(x, y);
  await sleep(80);
  await page.touchscreen.tap(x, y);
  await sleep(400);
}

async function checkUpright(browser, server) {
  const page = await openDesigner(browser, server, kUpright);
  const hint = await page.evaluate(() => {
    const h = document.getElementById('turn-hint'), r = h.getBoundingClientRect(), c = document.getElementById('screen').getBoundingClientRect();
    return { shown: !h.hidden, text: h.textContent, below: r.y >= c.bottom, within: r.bottom <= innerHeight };
  });
  check(hint.shown && /on its side/i.test(hint.text) && hint.below && hint.within, 'upright, the space under the canvas says that on its side the phone shows more',
    JSON.stringify(hint));
  await shoot(page, 'upright');

  // Two fingers over the results: zoomed and moved, nothing pressed.
  const size = await chosenSize(page);
  const box = await canvasBox(page);
  await pinch(page, [box.x + box.width * 0.45, box.y + box.height * 0.45], 20, 70, 30);
  const zoomed = await zoom(page);
  check(zoomed > 2 && await chosenSize(page) === size, 'two fingers zoom the canvas, and the program sees nothing of them',
    `zoom ${zoomed}, size ${size} then ${await chosenSize(page)}`);
  await shoot(page, 'upright-pinched');
  await doubleTap(page, [box.x + box.width / 2, box.y + box.height / 2]);
  check(await zoom(page) === 1, 'a double tap on a zoomed canvas goes back to the fitted size', `zoom ${await zoom(page)}`);

  // One finger still taps: a tap on ↓ steps the list once; two quick taps
  // on it step twice, the first having done something, and zoom nothing.
  const sizes = ['T50', 'T60', 'T68', 'T72'];
  await page.touchscreen.tap(...await pagePoint(page, kDownMark));
  await sleep(400);
  const tapped = await chosenSize(page);
  await doubleTap(page, await pagePoint(page, kDownMark));
  const doubled = await chosenSize(page);
  check(tapped === sizes[1] && doubled === sizes[3] && await zoom(page) === 1,
    'one finger taps the program; two quick taps on ↓ are two steps, no zoom', `${tapped}, then ${doubled}, zoom ${await zoom(page)}`);

  // Twice the size, centred on the tap (a point the area can centre: at 2x
  // upright the canvas is wider than the area and about as high).
  const target = [400, 240];
  await doubleTap(page, await pagePoint(page, target));
  const centre = await pointAtAreaCentre(page);
  check(await zoom(page) === 2 && Math.hypot(centre[0] - target[0], centre[1] - target[1]) < 3,
    'a double tap shows twice the size centred on the tap', `zoom ${await zoom(page)}, centre at ${centre.map((v) => v.toFixed(1))}`);
  await shoot(page, 'upright-double-tapped');

  // The print's message, whole on the screen.
  await page.evaluate(() => localStorage.clear());
  const f9 = await page.evaluate(() => {
    const r = [...document.querySelectorAll('#keys button')].find((b) => b.dataset.cap === 'F9').getBoundingClientRect();
    return [r.x + r.width / 2, r.y + r.height / 2];
  });
  await page.touchscreen.tap(f9[0], f9[1]);
  await page.waitForFunction(() => /Making|Downloaded/.test(document.getElementById('notice').textContent), { timeout: 10000 }).catch(() => {});
  const message = await page.evaluate(() => {
    const n = document.getElementById('notice'), r = n.getBoundingClientRect();
    return { text: n.textContent, whole: n.scrollWidth <= n.clientWidth + 1 && r.x >= 0 && r.right <= innerWidth && r.bottom <= innerHeight,
      scroll: document.documentElement.scrollHeight <= innerHeight };
  });
  check(message.text && message.whole && message.scroll, 'upright, the print\'s message is whole on the screen, nothing to scroll', JSON.stringify(message));
  await shoot(page, 'upright-printed');
  await page.close();
}

async function checkOnItsSide(browser, server) {
  const page = await openDesigner(browser, server, kOnItsSide);
  const hint = await page.evaluate(() => !document.getElementById('turn-hint').hidden);
  check(!hint, 'on its side no hint is shown', 'the hint is shown');
  await shoot(page, 'on-its-side');
  const box = await canvasBox(page);
  await doubleTap(page, [box.x + box.width * 0.6, box.y + box.height * 0.4]);
  check(await zoom(page) === 2, 'on its side a double tap zooms too', `zoom ${await zoom(page)}`);
  await shoot(page, 'on-its-side-double-tapped');
  await page.close();
}

async function main() {
  const work = workDirectory();
  const server = await serve(webDir);
  const browser = await launch(work);
  try {
    await checkUpright(browser, server);
    await checkOnItsSide(browser, server);
  } catch (e) {
    console.error(e);
    failures += 1;
  }
  await endRun(browser, server, work, failures);
}

main().catch((e) => { console.error(e); process.exit(1); });

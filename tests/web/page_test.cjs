// The web page in a real Chromium: headless Chromium driven by
// puppeteer-core over 127.0.0.1 plays the steps files against the built
// page, and compares every canvas picture, screen dump and print job with
// what the desktop build's in-memory back end gives after the same keys:
// once on Letter in a window, once on A4 in full screen from the toolbar.
// With --splash, only the page's opening on the splash screen (for a page
// unpacked from its archive).
//
//   node page_test.cjs WEB_DIR E2E_TOOL STEPS_DIR [--splash]
//
// Steps are those of the real-window tests ("key NAME", "type TEXT",
// "wait SECONDS", "ignore X0 Y0 X1 Y1", "print"), plus "print screen": the
// toolbar's Print Screen, whose downloaded PNG is compared.
'use strict';

const fs = require('fs');
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');
const { serve, launch, workDirectory, sleep, recordCanvasCopies } = require('./chromium_page.cjs');

const [webDir, e2eTool, stepsDir, only] = process.argv.slice(2);
if (!stepsDir || (only !== undefined && only !== '--splash')) {
  console.error('usage: node page_test.cjs WEB_DIR E2E_TOOL STEPS_DIR [--splash]');
  process.exit(2);
}

const kKeys = {
  Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight', Prior: 'PageUp', Next: 'PageDown',
  Home: 'Home', End: 'End', Return: 'Enter', Escape: 'Escape', BackSpace: 'Backspace', space: 'Space',
};

let failures = 0;
function fail(message) {
  console.log('FAIL ' + message);
  failures += 1;
}

function pdfText(file) {
  return execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' }).replace(/[ \t]+$/gm, '');
}

function pdfInfo(file, field) {
  const line = execFileSync('pdfinfo', [file], { encoding: 'utf8' }).split('\n').find((l) => l.startsWith(field + ':'));
  return line ? line.slice(field.length + 1).trim() : '';
}

// The page size in points, as pdfinfo reads it.
function pdfSize(file) {
  return (pdfInfo(file, 'Page size').match(/[0-9.]+/g) || []).slice(0, 2).map(Number);
}
const pdfPoints = (file) => pdfSize(file).map(Math.round);

// The printed drawing's text in its columns: each 8 screen pixels wide, the
// 640 × 480 screen filling the landscape page inside 18 pt margins. Plain
// -layout guesses the blanks between separate runs from the runs' widths and
// truncates the guess, so on a grid this exact a few gaps read one blank
// short or long, and differently for renderers whose glyph advances differ
// by a ten-thousandth.
function drawingText(file) {
  const [width, height] = pdfSize(file);
  const pitch = 8 * Math.min((width - 36) / 640, (height - 36) / 480);
  return execFileSync('pdftotext', ['-layout', '-fixed', String(pitch), file, '-'], { encoding: 'utf8' })
    .replace(/[ \t]+$/gm, '');
}

function readSteps(file) {
  return fs.readFileSync(file, 'utf8').split('\n').map((l) => l.trim()).filter((l) => l && !l.startsWith('#'))
    .map((l) => { const at = l.indexOf(' '); return at < 0 ? [l, ''] : [l.slice(0, at), l.slice(at + 1)]; });
}

async function waitForFile(file, seconds) {
  for (let i = 0; i < seconds * 20; ++i) {
    if (fs.existsSync(file) && fs.statSync(file).size > 0) {
      await sleep(100);  // Chromium renames the finished download into place
      return true;
    }
    await sleep(50);
  }
  return false;
}

// A second file of the same press is offered on the page, not downloaded
// (the browser would ask first); the test takes it.
async function takeOffer(page, what) {
  const offered = await page.waitForSelector('#offered', { timeout: 15000 }).catch(() => null);
  if (!offered) return;
  console.log(`ok ${what}: the page offers ${await offered.evaluate((b) => b.textContent)}`);
  await offered.click();
}

async function canvasPicture(page, file) {
  const url = await page.evaluate(() => document.getElementById('screen').toDataURL('image/png'));
  fs.writeFileSync(file, Buffer.from(url.split(',')[1], 'base64'));
}

function compareWithDesktop(work, stepsFile, n, actual, ignored, what) {
  const expected = path.join(work, `expected-${path.basename(stepsFile, '.steps')}-${n}.png`);
  execFileSync(e2eTool, ['render', stepsFile, String(n), expected]);
  const result = spawnSync(e2eTool, ['compare', actual, expected, ...ignored.flat().map(String)], { encoding: 'utf8' });
  if (result.status !== 0) fail(`${what}: the page differs from the desktop: ${result.stderr.trim()}`);
  else console.log(`ok ${what}`);
}

// What the page shows of the canvas, each pixel a square of the scale's
// side in one colour, against the desktop's screen.
async function compareShownWithDesktop(page, work, stepsFile, n, ignored, state, what) {
  const name = `${state.label}-${path.basename(stepsFile, '.steps')}-${n}`;
  const shown = path.join(work, `shown-${name}.png`), small = path.join(work, `shown-${name}-small.png`);
  const clip = await page.evaluate(() => {
    const box = document.getElementById('screen').getBoundingClientRect();
    return { x: box.x, y: box.y, width: box.width, height: box.height };
  });
  await page.screenshot({ path: shown, clip: clip });
  const shrunk = spawnSync(e2eTool, ['shrink', shown, String(state.shownScale), small], { encoding: 'utf8' });
  if (shrunk.status !== 0) fail(`${what}: not shown in squares of ${state.shownScale}: ${shrunk.stderr.trim()}`);
  else compareWithDesktop(work, stepsFile, n, small, ignored, `${what} as shown at ${state.shownScale}x`);
}

async function play(page, work, downloads, stepsFile, state) {
  const ignored = [];
  let prints = 0;
  for (const [verb, rest] of readSteps(stepsFile)) {
    if (verb === 'key') {
      const name = kKeys[rest] || (rest.length === 1 ? rest : rest);
      await page.keyboard.press(name);
    } else if (verb === 'type') {
      await page.keyboard.type(rest);
    } else if (verb === 'wait') {
      await sleep(parseFloat(rest) * 1000);
    } else if (verb === 'ignore') {
      ignored.push(rest.split(/\s+/).map(Number));
    } else if (verb === 'print') {
      prints += 1;
      await sleep(400);
      const what = `${state.label}: ${path.basename(stepsFile)} picture ${prints}`;
      if (rest === 'screen') {
        await page.click('#print-screen');
        const dump = path.join(downloads, `kestravo-screen-${String(++state.dumps).padStart(3, '0')}.png`);
        if (!(await waitForFile(dump, 10))) { fail(`${what}: no ${path.basename(dump)} downloaded`); continue; }
        compareWithDesktop(work, stepsFile, prints, dump, ignored, what + ' (Print Screen)');
        await takeOffer(page, what);
      } else {
        const actual = path.join(work, `page-${state.label}-${path.basename(stepsFile, '.steps')}-${prints}.png`);
        await canvasPicture(page, actual);
        compareWithDesktop(work, stepsFile, prints, actual, ignored, what);
        if (state.shownScale) await compareShownWithDesktop(page, work, stepsFile, prints, ignored, state, what);
      }
    }
  }
}

// The paper follows the browser's language, which each page is given:
// headless Chromium heeds neither --lang nor LANG, but its Accept-Language
// override is what navigator.language reports.
const kPapers = [
  { language: 'en-US', paper: 'letter', points: [612, 792] },
  { language: 'en-GB', paper: 'a4', points: [595, 842] },
];

// The window of the A4 page and the screen it fills in full screen, CSS
// pixels: the canvas shows at 1× in the window (its area 1000 × 677 below
// the pretend browser frame, above the 36 pixel toolbar) and at 3× in full
// screen (2000 × 1500).
const kWindow = [1000, 800], kScreen = [2000, 1536];
const kWindowScale = 1, kFullScreenScale = 3;

// The number of the steps' "print" that is the toolbar's Print Screen.
function screenPrintNumber(stepsFile) {
  const prints = readSteps(stepsFile).filter(([verb]) => verb === 'print');
  return prints.findIndex(([, rest]) => rest === 'screen') + 1;
}

// A PDF of the page against the desktop's of the same print: the same text
// as the reader reads it (the drawing's date and time are the clock's), the
// same pages and paper, the paper the page's language asked for.
function compareWithDesktopPdf(actual, expected, read, paper, landscape, mark, what) {
  const clock = (t) => t.replace(/DATE: [0-9-]+/, 'DATE: (date)').replace(/TIME: [0-9:]+/, 'TIME: (time)');
  const pageText = clock(read(actual)), desktopText = clock(read(expected));
  const points = landscape ? [...paper.points].reverse() : paper.points;
  if (pageText !== desktopText || !pageText.includes(mark))
    fail(`${what}: the text differs from the desktop's:\n${pageText}\n---\n${desktopText}`);
  else if (pdfInfo(actual, 'Pages') !== pdfInfo(expected, 'Pages') || pdfPoints(actual).join() !== pdfPoints(expected).join() ||
           pdfPoints(actual).join() !== points.join())
    fail(`${what}: ${pdfInfo(actual, 'Pages')} pages of ${pdfInfo(actual, 'Page size')}; the desktop's ` +
         `${pdfInfo(expected, 'Pages')} of ${pdfInfo(expected, 'Page size')}, ${points.join(' x ')} pts wanted`);
  else console.log(`ok ${what}: the desktop's text and ${pdfInfo(actual, 'Pages')} page of ${pdfInfo(actual, 'Page size')}`);
}

// F9's data sheet and the drawing Print Screen printed, each against the
// desktop's PDF of the same job on the same paper.
async function comparePrintsWithDesktop(work, downloads, stepsFile, paper) {
  const desktopMade = (args, out) => {
    execFileSync(e2eTool, [...args, out], { env: { ...process.env, KESTRAVO_PAPER: paper.paper } });
    return out;
  };
  const sheet = path.join(downloads, 'kestravo-print-001.pdf');
  if (!(await waitForFile(sheet, 10))) {
    fail(`${paper.paper}: F9 downloaded no kestravo-print-001.pdf`);
  } else {
    const jobs = path.join(work, `desktop-jobs-${paper.paper}`);
    fs.mkdirSync(jobs);
    execFileSync(e2eTool, ['jobs', stepsFile, jobs]);
    const desktopSheet = desktopMade(['pdf', path.join(jobs, 'job-1.prn')], path.join(work, `desktop-sheet-${paper.paper}.pdf`));
    compareWithDesktopPdf(sheet, desktopSheet, pdfText, paper, false, 'T50 - 2', `F9 data sheet on ${paper.paper}`);
  }
  const drawing = path.join(downloads, 'kestravo-print-002.pdf');
  if (!(await waitForFile(drawing, 10))) {
    fail(`${paper.paper}: Print Screen on the drawing downloaded no kestravo-print-002.pdf`);
  } else {
    const desktopDrawing = desktopMade(['drawing', stepsFile, String(screenPrintNumber(stepsFile))],
      path.join(work, `desktop-drawing-${paper.paper}.pdf`));
    compareWithDesktopPdf(drawing, desktopDrawing, drawingText, paper, true, 'INDUCTANCE', `the drawing Print Screen printed on ${paper.paper}`);
  }
}

// A page of its own, downloading into its own folder, in the given language.
async function openPage(browser, server, downloads, language) {
  fs.mkdirSync(downloads);
  const page = await browser.newPage();
  page.on('pageerror', (e) => fail('page error: ' + e.message));
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await cdp.send('Network.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage: language });
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  page.requests = requests;
  // The page is served with its strict Content-Security-Policy: nothing it
  // does may be refused.
  await page.evaluateOnNewDocument(() => {
    window.kestravoRefused = [];
    document.addEventListener('securitypolicyviolation', (e) => window.kestravoRefused.push(e.violatedDirective + ' ' + e.blockedURI));
  });
  page.foreignRequests = () => requests.filter((u) => !u.startsWith(`http://127.0.0.1:${server.address().port}/`) &&
    !u.startsWith('data:') && !u.startsWith('blob:'));
  return page;
}

async function goTo(page, server, language) {
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 20000 });
  // Each run numbers its downloads from 1: the browser's count starts afresh.
  await page.evaluate(() => localStorage.clear());
  const reported = await page.evaluate(() => navigator.language);
  if (reported !== language) fail(`the page's language is ${reported}, not ${language}`);
}

// Whether the page is in full screen, the canvas's size on it and the
// window's, CSS pixels.
function fullScreenState(page) {
  return page.evaluate(() => {
    const box = document.getElementById('screen').getBoundingClientRect();
    return { full: document.fullscreenElement === document.documentElement, canvas: [box.width, box.height],
      window: [innerWidth, innerHeight] };
  });
}

// Clicks the toolbar's Full screen and waits until the window has become the
// screen, or has left it, and the page has painted a frame since.
async function clickFullScreen(page, full) {
  await page.click('#full-screen');
  await page.waitForFunction((want) => !!document.fullscreenElement === want &&
    (innerWidth === screen.width && innerHeight === screen.height) === want, { timeout: 5000 }, full).catch(() => {});
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

function checkScale(state, full, scale, what) {
  if (state.full !== full || state.canvas.join() !== [640 * scale, 480 * scale].join())
    fail(`${what}: ${JSON.stringify(state)}, wanted ${full ? '' : 'not '}full screen and the canvas at ${scale}x`);
  else console.log(`ok ${what}: the canvas at ${scale}x (${state.canvas.join(' x ')}) in ${state.window.join(' x ')}`);
}

// The designer's keys, pictures and prints on Letter, as Chromium's own
// language has it, in a window of 1400 × 1040 (the canvas at 2×).
async function runOnLetter(browser, server, work) {
  const paper = kPapers[0], downloads = path.join(work, 'downloads-letter');
  const page = await openPage(browser, server, downloads, paper.language);
  await page.setViewport({ width: 1400, height: 1040 });
  await goTo(page, server, paper.language);
  const state = { dumps: 0, label: 'letter' };
  await play(page, work, downloads, path.join(stepsDir, 'splash.steps'), state);
  await page.keyboard.press('y');
  await sleep(300);
  checkLibraries(page, false, 'before the first print');
  const designer = path.join(stepsDir, 'designer.steps');
  await play(page, work, downloads, designer, state);
  await comparePrintsWithDesktop(work, downloads, designer, paper);
  checkLibraries(page, true, 'after the prints');

  // The last Esc ended the designer and with it the splash.
  await sleep(400);
  const ended = await page.evaluate(() => {
    const notice = document.getElementById('ended');
    return { shown: getComputedStyle(notice).display !== 'none', text: document.getElementById('ended-text').textContent };
  });
  if (!ended.shown || ended.text !== 'Kestravo has ended — press a key to start again')
    fail('the page does not say the program has ended: ' + JSON.stringify(ended));
  else console.log('ok the page says Kestravo has ended');
  // A key starts it again, on the splash.
  await checkKeyRestarts(page, 'a key');
  await closeCheckingRequests(page);
}

// The same designer keys in British English, so on A4, and in full screen
// from the toolbar: the canvas fills the screen by a whole factor, in square
// pixels, the keys still reach the program (Enter does not press the button
// again), and the button leaves full screen. (A real Chromium takes the
// first Esc in full screen to leave it and the page never sees that key; the
// test's keys are sent to the page directly, so its Esc steps stay the
// program's.)
async function runOnA4InFullScreen(browser, server, work) {
  const paper = kPapers[1], downloads = path.join(work, 'downloads-a4');
  const page = await openPage(browser, server, downloads, paper.language);
  await page.setViewport(null);  // the real window, which full screen makes the screen
  await goTo(page, server, paper.language);
  checkScale(await fullScreenState(page), false, kWindowScale, 'the window before full screen');
  await clickFullScreen(page, true);
  checkScale(await fullScreenState(page), true, kFullScreenScale, 'the toolbar\'s Full screen');
  await page.keyboard.press('y');
  await sleep(300);
  const designer = path.join(stepsDir, 'designer.steps');
  await play(page, work, downloads, designer, { dumps: 0, label: 'a4 in full screen', shownScale: kFullScreenScale });
  await comparePrintsWithDesktop(work, downloads, designer, paper);
  checkScale(await fullScreenState(page), true, kFullScreenScale, 'full screen after the designer\'s keys');
  await clickFullScreen(page, false);
  checkScale(await fullScreenState(page), false, kWindowScale, 'Full screen again');
  // The designer's last Esc ended it; a key still reaches the page and
  // starts it again.
  if (!(await page.evaluate(() => window.kestravoEnded))) fail('the last Esc in full screen did not end the designer');
  await checkKeyRestarts(page, 'after full screen a key');
  await checkEscapeLeavingFullScreen(page);
  await closeCheckingRequests(page);
}

// The page opens on the splash as the desktop shows it, and fetches
// nothing from elsewhere.
async function runSplashOnly(browser, server, work) {
  const paper = kPapers[0], downloads = path.join(work, 'downloads-splash');
  const page = await openPage(browser, server, downloads, paper.language);
  await page.setViewport({ width: 1400, height: 1040 });
  await goTo(page, server, paper.language);
  const before = failures;
  await play(page, work, downloads, path.join(stepsDir, 'splash.steps'), { dumps: 0, label: 'splash' });
  if (failures === before) console.log('ok the page opens on the splash');
  await closeCheckingRequests(page);
}

// A mouse on the splash's question, each click on a fresh load: the left
// button on CONTINUE starts the designer, on the N ends the program; the
// right button answers nothing. Cells of the splash's 80 × 60 grid.
const kSplashClicks = [
  { on: 'CONTINUE', cell: [55, 31], button: 'left', then: 'designer' },
  { on: 'the N', cell: [63, 31], button: 'left', then: 'ended' },
  { on: 'CONTINUE', cell: [55, 31], button: 'right', then: 'splash' },
];

async function runSplashByClicks(browser, server) {
  for (const click of kSplashClicks) {
    const page = await browser.newPage();
    page.on('pageerror', (e) => fail('page error: ' + e.message));
    await page.setViewport({ width: 1000, height: 800 });
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 20000 });
    const box = await page.evaluate(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    });
    const [column, row] = click.cell;
    await page.mouse.click(box.x + (column * 8 + 4) * box.width / 640, box.y + (row * 8 + 4) * box.height / 480, { button: click.button });
    await sleep(800);
    const state = await page.evaluate(() => ({ ended: !!window.kestravoEnded, text: window.kestravoScreenText || '' }));
    const outcome = state.ended ? 'ended' : /CORE\s+CORE/.test(state.text) ? 'designer' : state.text.includes('CONTINUE Y/N') ? 'splash' : 'neither';
    if (outcome !== click.then) fail(`a ${click.button} click on ${click.on} of the splash left the page on ${outcome}, not ${click.then}`);
    else console.log(`ok a ${click.button} click on ${click.on} of the splash leaves the page on ${click.then}`);
    await page.close();
  }
}

// The PDF libraries and their font are fetched only when a document is made.
const kPrintOnly = /\/(pdf-lib\.min|fontkit\.umd\.min|DejaVuSansMono)\.[0-9a-f]+\.(js|ttf)$/;
function checkLibraries(page, wanted, when) {
  const fetched = page.requests.filter((u) => kPrintOnly.test(u)).map((u) => u.replace(/.*\//, ''));
  if ((fetched.length === 3) !== wanted || (!wanted && fetched.length))
    fail(`${when} the page fetched ${fetched.length ? fetched.join(', ') : 'none'} of the PDF libraries and font`);
  else console.log(`ok ${when} the page has fetched ${wanted ? 'the PDF libraries and font' : 'none of the PDF libraries'}`);
}

// The ended page: a key starts it again.
async function checkKeyRestarts(page, what) {
  await page.keyboard.press('x');
  await sleep(300);
  if (await page.evaluate(() => window.kestravoEnded)) fail(`${what} did not start the page again`);
  else console.log(`ok ${what} starts the page again`);
}

// Closes the page, which must have fetched nothing from elsewhere.
async function closeCheckingRequests(page) {
  const foreign = page.foreignRequests();
  if (foreign.length) fail('the page fetched from elsewhere: ' + foreign.join(' '));
  const refused = await page.evaluate(() => window.kestravoRefused);
  if (refused.length) fail('the Content-Security-Policy refused: ' + refused.join(', '));
  else console.log('ok nothing refused under the strict Content-Security-Policy');
  await page.close();
}

// A held Esc whose first press the browser took to leave full screen: its
// repeats come to the page and must not end the designer; a new press does.
async function checkEscapeLeavingFullScreen(page) {
  await page.keyboard.press('y');
  await sleep(500);
  // Counts the ends: an end and a restart between two looks would hide one.
  await page.evaluate(() => {
    let ended = window.kestravoEnded;
    window.kestravoEndings = 0;
    Object.defineProperty(window, 'kestravoEnded', {
      configurable: true, get: () => ended, set: (v) => { if (v) window.kestravoEndings += 1; ended = v; },
    });
  });
  const session = await page.target().createCDPSession();
  const escape = { key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27, nativeVirtualKeyCode: 27 };
  for (let i = 0; i < 5; ++i) {
    await session.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', autoRepeat: true, ...escape });
    await sleep(40);
  }
  await session.send('Input.dispatchKeyEvent', { type: 'keyUp', ...escape });
  await sleep(300);
  if (await page.evaluate(() => window.kestravoEndings)) fail('the repeats of an Esc the page never saw ended the designer');
  await page.keyboard.press('Escape');
  await sleep(300);
  if (await page.evaluate(() => window.kestravoEndings) !== 1) fail('Esc pressed anew did not end the designer');
  else console.log('ok the repeats of the Esc that left full screen are not the program\'s; a new Esc is');
  await session.detach();
}

// ---- Waking: still screens never, animating ones once a frame ----

// Counts from the page's start the timers set, fired and pending and the
// animation frames asked for (the copies to the canvas are recordCanvasCopies').
function countWakes() {
  const c = window.kestravoWakes = { timers: 0, animationFrames: 0, pending: new Set() };
  const setTimer = window.setTimeout, clearTimer = window.clearTimeout;
  window.setTimeout = function (f, ...rest) {
    const id = setTimer.call(this, function (...args) {
      c.pending.delete(id);
      c.timers += 1;
      return typeof f === 'function' ? f.apply(this, args) : undefined;
    }, ...rest);
    c.pending.add(id);
    return id;
  };
  window.clearTimeout = function (id) { c.pending.delete(id); return clearTimer.call(this, id); };
  const frame = window.requestAnimationFrame;
  window.requestAnimationFrame = function (...args) { c.animationFrames += 1; return frame.apply(this, args); };
}

// The page's wake-ups over the given seconds: its timers fired, animation
// frames asked for, canvas copies, and the frames of the page its renderer
// made (style, layout and paint; a blinking caret makes them too), from
// Chromium's own trace.
async function wakesOver(page, seconds) {
  const read = () => page.evaluate(() => {
    const c = window.kestravoWakes;
    return { timers: c.timers, animationFrames: c.animationFrames, copies: window.kestravoCanvasCopies.length, now: performance.now() };
  });
  await page.tracing.start({ categories: ['cc', 'benchmark'] });
  const before = await read();
  await sleep(seconds * 1000);
  const after = await read();
  const trace = JSON.parse(Buffer.from(await page.tracing.stop()).toString('utf8'));
  const events = trace.traceEvents || trace;
  const renderers = new Set(events.filter((e) => e.ph === 'M' && e.name === 'process_name' && e.args.name === 'Renderer').map((e) => e.pid));
  const pageFrames = events.filter((e) => renderers.has(e.pid) && e.name === 'ProxyMain::BeginMainFrame').length;
  return { timers: after.timers - before.timers, animationFrames: after.animationFrames - before.animationFrames,
    copies: after.copies - before.copies, pageFrames: pageFrames, seconds: (after.now - before.now) / 1000 };
}

// Waits until the page has no timer pending (the screen reader's
// announcement, the audio's rest) and the program none of its own.
async function settle(page, what) {
  await sleep(300);
  const settled = await page.waitForFunction(() => window.kestravoWakes.pending.size === 0, { timeout: 15000 }).then(() => true, () => false);
  if (!settled) fail(`${what}: a timer stays pending on a still screen`);
}

const kWakeSeconds = 3;
const kPageFrame = 1 / 5;  // seconds: the page shows an animation at most this often

async function checkStill(page, keys, what) {
  for (const key of keys) {
    // "Alt+F1": the modifier held over the key.
    const [modifier, name] = key.includes('+') ? key.split('+') : [null, key];
    if (modifier) await page.keyboard.down(modifier);
    await page.keyboard.press(name);
    if (modifier) await page.keyboard.up(modifier);
  }
  await settle(page, what);
  const w = await wakesOver(page, kWakeSeconds);
  if (w.timers || w.animationFrames || w.copies || w.pageFrames)
    fail(`${what} wakes: ${JSON.stringify(w)}`);
  else console.log(`ok ${what} does not wake (no timer, animation frame, copy or frame of the page in ${kWakeSeconds} s)`);
}

// An animating screen wakes at most once a frame, each wake a timer, and
// its pictures go to the compositor without a frame of the page each.
async function checkAnimating(page, what) {
  await sleep(1000);
  const w = await wakesOver(page, kWakeSeconds);
  // The span as the page's clock measured it, which a loaded machine
  // stretches; a frame's wake may fall at either end of it.
  const most = Math.ceil(w.seconds / kPageFrame) + 2;
  if (w.copies < 2 || w.timers > most || w.copies > most || w.animationFrames || 2 * w.pageFrames > w.copies)
    fail(`${what}: ${JSON.stringify(w)}, wanted some copies, at most ${most} timers and copies, ` +
      'no animation frame and a frame of the page for fewer than half the copies');
  else console.log(`ok ${what} wakes at most once a frame: ${w.timers} timers, ${w.copies} copies, ${w.pageFrames} frames of the page in ${w.seconds.toFixed(2)} s`);
}

// The splash, the start screen and the design animate; the still screens,
// the number's entry, the help, the drawing and the about screen, wake for
// nothing.
async function runWakes(browser, server, work) {
  const paper = kPapers[0];
  const page = await openPage(browser, server, path.join(work, 'downloads-wakes'), paper.language);
  await page.evaluateOnNewDocument(recordCanvasCopies);
  await page.evaluateOnNewDocument(countWakes);
  await page.setViewport({ width: 1400, height: 1040 });
  await goTo(page, server, paper.language);
  await checkAnimating(page, 'the splash');
  await page.keyboard.press('y');
  await checkAnimating(page, 'the start screen');
  await checkStill(page, ['ArrowRight', 'ArrowRight'], 'the inductance entry');
  for (const key of ['1', '0', '0', '0', 'Enter']) await page.keyboard.press(key);
  await checkAnimating(page, 'the design (its mix sketch)');
  await checkStill(page, ['F1'], 'the help');
  await checkStill(page, ['PageDown'], 'the help\'s second page');
  await checkStill(page, ['Escape', 'F10'], 'the drawing');
  await checkStill(page, ['Escape', 'Alt+F1'], 'the about screen');
  await closeCheckingRequests(page);
}

async function main() {
  const work = workDirectory();
  const server = await serve(webDir);
  const browser = await launch(work, [`--window-size=${kWindow.join(',')}`, `--screen-info={${kScreen.join('x')}}`]);
  try {
    if (only === '--splash') {
      await runSplashOnly(browser, server, work);
    } else {
      await runOnLetter(browser, server, work);
      await runOnA4InFullScreen(browser, server, work);
      await runSplashByClicks(browser, server);
      await runWakes(browser, server, work);
    }
    if (KEEP()) console.log('pictures kept in ' + work);
  } finally {
    await browser.close();
    server.close();
    if (!KEEP()) fs.rmSync(work, { recursive: true, force: true });
  }
  console.log(failures ? `${failures} failed` : 'all passed');
  process.exit(failures ? 1 : 0);
}

function KEEP() { return !!process.env.KEEP_WEB_TEST; }

// Firefox's test plays the same steps through these.
module.exports = { play, comparePrintsWithDesktop, fail, failureCount: () => failures };

if (require.main === module) main().catch((e) => { console.error(e); process.exit(1); });

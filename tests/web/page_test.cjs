// The web page in a real Chromium: headless Chromium driven by
// puppeteer-core over 127.0.0.1 plays the steps files against the built
// page, and compares every canvas picture, screen dump and print job with
// what the desktop build's in-memory back end gives after the same keys.
//
//   node page_test.cjs WEB_DIR E2E_TOOL STEPS_DIR
//
// Steps are those of the real-window tests ("key NAME", "type TEXT",
// "wait SECONDS", "ignore X0 Y0 X1 Y1", "print"), plus "print screen": the
// toolbar's Print Screen, whose downloaded PNG is compared.
'use strict';

const fs = require('fs');
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');
const { serve, launch, workDirectory, sleep } = require('./chromium_page.cjs');

const [webDir, e2eTool, stepsDir] = process.argv.slice(2);
if (!stepsDir) {
  console.error('usage: node page_test.cjs WEB_DIR E2E_TOOL STEPS_DIR');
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
      const what = `${path.basename(stepsFile)} picture ${prints}`;
      if (rest === 'screen') {
        await page.click('#print-screen');
        const dump = path.join(downloads, `kestravo-screen-${String(++state.dumps).padStart(3, '0')}.png`);
        if (!(await waitForFile(dump, 10))) { fail(`${what}: no ${path.basename(dump)} downloaded`); continue; }
        compareWithDesktop(work, stepsFile, prints, dump, ignored, what + ' (Print Screen)');
      } else {
        const actual = path.join(work, `page-${path.basename(stepsFile, '.steps')}-${prints}.png`);
        await canvasPicture(page, actual);
        compareWithDesktop(work, stepsFile, prints, actual, ignored, what);
      }
    }
  }
}

async function main() {
  const work = workDirectory();
  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads);
  const server = await serve(webDir);
  const browser = await launch(work);
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => fail('page error: ' + e.message));
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    // Chromium's language here is American English: the page prints on Letter.
    await page.setViewport({ width: 1400, height: 1040 });
    const requests = [];
    page.on('request', (r) => requests.push(r.url()));
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 20000 });
    const state = { dumps: 0 };
    const kept = KEEP();

    await play(page, work, downloads, path.join(stepsDir, 'splash.steps'), state);
    await page.keyboard.press('y');
    await sleep(300);
    await play(page, work, downloads, path.join(stepsDir, 'designer.steps'), state);

    // F9's data sheet: the same text, line for line, as the desktop's PDF of
    // the same job on the same paper.
    const sheet = path.join(downloads, 'kestravo-print-001.pdf');
    if (!(await waitForFile(sheet, 10))) {
      fail('F9 downloaded no kestravo-print-001.pdf');
    } else {
      const jobs = path.join(work, 'desktop-jobs');
      fs.mkdirSync(jobs);
      execFileSync(e2eTool, ['jobs', path.join(stepsDir, 'designer.steps'), jobs]);
      const desktopPdf = path.join(work, 'desktop-sheet.pdf');
      execFileSync(e2eTool, ['pdf', path.join(jobs, 'job-1.prn'), desktopPdf], { env: { ...process.env, KESTRAVO_PAPER: 'letter' } });
      const pageText = pdfText(sheet), desktopText = pdfText(desktopPdf);
      if (pageText !== desktopText || !pageText.includes('T50 - 2'))
        fail(`the data sheet's text differs from the desktop's:\n${pageText}\n---\n${desktopText}`);
      else console.log('ok F9 data sheet as PDF, the text of the desktop\'s');
      if (pdfInfo(sheet, 'Page size') !== pdfInfo(desktopPdf, 'Page size')) fail('the sheet\'s paper differs from the desktop\'s');
    }
    // Print Screen on the drawing also printed it: one landscape page.
    const drawing = path.join(downloads, 'kestravo-print-002.pdf');
    if (!(await waitForFile(drawing, 10))) {
      fail('Print Screen on the drawing downloaded no kestravo-print-002.pdf');
    } else {
      const text = pdfText(drawing);
      const size = (pdfInfo(drawing, 'Page size').match(/[0-9.]+/g) || []).map(Number);
      if (!text.includes('INDUCTANCE') || !text.includes('T50-2') || !(size[0] > size[1]) || pdfInfo(drawing, 'Pages') !== '1')
        fail(`the printed drawing is not one landscape page with its texts: ${pdfInfo(drawing, 'Page size')}\n${text}`);
      else console.log('ok Print Screen on the drawing printed one landscape page');
    }

    // The last Esc ended the designer and with it the splash.
    await sleep(400);
    const ended = await page.evaluate(() => {
      const notice = document.getElementById('ended');
      return { shown: getComputedStyle(notice).display !== 'none', text: notice.textContent };
    });
    if (!ended.shown || ended.text !== 'Kestravo has ended — press a key to start again')
      fail('the page does not say the program has ended: ' + JSON.stringify(ended));
    else console.log('ok the page says Kestravo has ended');
    // A key starts it again, on the splash.
    await page.keyboard.press('x');
    await sleep(300);
    if (await page.evaluate(() => window.kestravoEnded)) fail('a key did not start the page again');
    else console.log('ok a key starts it again');

    const foreign = requests.filter((u) => !u.startsWith(`http://127.0.0.1:${server.address().port}/`) && !u.startsWith('data:') && !u.startsWith('blob:'));
    if (foreign.length) fail('the page fetched from elsewhere: ' + foreign.join(' '));
    if (kept) console.log('pictures kept in ' + work);
  } finally {
    await browser.close();
    server.close();
    if (!KEEP()) fs.rmSync(work, { recursive: true, force: true });
  }
  console.log(failures ? `${failures} failed` : 'all passed');
  process.exit(failures ? 1 : 0);
}

function KEEP() { return !!process.env.KEEP_WEB_TEST; }

main().catch((e) => { console.error(e); process.exit(1); });

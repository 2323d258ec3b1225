// The web page in Debian's Firefox ESR, headless, driven by puppeteer-core
// over WebDriver BiDi: the splash, Y, the designer's keys, F9's data sheet
// and Print Screen on the drawing, each picture and document compared with
// the desktop's after the same keys, as the Chromium test does.
//
//   node firefox_test.cjs WEB_DIR E2E_TOOL STEPS_DIR
// Exits 77 (skipped) when Firefox ESR is not installed.
'use strict';

const fs = require('fs');
const path = require('path');
const puppeteer = require(path.resolve(__dirname, '../../web/node_modules/puppeteer-core'));
const { serve, workDirectory, sleep, endRun, programFetches } = require('./chromium_page.cjs');
const { play, comparePrintsWithDesktop, fail, failureCount } = require('./page_test.cjs');

const [webDir, , stepsDir] = process.argv.slice(2);
const kFirefox = process.env.KESTRAVO_FIREFOX || '/usr/bin/firefox-esr';
const kPaper = { language: 'en-US', paper: 'letter', points: [612, 792] };

async function main() {
  if (!fs.existsSync(kFirefox)) {
    console.log(`skipped: no Firefox ESR at ${kFirefox} (scripts/install-deps --tests installs firefox-esr)`);
    process.exit(77);
  }
  const work = workDirectory();
  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads);
  const server = await serve(webDir);
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: kFirefox, headless: true, userDataDir: path.join(work, 'profile'),
    extraPrefsFirefox: {
      // Downloads go straight into the folder, PDF documents too.
      'browser.download.dir': downloads, 'browser.download.folderList': 2, 'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false, 'pdfjs.disabled': true,
      'browser.download.open_pdf_attachments_inline': false,
      'intl.accept_languages': kPaper.language,
    },
  });
  let thrown = 0;
  try {
    console.log('Firefox: ' + await browser.version());
    const page = await browser.newPage();
    page.on('pageerror', (e) => fail('page error: ' + e.message));
    await page.setViewport({ width: 1400, height: 1040 });
    const started = Date.now();
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 30000 });
    console.log(`first frame ${(await page.evaluate(() => window.kestravoFirstFrame)).toFixed(0)} ms after navigation (fresh profile; ${Date.now() - started} ms to the test)`);
    // The head's preload is the very request page.js makes, not a second download.
    const fetches = await page.evaluate(programFetches);
    if (fetches['kestravo.js'] !== 1 || fetches['kestravo.wasm'] !== 1)
      fail(`the program's script and WebAssembly are each fetched once before the first frame: ${JSON.stringify(fetches)}`);
    const language = await page.evaluate(() => navigator.language);
    if (language !== kPaper.language) fail(`Firefox's language is ${language}, not ${kPaper.language}`);
    const state = { dumps: 0, label: 'firefox' };
    await play(page, work, downloads, path.join(stepsDir, 'splash.steps'), state);
    await page.keyboard.press('y');
    await sleep(300);
    const designer = path.join(stepsDir, 'designer.steps');
    await play(page, work, downloads, designer, state);
    await comparePrintsWithDesktop(work, downloads, designer, kPaper);
  } catch (e) {
    console.error(e);
    thrown = 1;
  }
  await endRun(browser, server, work, failureCount() + thrown);
}

main().catch((e) => { console.error(e); process.exit(1); });

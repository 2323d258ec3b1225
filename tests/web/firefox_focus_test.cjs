// The keys come back to the program in a real Firefox ESR window (on the X
// display firefox_focus_test.sh gives it), driven by real X events
// (xdotool): after F9 the Downloads panel opens and takes the keys, and
// the page says so; once the panel is closed, by Esc or by a click on the
// page, the next key is the program's. So after Print Screen on the
// toolbar in the inductance entry (the digits typed next are the entry's),
// and after a tab switch.
//
//   node firefox_focus_test.cjs WEB_DIR
'use strict';

const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require(path.resolve(__dirname, '../../web/node_modules/puppeteer-core'));
const { serve, workDirectory, sleep, endRun } = require('./chromium_page.cjs');

const [webDir] = process.argv.slice(2);
const kFirefox = process.env.KESTRAVO_FIREFOX || '/usr/bin/firefox-esr';
let failures = 0;
function check(ok, what, detail) {
  if (ok) console.log('ok ' + what);
  else { console.log(`FAIL ${what}: ${detail}`); failures += 1; }
}

const xdotool = (...args) => execFileSync('xdotool', args.map(String), { encoding: 'utf8' });

// What the page shows: the part chosen, the screen waiting, the entry's
// row, whether the page has the keys and what it says.
const state = (page) => page.evaluate(() => ({
  part: ((window.kestravoScreenText || '').match(/\b(T\d+-\d+)\s+toroid/) || [])[1],
  text: window.kestravoScreenText || '',
  screen: window.kestravoScreen,
  entryRow: (window.kestravoScreenText || '').split('\n')[4] || '',
  focused: document.hasFocus(),
  active: document.activeElement ? document.activeElement.id : '',
  notice: document.getElementById('notice').textContent,
}));

// A page element's centre on the X screen (from the window's place and frame).
function onScreen(page, selector) {
  return page.evaluate((s) => {
    const r = document.querySelector(s).getBoundingClientRect();
    const left = screenX + (outerWidth - innerWidth) / 2, top = screenY + outerHeight - innerHeight;
    return [Math.round(left + r.x + Math.min(r.width / 2, 40)), Math.round(top + r.y + r.height / 2)];
  }, selector);
}

async function clickOn(page, selector) {
  const [x, y] = await onScreen(page, selector);
  xdotool('mousemove', x, y, 'click', 1);
  xdotool('mousemove', 1279, 1023);
  await sleep(700);
}

async function key(name, ms = 500) {
  xdotool('key', '--clearmodifiers', name);
  await sleep(ms);
}

async function waitForFile(folder, name) {
  for (let i = 0; i < 100 && !fs.existsSync(path.join(folder, name)); ++i) await sleep(100);
  await sleep(1500);  // the panel opens as the download starts, and takes the focus a moment later
  return fs.existsSync(path.join(folder, name));
}

// F9's download, the panel's keys, Esc, the program's next key.
async function checkPanelClosedByEsc(page, downloads) {
  await key('F9', 0);
  const made = await waitForFile(downloads, 'kestravo-print-001.pdf');
  const away = await state(page);
  check(made && !away.focused && /downloads panel has the keys/.test(away.notice),
    'F9\'s download opens the Downloads panel, which takes the keys, and the page says so',
    `made ${made}, focused ${away.focused}, "${away.notice}"`);
  await key('Escape', 800);
  const before = await state(page);
  await key('Down');
  const after = await state(page);
  check(before.focused && before.part === away.part && after.part !== before.part && after.notice === '',
    'once Esc has closed the panel the next key is the program\'s (the size list steps on), the word gone',
    `${before.part} ${before.notice} -> ${after.part} ${after.notice}`);
}

// Print Screen on the toolbar while the inductance is typed: the panel
// closed by a click on the page, the digits go on into the entry.
async function checkEntryAfterClick(page, downloads) {
  await key('Right', 300);
  await key('Right', 700);
  await clickOn(page, '#print-screen');
  const made = await waitForFile(downloads, 'kestravo-screen-001.png');
  await clickOn(page, '#about');
  const back = await state(page);
  xdotool('type', '--delay', 30, '47');
  await sleep(500);
  const typed = await state(page);
  check(made && back.focused && back.active === 'entry' && /INDUCTANCE nH = 47/.test(typed.entryRow),
    'after Print Screen in the entry and a click that closes the panel the digits are the entry\'s',
    `focused ${back.focused} on "${back.active}"; row "${typed.entryRow}"`);
  await key('Return', 800);
}

async function checkTabSwitch(page) {
  const before = await state(page);
  await key('ctrl+t', 1000);
  await key('ctrl+w', 1000);
  await key('Down');
  const after = await state(page);
  check(after.focused && after.text !== before.text, 'after a tab switch the next key is the program\'s (the wire list steps on)',
    `focused ${after.focused}, the screen ${after.text === before.text ? 'unchanged' : 'changed'}`);
}

async function main() {
  if (!fs.existsSync(kFirefox)) {
    console.log(`skipped: no Firefox ESR at ${kFirefox}`);
    process.exit(77);
  }
  const work = workDirectory();
  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads);
  const server = await serve(webDir);
  // Downloads go into the folder without a question, and the Downloads
  // panel opens on each, as Firefox does by default.
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: kFirefox, headless: false, userDataDir: path.join(work, 'profile'),
    args: ['--width=1100', '--height=900'],
    extraPrefsFirefox: {
      'browser.download.dir': downloads, 'browser.download.folderList': 2, 'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false, 'pdfjs.disabled': true,
      'browser.download.open_pdf_attachments_inline': false, 'browser.download.alwaysOpenPanel': true,
    },
  });
  try {
    console.log('Firefox: ' + await browser.version());
    const page = (await browser.pages())[0];
    const window = xdotool('search', '--onlyvisible', '--class', 'firefox').trim().split('\n').pop();
    xdotool('windowactivate', '--sync', window);
    // Typed into the address bar, as a person loads it: the keys are then the page's.
    await key('ctrl+l', 200);
    xdotool('type', '--delay', 5, `http://127.0.0.1:${server.address().port}/`);
    await key('Return', 0);
    await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 30000 });
    await sleep(1000);
    await key('y', 1500);
    check((await state(page)).screen === 'size menu', 'a real Y starts the designer', JSON.stringify(await state(page)));
    await checkPanelClosedByEsc(page, downloads);
    await checkEntryAfterClick(page, downloads);
    await checkTabSwitch(page);
  } catch (e) {
    console.error(e);
    failures += 1;
  }
  await endRun(browser, server, work, failures);
}

main().catch((e) => { console.error(e); process.exit(1); });

// The page's workbench in a real browser against the desktop's
// kestravo-calc, run here for the same questions: a table of questions typed
// into the workbench's forms (one design, turns to inductance, searches with
// and without a frequency, a ferrite choke search, refusals), each answer
// compared figure by figure and row by row with kestravo-calc --json and its
// text form; then, in Chromium, the keyboard alone, the accessibility tree,
// and a 390 × 844 touch phone: a search typed, a row opened in the designer
// and back, the table's CSV and a design's data sheet and drawing
// downloaded and compared with the desktop's.
//
//   node workbench_test.cjs WEB_DIR KESTRAVO_CALC [SHOTS_DIR] [--firefox]
// With --firefox the questions are asked in Firefox ESR (exits 77, skipped,
// when it is not installed). SHOTS_DIR keeps the phone's screenshots.
'use strict';

const fs = require('fs');
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');
const puppeteer = require(path.resolve(__dirname, '../../web/node_modules/puppeteer-core'));
const { serve, launch, workDirectory, sleep, endRun } = require('./chromium_page.cjs');

const args = process.argv.slice(2);
const firefox = args.includes('--firefox');
const [webDir, nativeCalc, shotsDir] = args.filter((a) => a !== '--firefox');
if (!nativeCalc) {
  console.error('usage: node workbench_test.cjs WEB_DIR KESTRAVO_CALC [SHOTS_DIR] [--firefox]');
  process.exit(2);
}
const kFirefox = process.env.KESTRAVO_FIREFOX || '/usr/bin/firefox-esr';
// The browser's language, and the paper its documents are on.
const kLanguage = 'en-US', kPaper = 'letter';

let failures = 0;
function check(ok, what, detail) {
  if (ok) console.log('ok ' + what);
  else { console.log(`FAIL ${what}${detail ? ': ' + detail : ''}`); failures += 1; }
  return ok;
}

function native(argv, input) {
  return spawnSync(nativeCalc, argv, { input: input || '', encoding: 'utf8', maxBuffer: 1 << 28,
    env: { ...process.env, KESTRAVO_PAPER: kPaper } });
}

// ---- The questions ----

// Each: the mode, the fields as typed (in order: a choice before the field
// it shows), and the command line they ask.
const kQuestions = [
  { what: 'one design at 7 MHz under 1 A', mode: 'check',
    fill: { part: 'T50-2', wire: '24', inductance: '1', freq: '7', drive: 'irms', level: '1' },
    args: ['T50-2', '24', '1uH', '--freq', '7', '--irms', '1'] },
  { what: 'a part of the power list, in nH', mode: 'check', fill: { part: 't37-8', power: true, inductance: '1000', unit: 'nH' },
    args: ['t37-8', '24', '1000nH', '--power'] },
  { what: 'turns to inductance, past the rise', mode: 'check',
    fill: { part: 'T68-6', by: 'turns', turns: '20', freq: '14', drive: 'irms', level: '1' },
    args: ['T68-6', '24', '--turns', '20', '--freq', '14', '--irms', '1'] },
  { what: 'a mix without loss data', mode: 'check', fill: { part: 'T50-42', inductance: '1', freq: '7' },
    args: ['T50-42', '24', '1uH', '--freq', '7'] },
  { what: 'a ferrite part under drive', mode: 'check',
    fill: { part: 'FT240-43', wire: '14', by: 'turns', turns: '10', freq: '7', drive: 'vrms', level: '5' },
    args: ['FT240-43', '14', '--turns', '10', '--freq', '7', '--vrms', '5'] },
  { what: 'a ferrite part with notes', mode: 'check', fill: { part: 'FT23-43', wire: '26', by: 'turns', turns: '16', freq: '3.5' },
    args: ['FT23-43', '26', '--turns', '16', '--freq', '3.5'] },
  { what: 'a part that does not exist', mode: 'check', fill: { part: 'T51-2', inductance: '1' }, args: ['T51-2', '24', '1uH'] },
  { what: 'a search without a frequency', mode: 'find', fill: { inductance: '1', wire: '22', maxOd: '0.8' },
    args: ['--find', '1uH', '--wire', '22', '--max-od', '0.8'], sortBy: 'dc Ω' },
  { what: 'a search of both materials at 7 MHz', mode: 'find', fill: { inductance: '4.7', freq: '7', material: 'all' },
    args: ['--find', '4.7uH', '--freq', '7', '--material', 'all'], sortBy: 'q', designer: true },
  { what: 'a search under a drive', mode: 'find', fill: { inductance: '4.7', freq: '7', wire: '22', drive: 'irms', level: '1', rise: '35' },
    args: ['--find', '4.7uH', '--freq', '7', '--wire', '22', '--irms', '1', '--max-rise', '35'] },
  { what: 'a ferrite choke search over a range', mode: 'choke', fill: { ohms: '1000', freq: '3.5-30', wire: '14' },
    args: ['--find-choke', '1000', '--freq', '3.5-30', '--wire', '14'], sortBy: 'turns' },
  { what: 'a search that finds nothing', mode: 'find', fill: { inductance: '1', freq: '500' }, args: ['--find', '1uH', '--freq', '500'] },
  { what: 'a frequency refused', mode: 'find', fill: { inductance: '1', freq: '2000' }, args: ['--find', '1uH', '--freq', '2000'] },
];

// The units kestravo-calc's manual gives its figures.
const kUnits = {
  part: '', material: '', fairRitePart: '', awg: 'AWG', inductance: 'nH', turns360: 'turns', turns200: 'turns',
  alValue: 'nH/turn²', alValue200: 'nH/turn²', coreAlValue: 'nH/turn²', alOrigin: '', alSource: '', alTolerance: '%',
  coreTurns360: 'turns', turnArea: 'cm²', crossSection: 'cm²', pathLength: 'cm', coreVolume: 'cm³', constantsOrigin: '',
  wireLength: 'in', wireDiameter: 'in', dcResistance: 'Ω', wireWeight: 'g', coreWeight: 'g', permeability: '',
  tempCoeff: 'ppm/°C', freqRange: 'MHz', ironCompound: '', colourCode: '', coreOD: 'in', coreID: 'in', coreHeight: 'in',
  coreInductance: 'nH', reactance: 'Ω', skinDepth: 'mm', acResistance: 'Ω', coreLossResistance: 'Ω', permeabilityAtFreq: '',
  permeabilityLoss: '', inductanceAtFreq: 'nH', impedance: 'Ω', q: '', fluxDensity: 'G', fluxDensityMT: 'mT',
  saturationShare: '', coreLoss: 'mW', copperLoss: 'mW', temperatureRise: '°C',
};

// The search tables' columns and the figure of the JSON record each rounds.
const kColumnFields = {
  turns: 'turns360', coreTurns: 'coreTurns360', 'od in': 'coreOD', 'dc Ω': 'dcResistance', q: 'q',
  'reactance Ω': 'reactance', 'rise °C': 'temperatureRise', 'impedance Ω': 'impedance', 'at MHz': 'freq',
};

// ---- Driving the page ----

async function fill(page, mode, values) {
  for (const [key, value] of Object.entries(values)) {
    const id = `#wb-${mode}-${key}`;
    const kind = await page.$eval(id, (e) => (e.tagName === 'SELECT' ? 'select' : e.type === 'checkbox' ? 'check'
      : e.getAttribute('role') === 'radiogroup' ? 'choice' : 'text'));
    if (kind === 'select') await page.select(id, value);
    else if (kind === 'check') { if ((await page.$eval(id, (e) => e.checked)) !== value) await page.click(id); }
    else if (kind === 'choice') await page.click(`${id}-${value}`);
    else { await page.click(id); await page.type(id, value); }
  }
}

// Waits until the answer to the last change is shown; its arguments.
async function answered(page) {
  await page.waitForFunction(() => {
    const r = document.getElementById('wb-results');
    return r && r.getAttribute('aria-busy') === 'false' && document.getElementById('wb-status').textContent !== 'Loading the calculator …';
  }, { timeout: 30000 });
  const shown = await page.$eval('#wb-results', (r) => r.dataset.args);
  return shown ? JSON.parse(shown) : null;
}

// A command line with its options in a fixed order, to compare two that ask the same.
function normalised(argv) {
  const positional = [], options = [];
  for (let i = 0; i < argv.length; ++i) {
    if (!argv[i].startsWith('--')) positional.push(argv[i]);
    else if (argv[i] === '--power') options.push([argv[i]]);
    else options.push([argv[i], argv[++i]]);
  }
  return JSON.stringify([positional, options.sort()]);
}

async function ask(page, question) {
  await page.evaluate((mode) => { location.hash = '#workbench?mode=' + mode; }, question.mode);
  await answered(page);
  await fill(page, question.mode, question.fill);
  const asked = await answered(page);
  check(asked && normalised(asked) === normalised(question.args), `${question.what}: the page asks kestravo-calc ${question.args.join(' ')}`,
    JSON.stringify(asked));
}

function shownResult(page) {
  return page.evaluate(() => {
    const text = (e) => (e ? e.textContent : '');
    const output = document.getElementById('wb-output');
    return {
      status: text(document.getElementById('wb-status')),
      messages: text(document.querySelector('#wb-messages pre')),
      headings: [...output.querySelectorAll('thead th')].map((th) => text(th.querySelector('button')).replace(/[▲▼]$/, '')),
      sorted: [...output.querySelectorAll('thead th[aria-sort]')].map((th) => [th.textContent.replace(/[▲▼]$/, ''), th.getAttribute('aria-sort')]),
      rows: [...output.querySelectorAll('tbody tr[data-row]')].map((tr) => [...tr.children].map((c) => c.textContent)),
      figures: [...output.querySelectorAll('tr[data-name]')].map((tr) => ({
        name: tr.dataset.name, value: text(tr.querySelector('.wb-value')), unit: text(tr.querySelector('.wb-unit')),
        estimate: !!tr.querySelector('.wb-estimate-mark') })),
      windings: [...output.querySelectorAll('tr[data-awg]')].map((tr) => [...tr.children].map((c) => c.textContent)),
      notes: [...output.querySelectorAll('.wb-notes li')].map(text),
      warnings: [...output.querySelectorAll('.wb-warning')].map((p) => text(p).replace(/^Warning: /, '')),
      estimates: text(output.querySelector('.wb-estimates-box h2')),
    };
  });
}

// ---- The answers against the command line's ----

// The text form's table: its headings and each row's cells.
function textTable(out) {
  const lines = out.split('\n').filter(Boolean);
  return { headings: lines[0].split(/ {2,}/), rows: lines.slice(1).map((l) => l.split(/ {2,}/)) };
}

// A rounded figure of the table is the record's figure to its decimals.
function roundsTo(cell, value) {
  if (value === null || value === undefined) return cell === '-';
  const decimals = (cell.split('.')[1] || '').length;
  return Math.abs(Number(cell) - value) <= 0.5 * 10 ** -decimals * (1 + 1e-6);
}

async function compareTable(page, question) {
  const { what, args } = question;
  const text = native(args), json = native([...args, '--json']);
  const records = json.stdout.split('\n').filter(Boolean).map((l) => JSON.parse(l));
  if (await page.$('#wb-all')) { await page.click('#wb-all'); }
  let shown = await shownResult(page);
  if (text.status !== 0) {
    // "Nothing fits" is the answer; any other message is a refusal.
    const message = text.stderr.trim(), nothing = message.replace(/^kestravo-calc: /, '');
    const status = /^no .* (fits|reaches .*)$/.test(nothing) ? nothing.charAt(0).toUpperCase() + nothing.slice(1) : 'kestravo-calc refused it:';
    check(shown.rows.length === 0 && shown.messages === message && shown.status === status,
      `${what}: the page says "${status}" and shows kestravo-calc's message (${message})`, JSON.stringify([shown.status, shown.messages]));
    return;
  }
  const table = textTable(text.stdout);
  check(shown.status === `${records.length} designs`, `${what}: the count is kestravo-calc's (${records.length})`, shown.status);
  check(JSON.stringify(shown.headings) === JSON.stringify(table.headings), `${what}: the columns are kestravo-calc's`, shown.headings.join(' | '));
  check(JSON.stringify(shown.rows) === JSON.stringify(table.rows), `${what}: every cell is kestravo-calc's table's, in its order`,
    firstDifference(shown.rows, table.rows));
  const wrong = [];
  shown.rows.forEach((cells, i) => {
    const r = records[i] || {};
    // The text form marks a power-list part whose name the RF list has too (mixes 2 and 8).
    const part = r.list === 'power' && /-[28]$/.test(r.part) ? `${r.part} (power)` : r.part;
    if (cells[0] !== part || Number(cells[1]) !== r.awg) wrong.push(`row ${i + 1}: ${cells.slice(0, 2).join(' ')}, --json has ${part} ${r.awg}`);
    shown.headings.forEach((h, c) => {
      if (kColumnFields[h] && !roundsTo(cells[c], r[kColumnFields[h]]))
        wrong.push(`row ${i + 1} ${h}: ${cells[c]}, --json has ${r[kColumnFields[h]]}`);
    });
  });
  check(shown.rows.length === records.length && !wrong.length,
    `${what}: the ${records.length} rows are --json's designs in its order, each figure its own rounded`, wrong.slice(0, 5).join('; '));
  if (question.sortBy) await compareSorting(page, question, shown);
  if (question.designer) await openFirstInDesigner(page, 'click', records[0], question.what);
}

function firstDifference(a, b) {
  for (let i = 0; i < Math.max(a.length, b.length); ++i)
    if (JSON.stringify(a[i]) !== JSON.stringify(b[i])) return `row ${i + 1}: ${JSON.stringify(a[i])} against ${JSON.stringify(b[i])}`;
  return '';
}

// A column's button orders the rows by it, one way and then the other:
// figures not given last, equals in kestravo-calc's order.
async function compareSorting(page, question, before) {
  const column = before.headings.indexOf(question.sortBy);
  const key = (cells) => (cells[column] === '-' ? null : Number(cells[column]));
  const place = new Map(before.rows.map((cells, i) => [cells.join('|'), i]));
  const earlier = (a, b) => place.get(a.join('|')) < place.get(b.join('|'));
  for (const direction of ['first', 'second']) {
    await page.evaluate((c) => document.querySelectorAll('#wb-output thead th button')[c].click(), column);
    if (await page.$('#wb-all')) await page.click('#wb-all');
    const shown = await shownResult(page);
    const [heading, sort] = shown.sorted[0] || [];
    const sign = sort === 'descending' ? -1 : 1;
    let ordered = heading === question.sortBy && shown.rows.length === before.rows.length;
    for (let i = 1; ordered && i < shown.rows.length; ++i) {
      const a = key(shown.rows[i - 1]), b = key(shown.rows[i]);
      const tie = a === b;
      if (a === null && b !== null) ordered = false;
      else if (a !== null && b !== null && sign * (a - b) > 0) ordered = false;
      else if (tie && !earlier(shown.rows[i - 1], shown.rows[i])) ordered = false;
    }
    check(ordered, `${question.what}: the ${question.sortBy} column's button orders the rows ${sort} (${direction} press)`,
      JSON.stringify(shown.sorted) + ' ' + JSON.stringify(shown.rows.slice(0, 3)));
  }
}

// The first row opened in the designer: the page starts again at the
// design's address (page.js), and after the splash's Y (a key, or on a
// phone the strip's) the designer shows that design; back, the workbench
// with its question again.
async function openFirstInDesigner(page, press, record, what) {
  const want = `${record.part}/${record.awg}/${record.inductance}`;
  await openRow(page, press);
  await Promise.all([page.waitForNavigation({ timeout: 20000 }), page[press]('#wb-output [data-action="designer"]')]);
  await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 20000 });
  const shown = await page.evaluate(() => {
    const workbench = document.getElementById('workbench');
    return { hash: decodeURIComponent(location.hash), workbench: !!workbench && !workbench.hidden,
      canvas: getComputedStyle(document.getElementById('screen')).display !== 'none' };
  });
  check(shown.hash === '#' + want && !shown.workbench && shown.canvas, `${what}: the first row opens the designer at #${want}`, JSON.stringify(shown));
  if (await page.evaluate((d) => window.kestravoDesign === d, want)) {
    check(false, `${what}: the designer is started again at the design`, 'it showed it already');
  } else if (press === 'tap') {
    await page.waitForFunction(() => [...document.querySelectorAll('#keys button')].some((b) => b.textContent === 'Y'), { timeout: 10000 });
    await page.tap('#keys button:first-child');
  } else {
    // A key pressed before the splash takes keys is gone: pressed again
    // until the designer shows (a busy machine starts the page slowly).
    for (let tries = 0; tries < 5; tries++) {
      await page.keyboard.press('y');
      const shownNow = await page.waitForFunction((d) => window.kestravoDesign === d, { timeout: 4000 }, want).then(() => true, () => false);
      if (shownNow) break;
    }
  }
  const design = await page.waitForFunction((d) => window.kestravoDesign === d && window.kestravoDesign, { timeout: 20000 }, want)
    .then((h) => h.jsonValue(), () => page.evaluate(() => window.kestravoDesign));
  check(design === want, `${what}: after the splash the designer shows ${want}`, String(design));
  await sleep(300);
  if (press === 'tap') await shot(page, 'workbench-phone-designer.png');
  await page.goBack();
  await page.waitForFunction(() => document.getElementById('wb-results'), { timeout: 20000 });
  await answered(page);
}

async function compareDesign(page, question) {
  const { what, args } = question;
  const text = native(args), json = native([...args, '--json']);
  const shown = await shownResult(page);
  if (json.status !== 0) {
    check(!shown.figures.length && shown.messages === json.stderr.trim(), `${what}: the page shows kestravo-calc's message (${json.stderr.trim()})`,
      shown.messages);
    return;
  }
  const record = JSON.parse(json.stdout);
  const figure = (name) => shown.figures.find((f) => f.name === name);
  const wrong = [];
  let estimates = false;
  for (const [key, value] of Object.entries(record)) {
    if (key === 'freq') {
      estimates = true;
      if (!shown.estimates.startsWith(`Estimates at ${value} MHz`)) wrong.push(`the estimates are headed ${shown.estimates}`);
    } else if (key === 'maxWindings') {
      const stars = new Set([...text.stdout.matchAll(/^ +(\d+) AWG +\d+ +\*$/gm)].map((m) => m[1]));
      const want = Object.entries(value).map(([awg, turns]) => [awg, String(turns), stars.has(awg) ? 'yes' : 'no']);
      if (JSON.stringify(shown.windings) !== JSON.stringify(want)) wrong.push(`windings ${JSON.stringify(shown.windings)}`);
    } else if (key === 'warnings') {
      if (JSON.stringify(shown.warnings) !== JSON.stringify(value)) wrong.push(`warnings ${JSON.stringify(shown.warnings)}, --json has ${JSON.stringify(value)}`);
    } else if (key === 'notes') {
      for (const note of value) if (!shown.notes.includes(note)) wrong.push(`the note "${note}" is not shown`);
    } else if (key === 'list') {
      const part = figure('part');
      if (!part || part.value.endsWith(' (power)') !== (value === 'power')) wrong.push(`part ${part && part.value} on the ${value} list`);
    } else if (value === null) {
      if (figure(key) || !shown.notes.some((n) => n.split(': ').pop().split(', ').includes(key))) wrong.push(`${key} is not said to be left out`);
    } else {
      const f = figure(key);
      const same = f && (typeof value === 'number' ? Number(f.value) === value : key === 'material' ? f.value.startsWith(value)
        : key === 'part' ? f.value.replace(/ \(power\)$/, '') === value : f.value === value);
      if (!same) wrong.push(`${key}: ${f ? f.value : 'not shown'}, --json has ${value}`);
      else if (f.unit !== kUnits[key]) wrong.push(`${key} in ${f.unit || 'no unit'}, not ${kUnits[key] || 'no unit'}`);
      else if (f.estimate !== estimates) wrong.push(`${key} is ${f.estimate ? '' : 'not '}marked an estimate`);
    }
  }
  const extra = shown.figures.filter((f) => !(f.name in record)).map((f) => f.name);
  if (extra.length) wrong.push(`figures --json does not have: ${extra.join(', ')}`);
  check(!wrong.length, `${what}: every figure of --json's ${Object.keys(record).length} shown with its unit, the estimates marked`, wrong.join('; '));
}

async function askAll(page, label) {
  for (const question of kQuestions) {
    const q = { ...question, what: `${label}: ${question.what}` };
    await ask(page, q);
    if (q.mode === 'check') await compareDesign(page, q);
    else await compareTable(page, q);
  }
}

// ---- The page as it is opened ----

async function openPage(browser, downloads) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => check(false, 'no error on the page', e.message));
  await page.evaluateOnNewDocument(() => {
    window.kestravoRefused = [];
    document.addEventListener('securitypolicyviolation', (e) => window.kestravoRefused.push(e.violatedDirective + ' ' + e.blockedURI));
  });
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  page.requests = requests;
  if (!firefox) {
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await cdp.send('Network.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage: kLanguage });
  }
  return page;
}

async function checkPolicyKept(page, server, label) {
  const refused = await page.evaluate(() => window.kestravoRefused);
  const origin = `http://127.0.0.1:${server.address().port}/`;
  const foreign = page.requests.filter((u) => !u.startsWith(origin) && !u.startsWith('data:') && !u.startsWith('blob:'));
  check(!refused.length && !foreign.length, `${label}: nothing refused by the Content-Security-Policy, nothing fetched from elsewhere`,
    [...refused, ...foreign].join(' '));
}

// Opens a row's actions (a row left open stays so).
async function openRow(page, tapOrClick) {
  const open = await page.$eval('#wb-output button.wb-row', (b) => b.getAttribute('aria-expanded') === 'true');
  if (!open) await page[tapOrClick]('#wb-output button.wb-row');
}

async function waitForFile(file, seconds) {
  for (let i = 0; i < seconds * 20; ++i) {
    if (fs.existsSync(file) && fs.statSync(file).size > 0) { await sleep(200); return true; }
    await sleep(50);
  }
  return false;
}

// ---- The keyboard alone, and the accessibility tree (Chromium) ----

async function pressTabUntil(page, test, most) {
  for (let i = 0; i < most; ++i) {
    await page.keyboard.press('Tab');
    if (await page.evaluate(test)) return true;
  }
  return false;
}

async function keyboardAlone(page, server) {
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 20000 });
  await page.keyboard.press('y');
  await sleep(800);
  const screenBefore = await page.evaluate(() => window.kestravoScreenText);
  await page.focus('#screen');
  const reached = await pressTabUntil(page, () => document.activeElement.id === 'open-workbench', 15);
  check(reached, 'keyboard: Tab reaches the toolbar\'s Workbench button');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.getElementById('workbench').hidden, { timeout: 5000 });
  check(await pressTabUntil(page, () => document.activeElement.id === 'wb-find-inductance', 10), 'keyboard: Tab reaches the inductance');
  await page.keyboard.type('4.7');
  await page.keyboard.press('Tab');  // the unit
  await page.keyboard.press('Tab');
  await page.keyboard.type('7');
  await answered(page);
  check(await pressTabUntil(page, () => document.activeElement.classList.contains('wb-sort') && document.activeElement.textContent.startsWith('dc'), 40),
    'keyboard: Tab reaches the table\'s dc Ω column');
  await page.keyboard.press('Enter');
  const sorted = await page.$eval('#wb-output th[aria-sort]', (th) => [th.dataset.key, th.getAttribute('aria-sort')]);
  check(sorted.join() === 'dcResistance,ascending', 'keyboard: Enter on the column orders the table by it', sorted.join());
  check(await pressTabUntil(page, () => document.activeElement.classList.contains('wb-row'), 20), 'keyboard: Tab reaches the first row');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Tab');
  const action = await page.evaluate(() => document.activeElement.dataset.action);
  check(action === 'check', 'keyboard: Enter on a row opens its actions, the next Tab is "Every figure"', action);
  await page.keyboard.press('Escape');
  const closed = await page.evaluate(() => ({ rows: document.querySelectorAll('tr.wb-row-actions').length, focus: document.activeElement.className }));
  check(!closed.rows && closed.focus === 'wb-row', 'keyboard: Esc closes the row\'s actions, back on the row', JSON.stringify(closed));
  await page.keyboard.press('Enter');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  await answered(page);
  const check1 = await page.evaluate(() => ({ mode: location.hash.match(/mode=(\w+)/)[1], figures: document.querySelectorAll('tr[data-name]').length,
    focus: document.activeElement.id }));
  check(check1.mode === 'check' && check1.figures > 20 && check1.focus === 'wb-status',
    'keyboard: "Every figure" shows the row\'s design in Check, the focus on what it says', JSON.stringify(check1));
  await page.focus('#wb-tab-check');
  await page.keyboard.press('ArrowLeft');
  await answered(page);
  const mode = await page.evaluate(() => [document.activeElement.id, document.activeElement.getAttribute('aria-selected')]);
  check(mode.join() === 'wb-tab-choke,true', 'keyboard: the arrow keys move between the tabs', mode.join());
  await page.focus('#wb-designer');
  await page.keyboard.press('Enter');
  const back = await page.evaluate(() => ({ hidden: document.getElementById('workbench').hidden, focus: document.activeElement.id, text: window.kestravoScreenText }));
  check(back.hidden && back.focus === 'screen', 'keyboard: the Designer button shows the designer again, the keys its own', JSON.stringify({ ...back, text: undefined }));
  check(back.text === screenBefore, 'keyboard: no key typed in the workbench reached the designer');
}

// Every field, tab and button of the workbench has a name in the
// accessibility tree, and the table's columns are named by their headings.
async function accessibilityTree(page) {
  await page.evaluate(() => { location.hash = '#workbench?mode=find&inductance=4.7&freq=7&drive=irms&level=1'; });
  await answered(page);
  for (const mode of ['find', 'choke', 'check']) {
    await page.evaluate((m) => document.getElementById('wb-tab-' + m).click(), mode);
    await answered(page);
    const tree = await page.accessibility.snapshot({ root: await page.$('#workbench'), interestingOnly: false });
    const unnamed = [], columns = [];
    const walk = (node) => {
      if (['textbox', 'combobox', 'checkbox', 'radio', 'tab', 'button', 'spinbutton'].includes(node.role) && !(node.name || '').trim())
        unnamed.push(node.role);
      if (node.role === 'columnheader') columns.push(node.name);
      for (const child of node.children || []) walk(child);
    };
    walk(tree);
    // The fields in sight: a closed custom core's and a choice's other field are not.
    const fields = await page.$$eval(`#wb-panel-${mode} input:not([type=radio]):not([tabindex="-1"]), #wb-panel-${mode} select`,
      (list) => list.filter((e) => e.getClientRects().length && !e.closest('details:not([open])')).length);
    const named = [];
    const collect = (node) => { if (['textbox', 'combobox', 'checkbox'].includes(node.role) && node.name) named.push(node.name); (node.children || []).forEach(collect); };
    collect(tree);
    check(!unnamed.length && named.length === fields, `accessibility: every field, tab and button of ${mode} is named (${named.join(', ')})`,
      `unnamed: ${unnamed.join(', ')}; ${named.length} named of ${fields}`);
    if (mode === 'find') {
      const headings = await page.$$eval('#wb-output thead th', (list) => list.map((th) => th.querySelector('button').textContent.replace(/[▲▼]$/, '')));
      check(columns.length === headings.length && columns.every((c, i) => c.startsWith(headings[i])),
        `accessibility: the table's columns are named ${columns.join(', ')}`, JSON.stringify([columns, headings]));
    }
  }
}

// ---- A 390 × 844 touch phone ----

function pdfText(file, fixed) {
  const options = ['-layout', ...(fixed ? ['-fixed', String(fixed)] : []), file, '-'];
  return execFileSync('pdftotext', options, { encoding: 'utf8' }).replace(/[ \t]+$/gm, '')
    .replace(/DATE: [0-9-]+/, 'DATE: (date)').replace(/TIME: [0-9:]+/, 'TIME: (time)');
}

function pdfPages(file) {
  const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
  return [info.match(/^Pages: +(\d+)/m)[1], info.match(/^Page size: +([0-9.]+ x [0-9.]+)/m)[1]].join(' of ');
}

async function shot(page, name) {
  if (!shotsDir) return;
  fs.mkdirSync(shotsDir, { recursive: true });
  await page.screenshot({ path: path.join(shotsDir, name) });
  console.log(`screenshot ${path.join(shotsDir, name)}`);
}

// Back and forward go through the questions asked, each restored from the
// address without the page starting again; a finished change is a step.
async function backAndForward(page) {
  const form = () => page.evaluate(() => ({ same: window.kestravoSamePage === true,
    tab: document.querySelector('[role=tab][aria-selected=true]').id,
    values: [...document.querySelectorAll('[role=tabpanel]:not([hidden]) input[type=text], [role=tabpanel]:not([hidden]) select')]
      .filter((e) => e.value && e.getClientRects().length).map((e) => `${e.name}=${e.value}`).join(' ') }));
  await page.evaluate(() => { location.hash = '#workbench?mode=find&inductance=1&wire=22'; });
  await answered(page);
  await page.evaluate(() => { location.hash = '#workbench?mode=choke&ohms=500&freq=7'; });
  await answered(page);
  await page.evaluate(() => { window.kestravoSamePage = true; });
  await page.click('#wb-choke-ohms');
  await page.type('#wb-choke-ohms', '0');
  await page.keyboard.press('Tab');
  await answered(page);
  const steps = [];
  for (const move of ['goBack', 'goBack', 'goForward', 'goForward']) {
    await page[move]();
    await answered(page);
    steps.push(await form());
  }
  const want = ['wb-tab-choke ohms=500 freq=7', 'wb-tab-find inductance=1 unit=uH wire=22 material=iron',
    'wb-tab-choke ohms=500 freq=7', 'wb-tab-choke ohms=5000 freq=7'];
  const got = steps.map((s) => `${s.tab} ${s.values}`.trim());
  check(steps.every((s) => s.same) && JSON.stringify(got) === JSON.stringify(want),
    'back and forward go through the questions asked, restored on the same page', JSON.stringify(steps));
}

async function phone(browser, server, work) {
  const downloads = path.join(work, 'phone-downloads');
  fs.mkdirSync(downloads);
  const page = await openPage(browser, downloads);
  await page.emulate({ viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36' });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 20000 });
  // The designer starts at its start design, not at one an earlier page kept.
  await page.evaluate(() => localStorage.clear());
  // The splash answered with the strip's Y: the designer waits behind the workbench.
  await page.waitForFunction(() => [...document.querySelectorAll('#keys button')].some((b) => b.textContent === 'Y'), { timeout: 10000 });
  await page.tap('#keys button:first-child');
  await page.tap('#open-workbench');
  await page.waitForFunction(() => !document.getElementById('workbench').hidden, { timeout: 5000 });
  await page.tap('#wb-find-inductance');
  const entry = await page.evaluate(() => [document.activeElement.id, document.activeElement.inputMode]);
  check(entry.join() === 'wb-find-inductance,decimal', 'phone: a tap on the inductance focuses it with the decimal keyboard', entry.join());
  await page.keyboard.type('4.7');
  await page.tap('#wb-find-freq');
  await page.keyboard.type('7');
  const asked = await answered(page);
  const args = ['--find', '4.7uH', '--freq', '7'];
  check(normalised(asked || []) === normalised(args), 'phone: the typed search asks kestravo-calc --find 4.7uH --freq 7', JSON.stringify(asked));
  const records = native([...args, '--json']).stdout.split('\n').filter(Boolean).map((l) => JSON.parse(l));
  await page.$eval('#wb-status', (e) => e.scrollIntoView());
  await shot(page, 'workbench-phone-search.png');
  const layout = await page.evaluate(() => {
    const scroller = document.querySelector('.wb-scroll');
    const first = () => document.querySelector('#wb-output tbody th').getBoundingClientRect().left;
    const before = first();
    scroller.scrollLeft = 300;
    const after = first();
    const result = { page: document.documentElement.scrollWidth, workbench: document.getElementById('workbench').scrollWidth,
      box: scroller.getBoundingClientRect().width, table: scroller.scrollWidth, scrolled: scroller.scrollLeft, before: before, after: after,
      left: scroller.getBoundingClientRect().left };
    scroller.scrollLeft = 0;
    return result;
  });
  check(layout.page <= 390 && layout.workbench <= 390 && layout.table > layout.box && layout.scrolled > 0,
    'phone: the page is no wider than the phone, the table scrolls sideways within its box', JSON.stringify(layout));
  check(Math.abs(layout.after - layout.before) < 1 && Math.abs(layout.after - layout.left - 1) < 2,
    'phone: the part column stays while the table scrolls sideways', JSON.stringify(layout));
  check((await page.$eval('#wb-status', (e) => e.textContent)) === `${records.length} designs`, `phone: ${records.length} designs, as --json has`);
  // Scrolled to the end of the rows drawn, the table draws the next ones.
  const drawn = await page.evaluate(async () => {
    const count = () => document.querySelectorAll('#wb-output tbody tr').length;
    const box = document.querySelector('.wb-scroll'), before = count();
    box.scrollTop = box.scrollHeight;
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50)));
    const after = count();
    box.scrollTop = 0;
    return [before, after];
  });
  check(drawn[0] < drawn[1] && drawn[1] <= records.length, `phone: scrolled to its end, the table draws more rows (${drawn.join(' then ')})`);

  // The first row opened in the designer, and back.
  await openFirstInDesigner(page, 'tap', records[0], 'phone');
  const restored = await page.evaluate(() => ({ inductance: document.getElementById('wb-find-inductance').value,
    freq: document.getElementById('wb-find-freq').value, status: document.getElementById('wb-status').textContent,
    shown: !document.getElementById('workbench').hidden }));
  check(restored.shown && restored.inductance === '4.7' && restored.freq === '7' && restored.status === `${records.length} designs`,
    'phone: back from the designer restores the search from the address', JSON.stringify(restored));

  // The table's CSV is kestravo-calc --csv's, and feeds --batch.
  await page.tap('#wb-csv');
  const csvFile = path.join(downloads, 'kestravo-find-4.7uH-7.csv');
  if (check(await waitForFile(csvFile, 20), 'phone: the table\'s CSV is downloaded as kestravo-find-4.7uH-7.csv',
    `${fs.readdirSync(downloads).join(' ')} (${await page.$eval('#wb-status', (e) => e.textContent)})`)) {
    const csv = fs.readFileSync(csvFile, 'utf8');
    const nativeCsv = native([...args, '--csv']).stdout;
    check(csv === nativeCsv, `phone: the CSV is kestravo-calc --csv's, byte for byte (${csv.split('\n').length - 1} lines)`);
    const batch = native(['--batch', '-', '--csv'], csv);
    check(batch.status === 0 && batch.stdout === csv, 'phone: the CSV read back by kestravo-calc --batch gives the same designs', batch.stderr);
  }

  // The first row's data sheet and drawing, as the desktop's kestravo-calc makes them.
  await openRow(page, 'tap');
  const first = records[0];
  const desktop = { sheet: path.join(work, 'desktop-sheet.pdf'), drawing: path.join(work, 'desktop-drawing.pdf') };
  native([first.part, String(first.awg), '4.7uH', '--freq', '7', '--pdf', desktop.sheet, '--drawing', desktop.drawing]);
  for (const which of ['sheet', 'drawing']) {
    await page.tap(`#wb-output [data-action="${which}"]`);
    const file = path.join(downloads, `kestravo-${which}-${first.part}-${first.awg}awg.pdf`);
    if (!check(await waitForFile(file, 30), `phone: the ${which} PDF is downloaded`, fs.readdirSync(downloads).join(' '))) continue;
    // The drawing's text read in its columns (page_test.cjs says why).
    const pitch = which === 'drawing' ? 8 * Math.min((792 - 36) / 640, (612 - 36) / 480) : 0;
    const same = pdfText(file, pitch) === pdfText(desktop[which], pitch) && pdfPages(file) === pdfPages(desktop[which]);
    check(same && pdfText(file).length > 200,
      `phone: the ${which} PDF is the desktop's kestravo-calc --${which === 'sheet' ? 'pdf' : 'drawing'} (${pdfPages(file)})`,
      `${pdfPages(file)} against ${pdfPages(desktop[which])}\n${pdfText(file, pitch)}\n---\n${pdfText(desktop[which], pitch)}`);
  }
  await shot(page, 'workbench-phone-row.png');

  // Every figure of the row, and its copy as text.
  await page.tap('#wb-output [data-action="check"]');
  await answered(page);
  await shot(page, 'workbench-phone-check.png');
  await checkPolicyKept(page, server, 'phone');
  await page.close();
}

// The row's figures copied are the one design's text form, after its command line.
async function copying(browser, page, server) {
  await browser.defaultBrowserContext().overridePermissions(`http://127.0.0.1:${server.address().port}`, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await page.evaluate(() => { location.hash = '#workbench?mode=choke&ohms=1000&freq=3.5-30&wire=14'; });
  await answered(page);
  await page.click('#wb-output button.wb-row');
  await page.click('#wb-output [data-action="copy"]');
  await page.waitForFunction(() => /^Copied/.test(document.getElementById('wb-status').textContent), { timeout: 5000 }).catch(() => {});
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  const first = native(['--find-choke', '1000', '--freq', '3.5-30', '--wire', '14', '--json']).stdout.split('\n')[0];
  const r = JSON.parse(first);
  const argv = [r.part, String(r.awg), '--turns', String(r.turns360), '--freq', String(r.freq)];
  const want = `$ kestravo-calc ${argv.join(' ')}\n${native(argv).stdout}`;
  check(copied === want, `copy: a choke's figures copied are kestravo-calc ${argv.join(' ')}'s, after its command line`,
    JSON.stringify(copied.slice(0, 300)) + ' against ' + JSON.stringify(want.slice(0, 300)));
}

// ---- The runs ----

async function main() {
  const work = workDirectory();
  const server = await serve(webDir);
  let browser;
  if (firefox) {
    if (!fs.existsSync(kFirefox)) {
      console.log(`skipped: no Firefox ESR at ${kFirefox} (scripts/install-deps --tests installs firefox-esr)`);
      server.close();
      process.exit(77);
    }
    browser = await puppeteer.launch({ browser: 'firefox', executablePath: kFirefox, headless: true, userDataDir: path.join(work, 'profile'),
      extraPrefsFirefox: { 'intl.accept_languages': kLanguage } });
  } else {
    browser = await launch(work);
  }
  let thrown = 0;
  try {
    const label = firefox ? 'Firefox' : 'Chromium';
    console.log(`${label}: ${await browser.version()}`);
    const page = await openPage(browser, path.join(work, 'downloads'));
    await page.setViewport({ width: 1280, height: 900 });
    await page.goto(`http://127.0.0.1:${server.address().port}/#workbench`);
    await answered(page);
    await askAll(page, label);
    await checkPolicyKept(page, server, label);
    if (!firefox) {
      await backAndForward(page);
      await copying(browser, page, server);
      await accessibilityTree(page);
      await keyboardAlone(page, server);
      await page.close();
      await phone(browser, server, work);
    }
  } catch (e) {
    console.error(e);
    thrown = 1;
  }
  await endRun(browser, server, work, failures + thrown);
}

main().catch((e) => { console.error(e); process.exit(1); });

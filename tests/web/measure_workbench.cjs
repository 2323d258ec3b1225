// Measures the workbench's answers in headless Chromium (scripts/measure-workbench
// runs it): how long after a change of the form the answer to
// --find 4.7uH --freq 7 --material all is on the page, and the parts of it,
// beside a baseline measured the same way in the same run: a search that
// finds a handful of designs (the page's own cost around the calculator).
// Each figure is the median of the rounds, with the fastest and the slowest;
// the search is marked pass or fail against its aim of 30 ms.
//
//   node measure_workbench.cjs WEB_DIR [ROUNDS]
//
// "On the page" runs from the change (a field left, as the typing's pause
// ends) to the frame after the new table: the calculator, reading its table,
// the rows' HTML and the browser's style, layout and paint of them. The
// typing pause itself (150 ms) is left out: it is the page waiting on
// purpose. Also measured once: the same search's --json in the module,
// which the table does not use (docs/decisions.md says why).
'use strict';

const { serve, launch, workDirectory, sleep } = require('./chromium_page.cjs');
const fs = require('fs');

const [webDir, roundsArg] = process.argv.slice(2);
if (!webDir) {
  console.error('usage: node measure_workbench.cjs WEB_DIR [ROUNDS]');
  process.exit(2);
}
const rounds = Number(roundsArg || 30);
const kAim = 30;  // ms, the whole search's answer on the page

const kSearches = [
  { what: 'search --find 4.7uH --freq 7 --material all', fields: { inductance: '4.7', freq: '7', maxOd: '', material: 'all' }, aim: kAim },
  { what: 'baseline: --find 4.7uH --freq 7 --max-od 0.3 (a few designs)', fields: { inductance: '4.7', freq: '7', maxOd: '0.3', material: 'iron' } },
];

// In the page: sets the find form's fields, then leaves the last one (its
// change asks at once), and times until the answer is shown and painted.
function measureOnce(fields) {
  return new Promise((resolve) => {
    const results = document.getElementById('wb-results');
    const set = (key, value) => {
      const e = document.getElementById('wb-find-' + key);
      e.value = value;
    };
    for (const [key, value] of Object.entries(fields)) set(key, value);
    const started = performance.now();
    const timings = window.kestravoWorkbench.timings;
    const before = timings[timings.length - 1];
    const done = () => {
      const shown = performance.now();
      // The frame that shows it: after the next animation frame's paint.
      requestAnimationFrame(() => setTimeout(() => {
        const t = timings[timings.length - 1];
        resolve({ asked: t !== before, calc: t.calc, script: shown - started,
          painted: performance.now() - started, rows: document.querySelectorAll('#wb-output tbody tr').length,
          status: document.getElementById('wb-status').textContent });
      }, 0));
    };
    const watch = new MutationObserver(() => {
      if (results.getAttribute('aria-busy') === 'false') { watch.disconnect(); done(); }
    });
    watch.observe(results, { attributes: true, attributeFilter: ['aria-busy'] });
    document.getElementById('wb-find-material').dispatchEvent(new Event('change', { bubbles: true }));
  });
}

const median = (v) => { const s = [...v].sort((a, b) => a - b); return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2; };
const spread = (v) => `${median(v).toFixed(1)} ms (${Math.min(...v).toFixed(1)} – ${Math.max(...v).toFixed(1)})`;

async function main() {
  const work = workDirectory();
  const server = await serve(webDir);
  const browser = await launch(work);
  let failed = false;
  try {
    console.log(`Chromium ${await browser.version()}, ${rounds} rounds each`);
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 900 });
    await page.goto(`http://127.0.0.1:${server.address().port}/#workbench?mode=find`);
    await page.waitForFunction(() => window.kestravoWorkbench, { timeout: 20000 });
    await page.evaluate(() => window.kestravoWorkbench.loadCalc().then(() => true));
    // Warm: the module's first calls, the page's first table.
    for (let i = 0; i < 3; ++i) for (const s of kSearches) await page.evaluate(measureOnce, s.fields);
    const figures = kSearches.map(() => ({ calc: [], script: [], painted: [] }));
    let shown = [];
    // The two alternate, so that each round asks anew.
    for (let r = 0; r < rounds; ++r) {
      for (let i = 0; i < kSearches.length; ++i) {
        const m = await page.evaluate(measureOnce, kSearches[i].fields);
        if (!m.asked) throw new Error(`${kSearches[i].what}: the page asked nothing (${m.status})`);
        for (const k of ['calc', 'script', 'painted']) figures[i][k].push(m[k]);
        shown[i] = `${m.status}, ${m.rows} rows drawn`;
      }
      await sleep(20);
    }
    kSearches.forEach((s, i) => {
      const f = figures[i];
      const verdict = s.aim ? (median(f.painted) < s.aim ? ` — pass (aim: under ${s.aim} ms)` : ` — FAIL (aim: under ${s.aim} ms)`) : '';
      if (s.aim && median(f.painted) >= s.aim) failed = true;
      console.log(`${s.what}: ${shown[i]}`);
      console.log(`  the calculator (kestravo_calc_run, the text form)   ${spread(f.calc)}`);
      console.log(`  the answer in the page (calculator, table, rows)     ${spread(f.script)}`);
      console.log(`  the answer on the page (until the frame after it)   ${spread(f.painted)}${verdict}`);
    });
    // The same search's JSON, as the module writes it today.
    const jsonTimes = await page.evaluate(async () => {
      const module = await window.kestravoWorkbench.loadCalc();
      const times = [];
      let bytes = 0;
      for (let i = 0; i < 3; ++i) {
        const t = performance.now();
        const answer = module.ccall('kestravo_calc_run', 'string', ['string', 'string'],
          [JSON.stringify(['--find', '4.7uH', '--freq', '7', '--material', 'all', '--json']), '']);
        times.push(performance.now() - t);
        bytes = answer.length;
      }
      return { times, bytes };
    });
    console.log(`for comparison, the same search's --json in the module: ${spread(jsonTimes.times)}, ${jsonTimes.bytes} characters`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
  process.exit(failed ? 1 : 0);
}

main().catch((e) => { console.error(e); process.exit(1); });

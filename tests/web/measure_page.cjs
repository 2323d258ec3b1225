// Measures the web page in headless Chromium (scripts/measure-web runs it):
// the first presented frame on a fresh profile, on return visits (served by
// the page's service worker) and on reloads, the bytes the server sent
// before the first print (to the first frame, and once the service worker
// has filled its cache), the same first frames and bytes in Firefox ESR
// when it is installed, key to changed canvas, and the
// processor time of all of Chromium's processes while each screen idles
// (each figure the median of three spans),
// beside a blank page measured in the same run (before the page and after),
// each figure marked pass or fail against its target.
//
//   node measure_page.cjs WEB_DIR [IDLE_SECONDS]
//
// With KESTRAVO_FIRST_FRAMES=N it measures the first frames alone, in both
// browsers: N visits of a fresh profile each (a browser of its own on a
// profile of its own, a server of its own) and five reloads, each figure
// with where the time went before it (the page's resource timing and the
// moments the program's WebAssembly was handed to the browser and came
// back compiled). Each further argument is then another build's page
// folder: the builds take turns, visit by visit, so that they share the
// machine's load alike.
//   KESTRAVO_FIRST_FRAMES=7 node measure_page.cjs WEB_DIR [OTHER_WEB_DIR...]
'use strict';

const fs = require('fs');
const os = require('os');
const { serve, launch, workDirectory, sleep, recordCanvasCopies } = require('./chromium_page.cjs');

const [webDir, idleArg] = process.argv.slice(2);
const idleSeconds = Number(idleArg || 10);
const kTicks = 100;  // clock ticks per second of /proc/PID/stat

// User and system time of a process and all its descendants, in seconds.
function treeSeconds(pid) {
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      children.set(Number(entry), { parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch (e) { /* ended meanwhile */ }
  }
  let total = 0;
  const visit = (p) => {
    const info = children.get(p);
    if (info) total += info.ticks;
    for (const [child, c] of children) if (c.parent === p) visit(child);
  };
  visit(pid);
  return total / kTicks;
}

async function idleShare(browser, seconds) {
  const pid = browser.process().pid;
  const before = treeSeconds(pid);
  await sleep(seconds * 1000);
  return (treeSeconds(pid) - before) / seconds * 100;
}

// The page served as serve.cjs serves it, counting the bytes it sends
// (headers and bodies, to the page and to its service worker alike).
async function countingServer(root) {
  const server = await serve(root);
  const sockets = new Set();
  server.on('connection', (s) => sockets.add(s));
  server.sent = () => [...sockets].reduce((sum, s) => sum + s.bytesWritten, 0);
  return server;
}

// What the page itself fetched until its first frame, by its own resource
// timing (the service worker, which it registers then, fetches apart).
function pageBytesToFirstFrame(page) {
  return page.evaluate(() => performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
    .filter((e) => e.responseEnd <= window.kestravoFirstFrame).reduce((sum, e) => sum + e.transferSize, 0));
}

// The visits of a fresh profile, each on a server of its own (a new origin,
// nothing kept): the first frame of the first visit and what the page
// fetched until then; what the server sent once the service worker
// controls the page and has filled its cache, and nothing printed yet;
// then five return visits (the tab closed, the address opened in a new
// one), their first frames and what the server sent for them.
async function visitsOf(browser) {
  const server = await countingServer(webDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const first = async (page) => {
    await page.goto(url);
    await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 30000 });
    return page.evaluate(() => window.kestravoFirstFrame);
  };
  try {
    let page = await browser.newPage();
    const fresh = await first(page);
    const toFirstFrame = await pageBytesToFirstFrame(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await sleep(1500);
    const beforePrint = server.sent();
    const returns = [];
    for (let i = 0; i < 5; ++i) {
      await page.close();
      page = await browser.newPage();
      returns.push(await first(page));
    }
    await sleep(1000);
    await page.close();
    return { fresh, toFirstFrame, beforePrint, returns, returnBytes: (server.sent() - beforePrint) / returns.length };
  } finally {
    server.close();
  }
}

// Firefox ESR's visits, and its first frame on reloads, when it is installed.
async function firefoxVisits() {
  const firefox = process.env.KESTRAVO_FIREFOX || '/usr/bin/firefox-esr';
  if (!fs.existsSync(firefox)) return null;
  const puppeteer = require('../../web/node_modules/puppeteer-core');
  const work = workDirectory();
  const browser = await puppeteer.launch({ browser: 'firefox', executablePath: firefox, headless: true, userDataDir: work + '/profile' });
  try {
    const visits = await visitsOf(browser);
    const server = await serve(webDir);
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 30000 });
    const reloads = [];
    for (let i = 0; i < 5; ++i) {
      await page.reload();
      await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 30000 });
      reloads.push(await page.evaluate(() => window.kestravoFirstFrame));
    }
    server.close();
    return { ...visits, reloads };
  } finally {
    await browser.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
const msList = (xs) => xs.map((t) => t.toFixed(0)).join(', ');

function tellVisits(browserName, v) {
  console.log(`${browserName} fresh profile: first presented frame ${v.fresh.toFixed(0)} ms, ${kib(v.toFirstFrame)} fetched by the page until then; ` +
    `${kib(v.beforePrint)} sent by the server before the first print, once the service worker has filled its cache`);
  console.log(`${browserName} return visits (from the service worker's cache): first frame median ${median(v.returns).toFixed(0)} ms ` +
    `(${msList(v.returns)}), ${kib(v.returnBytes)} sent a visit`);
}

// Each idle figure is the median of three spans: Chromium's own work (its
// thread pools in the browser and the renderer, a few hundred milliseconds
// now and then, with or without the page) lands in one span of 8 s as 1 - 3 %
// more, on any screen and on a blank page.
const kSpans = 3;
async function idleShares(browser, seconds) {
  const spans = [];
  for (let i = 0; i < kSpans; ++i) spans.push(await idleShare(browser, seconds));
  return spans;
}

// The idle of a blank page in a tab of its own.
async function blankShares(browser) {
  const blank = await browser.newPage();
  await blank.goto('about:blank');
  await sleep(2000);
  const spans = await idleShares(browser, idleSeconds);
  await blank.close();
  return spans;
}

// A still screen is measured once it has come to rest: its drawing, the
// screen readers' announcement (1.5 s after the text changed) and the
// browser's own work on a focus moved to the entry take up to 3 s, and
// after seconds of animation or key presses Chromium goes on with work of
// its own (its garbage collection among it) while the page wakes for
// nothing: 3 s after the key the entry and the help read 0.9 - 1.1 % over
// the blank page, 12 s after it they read as the blank page does.
const kStillSettle = 12000;  // ms
// The designer's start screen animates from its first picture, but the
// start itself (the designer's program made and run, its first screen, the
// tones) and Chromium's work after it take some seconds: measured from
// 1.5 s after Y the start screen read 5.4 - 7.0 %, from 3 s after it
// 3.1 - 3.8 % in all processes.
const kAnimatingSettle = 6000;  // ms

// Targets: an animating screen under 5 % of a core, a still one within
// 0.3 % of the blank page measured in the same run.
const kAnimatingMost = 5, kStillOverBlankMost = 0.3;

const spansText = (spans) => `(spans ${spans.map((x) => x.toFixed(2)).join(', ')})`;

function animating(what, spans) {
  const share = median(spans), ok = share < kAnimatingMost;
  console.log(`  ${what.padEnd(40)} ${share.toFixed(2).padStart(6)} %   target under ${kAnimatingMost} %: ${ok ? 'pass' : 'FAIL'} ${spansText(spans)}`);
  return ok;
}

function still(what, spans, blank) {
  const share = median(spans), over = share - blank, ok = over <= kStillOverBlankMost;
  console.log(`  ${what.padEnd(40)} ${share.toFixed(2).padStart(6)} %   ${over >= 0 ? '+' : '−'}${Math.abs(over).toFixed(2)} over the blank page, ` +
    `target at most +${kStillOverBlankMost}: ${ok ? 'pass' : 'FAIL'} ${spansText(spans)}`);
  return ok;
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b), m = Math.floor(s.length / 2);
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
};

// ---- The first frames alone (KESTRAVO_FIRST_FRAMES) ----

// For page.evaluateOnNewDocument: when each of the page's scripts had run
// (its load event), in window.kestravoScriptsRun, and when the program's
// WebAssembly was handed to the browser to compile and when it came back,
// in window.kestravoWasmTimes (performance.now()).
function recordStartTimes() {
  const run = window.kestravoScriptsRun = {};
  document.addEventListener('load', (e) => {
    if (e.target.tagName === 'SCRIPT') run[e.target.src] = performance.now();
  }, true);
  const times = window.kestravoWasmTimes = {};
  for (const name of ['instantiateStreaming', 'instantiate', 'compileStreaming', 'compile']) {
    const own = WebAssembly[name];
    if (typeof own !== 'function') continue;
    WebAssembly[name] = function (...args) {
      if (times.asked === undefined) { times.asked = performance.now(); times.how = name; }
      const made = own.apply(this, args);
      made.then(() => { if (times.compiled === undefined) times.compiled = performance.now(); }, () => {});
      return made;
    };
  }
}

// Where a visit's time went until its first frame: the moments (ms from
// navigation) of the page's own timeline.
function timelineOf(page) {
  return page.evaluate(() => {
    const nav = performance.getEntriesByType('navigation')[0];
    const at = { 'document': nav.responseEnd, 'DOMContentLoaded': nav.domContentLoadedEventStart };
    const plain = (name) => new URL(name).pathname.slice(1).replace(/\.[0-9a-f]{10}(\.[a-z0-9]+)$/, '$1');
    for (const e of performance.getEntriesByType('resource')) {
      if (e.startTime > window.kestravoFirstFrame) continue;
      const file = plain(e.name);
      at[file + ' asked'] = e.startTime;
      at[file + ' came'] = e.responseEnd;
    }
    for (const [src, t] of Object.entries(window.kestravoScriptsRun || {}))
      if (t <= window.kestravoFirstFrame) at[plain(src) + ' run'] = t;
    const w = window.kestravoWasmTimes || {};
    if (w.asked !== undefined) at['wasm to compile (' + w.how + ')'] = w.asked;
    if (w.compiled !== undefined) at['wasm compiled'] = w.compiled;
    at['first frame'] = window.kestravoFirstFrame;
    return at;
  });
}

async function firstFrameOf(page, open) {
  await open();
  await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 30000 });
  return timelineOf(page);
}

const firefoxPath = () => process.env.KESTRAVO_FIREFOX || '/usr/bin/firefox-esr';

async function launchNamed(which, work) {
  if (which === 'Chromium') return launch(work);
  const puppeteer = require('../../web/node_modules/puppeteer-core');
  return puppeteer.launch({ browser: 'firefox', executablePath: firefoxPath(), headless: true, userDataDir: work + '/profile' });
}

// One visit of a fresh profile to the build in dir, and, with reloads,
// that many reloads after it: their timelines.
async function freshVisit(which, dir, reloads) {
  const work = workDirectory();
  const browser = await launchNamed(which, work);
  const server = await serve(dir);
  try {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(recordStartTimes);
    const url = `http://127.0.0.1:${server.address().port}/`;
    const fresh = await firstFrameOf(page, () => page.goto(url));
    const again = [];
    for (let i = 0; i < reloads; ++i) again.push(await firstFrameOf(page, () => page.reload()));
    return { fresh, again };
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

// Each moment of the timelines as its median and range, in the order of
// the median; the first frame last.
function tellTimelines(what, timelines) {
  const frames = timelines.map((t) => t['first frame']);
  console.log(`  ${what}: first frame median ${median(frames).toFixed(0)} ms (${Math.min(...frames).toFixed(0)} – ` +
    `${Math.max(...frames).toFixed(0)}; ${msList(frames)})`);
  const names = [...new Set(timelines.flatMap(Object.keys))].filter((n) => n !== 'first frame');
  const rows = names.map((n) => ({ n, xs: timelines.map((t) => t[n]).filter((x) => x !== undefined) }))
    .sort((a, b) => median(a.xs) - median(b.xs));
  for (const { n, xs } of rows)
    console.log(`      ${n.padEnd(36)} ${median(xs).toFixed(0).padStart(5)} ms (${Math.min(...xs).toFixed(0)} – ${Math.max(...xs).toFixed(0)})`);
}

async function firstFramesOnly(visits, dirs) {
  const load = os.loadavg();
  const browsers = ['Chromium', ...(fs.existsSync(firefoxPath()) ? ['Firefox ESR'] : [])];
  const results = new Map();
  for (const which of browsers) for (const dir of dirs) results.set(which + '\t' + dir, { fresh: [], again: [] });
  for (let i = 0; i < visits; ++i) {
    for (const which of browsers) {
      for (const dir of dirs) {
        // The reloads once, after the last fresh visit.
        const v = await freshVisit(which, dir, i === visits - 1 ? 5 : 0);
        const r = results.get(which + '\t' + dir);
        r.fresh.push(v.fresh);
        r.again.push(...v.again);
      }
    }
  }
  for (const which of browsers) {
    for (const dir of dirs) {
      const r = results.get(which + '\t' + dir);
      console.log(`${which}, ${dir}:`);
      tellTimelines(`fresh profile, ${visits} visits`, r.fresh);
      tellTimelines('reloads, 5', r.again);
    }
  }
  console.log(`load average ${load.map((l) => l.toFixed(2)).join(' ')} at the start, ${os.loadavg().map((l) => l.toFixed(2)).join(' ')} at the end`);
}

async function main() {
  const work = workDirectory();
  const server = await serve(webDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch(work);
  try {
    // A blank page first and last, for comparison.
    const load = os.loadavg();
    const blankStart = await blankShares(browser);

    // A profile that has seen nothing, and its return visits: a browser of its own.
    const freshWork = workDirectory();
    const fresh = await launch(freshWork);
    const chromiumVisits = await visitsOf(fresh);
    await fresh.close();
    fs.rmSync(freshWork, { recursive: true, force: true });

    const page = await browser.newPage();
    await page.setViewport({ width: 1400, height: 1040 });
    // Every canvas copy and every key, with its time.
    await page.evaluateOnNewDocument(recordCanvasCopies);
    await page.evaluateOnNewDocument(() => {
      window.keyTimes = [];
      window.addEventListener('keydown', (e) => window.keyTimes.push(e.timeStamp), true);
    });
    const firstFrames = [];
    await page.goto(url);
    await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 20000 });
    for (let i = 0; i < 5; ++i) {
      await page.reload();
      await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 20000 });
      firstFrames.push(await page.evaluate(() => window.kestravoFirstFrame));
    }
    await sleep(3000);
    const splashIdle = await idleShares(browser, idleSeconds);
    await page.keyboard.press('y');
    await sleep(kAnimatingSettle);
    const designerIdle = await idleShares(browser, idleSeconds);
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await sleep(kStillSettle);
    const entryIdle = await idleShares(browser, idleSeconds);
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await sleep(1000);

    // Key to changed canvas: Down and Up in the size menu at random gaps.
    const latencies = [];
    for (let i = 0; i < 30; ++i) {
      await sleep(150 + Math.random() * 150);
      const marks = await page.evaluate(() => ({ updates: window.kestravoCanvasCopies.length, keys: window.keyTimes.length }));
      await page.keyboard.press(i % 2 ? 'ArrowUp' : 'ArrowDown');
      await sleep(100);
      const result = await page.evaluate((m) => {
        const key = window.keyTimes[m.keys];
        const after = window.kestravoCanvasCopies.slice(m.updates).find((t) => t >= key);
        return after === undefined ? null : after - key;
      }, marks);
      if (result !== null) latencies.push(result);
    }

    // The still help screen and the drawing.
    await page.keyboard.press('F1');
    await sleep(kStillSettle);
    const helpIdle = await idleShares(browser, idleSeconds);
    await page.keyboard.press('Escape');
    await sleep(500);
    await page.keyboard.press('F10');
    await sleep(kStillSettle);
    const drawingIdle = await idleShares(browser, idleSeconds);
    await page.keyboard.press('Escape');
    await sleep(1000);
    // The animating start screen in a hidden tab: another in front.
    const front = await browser.newPage();
    await front.goto('about:blank');
    await sleep(1000);
    const hiddenIdle = await idleShares(browser, idleSeconds);
    await front.close();
    const wasm = fs.readdirSync(webDir).find((f) => /^kestravo\.[0-9a-f]+\.wasm$/.test(f));
    const gz = fs.statSync(`${webDir}/${wasm}.gz`).size;
    tellVisits('Chromium', chromiumVisits);
    console.log(`Chromium reloads: first frame median ${median(firstFrames).toFixed(0)} ms (${msList(firstFrames)})`);
    const firefox = await firefoxVisits();
    if (firefox) {
      tellVisits('Firefox ESR', firefox);
      console.log(`Firefox ESR reloads: first frame median ${median(firefox.reloads).toFixed(0)} ms (${msList(firefox.reloads)})`);
    }
    if (latencies.length)
      console.log(`key to changed canvas: median ${median(latencies).toFixed(1)} ms, ` +
        `maximum ${Math.max(...latencies).toFixed(1)} ms (${latencies.length} presses)`);
    else console.log('key to changed canvas: no change seen after the presses');
    const blankEnd = await blankShares(browser);
    const blankIdle = median([...blankStart, ...blankEnd]);
    console.log(`idle, all of Chromium's processes, % of one core, medians of three spans of ${idleSeconds} s; blank page ${blankIdle.toFixed(2)}, the median ` +
      `of ${blankStart.map((x) => x.toFixed(2)).join(', ')} before the page and ${blankEnd.map((x) => x.toFixed(2)).join(', ')} after; load average ${load.map((l) => l.toFixed(2)).join(' ')} ` +
      `at the start, ${os.loadavg().map((l) => l.toFixed(2)).join(' ')} at the end`);
    const verdicts = [
      animating('splash (emblem and "?" animating)', splashIdle),
      animating('start screen (RF sketch animating)', designerIdle),
      still('inductance entry', entryIdle, blankIdle),
      still('help', helpIdle, blankIdle),
      still('drawing', drawingIdle, blankIdle),
      still('start screen in a hidden tab', hiddenIdle, blankIdle),
    ];
    const failed = verdicts.filter((ok) => !ok).length;
    console.log(failed ? `idle: ${failed} of ${verdicts.length} figures miss their targets` : 'idle: every figure meets its target');
    if (failed) process.exitCode = 1;
    console.log(`WebAssembly: ${fs.statSync(`${webDir}/${wasm}`).size} bytes, ${gz} gzipped`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

const firstFrames = Number(process.env.KESTRAVO_FIRST_FRAMES || 0);
(firstFrames > 0 ? firstFramesOnly(firstFrames, process.argv.slice(2).filter((a) => !/^\d+$/.test(a))) : main())
  .catch((e) => { console.error(e); process.exit(1); });

// Serving the built page on 127.0.0.1 and opening it in Debian's Chromium,
// headless, through puppeteer-core: shared by the page test and the
// measuring script.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const http = require('http');
const puppeteer = require(path.resolve(__dirname, '../../web/node_modules/puppeteer-core'));

const pageServer = require(path.resolve(__dirname, '../../web/serve.cjs'));

function findChromium() {
  if (process.env.KESTRAVO_CHROMIUM) return process.env.KESTRAVO_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    const candidate = path.join(dir, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  return '/usr/bin/chromium';
}

// The page served as scripts/web serves it (gzip, cache headers, the strict
// Content-Security-Policy); options.policy replaces the policy.
function serve(root, options = {}) {
  return pageServer.serve(root, 0, '127.0.0.1', options);
}

// A window is left as a person's browser runs it: rendered and throttled
// by the browser's own rules.
const kHeadfulDropped = ['--enable-automation', '--disable-renderer-backgrounding', '--disable-background-timer-throttling',
  '--disable-backgrounding-occluded-windows', '--disable-ipc-flooding-protection', '--disable-hang-monitor'];

// Chromium headless (or, with options.headless false, in a window on the
// X display; options.gpu: with whatever GPU it finds) with a new empty
// profile in work/profile; more switches
// (window and screen size, say) in extraArgs.
async function launch(work, extraArgs = [], options = { headless: true }) {
  const profile = path.join(work, 'profile');
  fs.mkdirSync(profile, { recursive: true });
  const args = [...(options.headless ? ['--headless'] : []), ...(options.gpu ? [] : ['--disable-gpu']), '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--user-data-dir=' + profile, ...extraArgs];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium's sandbox refuses root
  return puppeteer.launch({ executablePath: findChromium(), headless: options.headless, args: args,
    defaultViewport: options.headless ? undefined : null, env: options.env || process.env,
    ignoreDefaultArgs: options.headless ? false : kHeadfulDropped });
}

function workDirectory() { return fs.mkdtempSync(path.join(os.tmpdir(), 'kestravo-web-')); }

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Ends a run: the browser and the server closed, the work folder removed
// (kept, and named, with KEEP_WEB_TEST set), the count of failures told and
// the process's status set by it.
async function endRun(browser, server, work, failures) {
  await browser.close();
  server.close();
  if (process.env.KEEP_WEB_TEST) console.log('kept ' + work);
  else fs.rmSync(work, { recursive: true, force: true });
  console.log(failures ? `${failures} failed` : 'all passed');
  process.exit(failures ? 1 : 0);
}

// For page.evaluateOnNewDocument: the time (performance.now()) of every copy
// to a canvas from the page's start, in window.kestravoCanvasCopies, on an
// element's context or on the offscreen canvas it hands its drawing to.
function recordCanvasCopies() {
  const copies = window.kestravoCanvasCopies = [];
  for (const kind of [window.CanvasRenderingContext2D, window.OffscreenCanvasRenderingContext2D]) {
    if (!kind) continue;
    const put = kind.prototype.putImageData;
    kind.prototype.putImageData = function (...args) { copies.push(performance.now()); return put.apply(this, args); };
  }
}

// For page.evaluate once the first frame is up: how many times the page
// fetched each of the program's files (kestravo.HASH.js and
// kestravo.HASH.wasm) until then, by its own resource timing: once each,
// a preload of the page's head being the very request page.js or the
// program's script then makes; one that does not match that request is a
// second download beside it.
function programFetches() {
  const counts = { 'kestravo.js': 0, 'kestravo.wasm': 0 };
  for (const e of performance.getEntriesByType('resource')) {
    const name = new URL(e.name).pathname.slice(1).replace(/\.[0-9a-f]{10}(\.[a-z]+)$/, '$1');
    if (name in counts && e.startTime <= window.kestravoFirstFrame) counts[name] += 1;
  }
  return counts;
}

module.exports = { serve, launch, workDirectory, sleep, endRun, recordCanvasCopies, programFetches };

// The page as an app, in headless Chromium: installable by the browser's
// own criteria (its manifest parsed without errors, icons of 192 and 512
// pixels and a maskable one, a service worker controlling the page, as the
// DevTools protocol reports them), started again with the server gone (an
// offline reload reaches the designer and prints a PDF), and a new build
// taking over: said ready on the visit that finds it, in charge after the
// reload asked for, or at the next visit.
//
//   node app_test.cjs WEB_DIR
'use strict';

const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { serve, launch, workDirectory, sleep, endRun } = require('./chromium_page.cjs');

const [webDir] = process.argv.slice(2);
if (!webDir) {
  console.error('usage: node app_test.cjs WEB_DIR');
  process.exit(2);
}

let failures = 0;
function check(ok, what, detail) {
  if (ok) console.log('ok ' + what);
  else { console.log(`FAIL ${what}: ${detail}`); failures += 1; }
}

const version = fs.readFileSync(path.join(webDir, 'version.txt'), 'utf8').trim();

// A server whose connections can all be cut, as a network that goes away.
async function cuttableServer(root) {
  const server = await serve(root);
  const sockets = new Set();
  server.on('connection', (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  server.cut = () => new Promise((resolve) => {
    server.close(resolve);
    for (const s of sockets) s.destroy();
  });
  return server;
}

async function firstFrame(page) {
  await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 20000 });
}

// The version of the worker controlling the page ('' for none).
function controllingVersion(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const worker = navigator.serviceWorker.controller;
    if (!worker) { resolve(''); return; }
    const channel = new MessageChannel();
    channel.port1.onmessage = (e) => resolve(String(e.data));
    worker.postMessage('version', [channel.port2]);
  }));
}

async function waitForControl(page, wanted) {
  for (let i = 0; i < 100; ++i) {
    if (await controllingVersion(page).catch(() => '') === wanted) return true;
    await sleep(100);
  }
  return false;
}

// Chromium's install criteria and the manifest as it parsed it.
async function checkInstallable(page) {
  const cdp = await page.createCDPSession();
  const manifest = await cdp.send('Page.getAppManifest');
  check(manifest.errors.length === 0 && /manifest\.webmanifest$/.test(manifest.url), 'the manifest parses without errors',
    JSON.stringify(manifest.errors));
  const parsed = JSON.parse(manifest.data || '{}');
  const icons = (parsed.icons || []).map((i) => `${i.sizes} ${i.purpose}`).sort().join(', ');
  check(parsed.name === 'Kestravo' && parsed.short_name === 'Kestravo' && parsed.display === 'standalone' &&
        icons === '192x192 any, 512x512 any, 512x512 maskable',
  'the manifest names Kestravo, standalone, with icons of 192 and 512 and a maskable one', JSON.stringify(parsed));
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0, 'Chromium finds the page installable', JSON.stringify(installabilityErrors));
  // Each icon is a PNG of its size.
  for (const icon of parsed.icons || []) {
    const size = await page.evaluate((src) => new Promise((resolve) => {
      const image = new Image();
      image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
      image.onerror = () => resolve('none');
      image.src = src;
    }), icon.src);
    check(size === icon.sizes, `the icon ${icon.src} is ${icon.sizes}`, size);
  }
  await cdp.detach();
}

// With the server gone the page loads from its worker, the designer starts
// and F9's data sheet is made with the cached PDF library and font.
async function checkOffline(page, server, downloads) {
  await server.cut();
  await page.reload();
  await firstFrame(page);
  check(await page.evaluate(() => /CONTINUE Y\/N/.test(window.kestravoScreenText || '')), 'offline the page reloads to the splash',
    await page.evaluate(() => (window.kestravoScreenText || '').slice(0, 200)));
  await page.keyboard.press('y');
  await page.waitForFunction(() => window.kestravoScreen === 'size menu', { timeout: 5000 }).catch(() => {});
  for (let i = 0; i < 13; ++i) await page.keyboard.press('ArrowDown');
  await sleep(200);
  await page.keyboard.press('F9');
  const sheet = path.join(downloads, 'kestravo-print-001.pdf');
  for (let i = 0; i < 100 && !fs.existsSync(sheet); ++i) await sleep(100);
  await sleep(200);
  const text = fs.existsSync(sheet) ? execFileSync('pdftotext', ['-layout', sheet, '-'], { encoding: 'utf8' }) : '';
  check(/T50 - 1/.test(text) && /INDUCTANCE/.test(text), 'offline the designer prints the data sheet of T50-1 as a PDF',
    text ? text.slice(0, 300) : 'no PDF downloaded');
}

// A copy of the page whose worker says another version (a new build: its
// cache is another).
function rebuild(site, newVersion) {
  const file = path.join(site, 'service_worker.js');
  const text = fs.readFileSync(file, 'utf8')
    .replace(/^const kVersion = '[^']*';/m, `const kVersion = '${newVersion}';`)
    .replace(/^const kCache = '[^']*';/m, `const kCache = 'kestravo-${newVersion}';`);
  fs.writeFileSync(file, text);
  fs.rmSync(file + '.gz', { force: true });
}

const updateText = (page) => page.evaluate(() => {
  const box = document.getElementById('update');
  return box.hidden ? '' : box.textContent;
});

async function checkNewVersion(browser, work) {
  const site = path.join(work, 'site');
  fs.cpSync(webDir, site, { recursive: true });
  const server = await cuttableServer(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const page = await browser.newPage();
  await page.goto(url);
  await firstFrame(page);
  check(await waitForControl(page, version), `the first visit comes under the worker of ${version}`, await controllingVersion(page));

  // The visit that finds the new build says it is ready; its reload takes it.
  rebuild(site, '9.9.9');
  await page.reload();
  await firstFrame(page);
  await page.waitForFunction(() => !document.getElementById('update').hidden, { timeout: 15000 }).catch(() => {});
  const said = await updateText(page);
  check(said === 'Kestravo 9.9.9 is ready — reload', 'a new version is said to be ready', said || 'nothing said');
  check(await controllingVersion(page) === version, 'the old version still serves the page until asked', await controllingVersion(page));
  const reloaded = page.waitForNavigation({ timeout: 15000 }).then(() => true, () => false);
  await page.click('#update button');
  check(await reloaded && await waitForControl(page, '9.9.9'), 'its reload puts the new version in charge', await controllingVersion(page));
  await firstFrame(page);
  check(await updateText(page) === '', 'the new version says nothing more', await updateText(page));

  // Found and left waiting, it takes over at the next visit.
  rebuild(site, '9.9.10');
  await page.goto(url);
  await page.waitForFunction(() => !document.getElementById('update').hidden, { timeout: 15000 }).catch(() => {});
  check(/9\.9\.10 is ready/.test(await updateText(page)), 'a second new version is said to be ready', await updateText(page));
  await page.goto(url);
  check(await waitForControl(page, '9.9.10'), 'left waiting, it takes over at the next visit', await controllingVersion(page));

  // Requests of the page's that keep coming as the new version is told to
  // take over (as the browser's own fetch of the manifest's icon can come
  // while the old worker stops, starting it again): it still takes over.
  rebuild(site, '9.9.11');
  await page.goto(url);
  await page.waitForFunction(() => !document.getElementById('update').hidden, { timeout: 15000 }).catch(() => {});
  check(/9\.9\.11 is ready/.test(await updateText(page)), 'a third new version is said to be ready', await updateText(page));
  const asking = await page.evaluateOnNewDocument(() => {
    const post = ServiceWorker.prototype.postMessage;
    ServiceWorker.prototype.postMessage = function (message, ...rest) {
      if (message === 'take over') {
        const start = performance.now();
        const ask = () => {
          if (performance.now() - start > 400) return;
          fetch('favicon.svg', { cache: 'no-store' }).catch(() => {});
          setTimeout(ask, 2);
        };
        ask();
      }
      return post.call(this, message, ...rest);
    };
  });
  await page.goto(url);
  check(await waitForControl(page, '9.9.11'), 'with requests coming as the old worker stops, it takes over at the next visit',
    await controllingVersion(page));
  await page.removeScriptToEvaluateOnNewDocument(asking.identifier);
  await page.close();
  await server.cut();
}

async function main() {
  const work = workDirectory();
  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads);
  const server = await cuttableServer(webDir);
  const browser = await launch(work);
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => check(false, 'no page error', e.message));
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.setViewport({ width: 1000, height: 800 });
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await firstFrame(page);
    check(await waitForControl(page, version), 'the first visit comes under the service worker, which serves ' + version,
      await controllingVersion(page));
    await checkInstallable(page);
    await checkOffline(page, server, downloads);
    await page.close();
    await checkNewVersion(browser, work);
  } catch (e) {
    console.error(e);
    failures += 1;
  }
  await endRun(browser, { close() {} }, work, failures);
}

main().catch((e) => { console.error(e); process.exit(1); });

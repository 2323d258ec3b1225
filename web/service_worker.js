// The page's service worker: from the first visit it keeps every file of
// the page (the page, the program's JavaScript and WebAssembly, the PDF
// library and its font, the icons) in a cache of this build and serves
// them from there, so the page starts, designs and prints without a
// network. A new build's worker fills a cache of its own beside the old
// one and waits: the page says the new version is ready, and lets it take
// over when asked, or at the next visit.
'use strict';

// Filled in by scripts/web: the version, the build's cache, the page's files.
const kVersion = '';
const kCache = 'kestravo';
const kFiles = [];

// A name with its contents' hash never changes; the others are asked for
// again, past the browser's own cache.
const kHashed = /\.[0-9a-f]{10}\.[a-z0-9]+$/;

function request(file) {
  return new Request(file, { cache: kHashed.test(file) ? 'default' : 'no-cache' });
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles.map(request))));
});

// The caches of earlier builds go once this one has taken over; the page
// open now comes under it at once.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('kestravo-') && n !== kCache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page's files from the cache; anything else of the page's folder from
// the network, kept once it came (the first use); a page asked for while
// the network is away is the cached page.
async function answer(event) {
  const cache = await caches.open(kCache);
  const kept = await cache.match(event.request, { ignoreVary: true });
  if (kept) return kept;
  try {
    const response = await fetch(event.request);
    if (response.ok && response.type === 'basic') cache.put(event.request, response.clone());
    return response;
  } catch (err) {
    const page = event.request.mode === 'navigate' ? await cache.match(self.registration.scope, { ignoreVary: true }) : null;
    if (page) return page;
    throw err;
  }
}

// A waiting worker told to take over notes when it was asked in a cache of
// its own (gone with the old caches once it has taken over). It replaces
// the serving worker only once that one has stopped. Chromium stops it as
// soon as it is idle, but a request that comes while it stops (the
// browser's fetch of the manifest's icon once the page has loaded) starts
// it again, and that run is not stopped early: the new version would wait
// until the old one has been idle for half a minute (for ever with DevTools
// attached). A navigation has the browser stop it early again, so a run of
// this worker begun after the new one was asked loads its pages again
// (as does each run started while they load); the pages then come from
// the new version.
const kHandover = 'kestravo-handover';
const kStarted = Date.now();
let handoverLooked = false;  // once in a run, when it has been asked
let handoverLooking = false;  // one look at a time

async function handOverIfAsked() {
  if (handoverLooked || handoverLooking || !self.registration.waiting) return;
  handoverLooking = true;
  try {
    if (await caches.has(kHandover)) {
      handoverLooked = true;
      await loadPagesAgainIfAsked();
    }
  } finally {
    handoverLooking = false;
  }
}

async function loadPagesAgainIfAsked() {
  const cache = await caches.open(kHandover);
  const asked = await cache.match('asked');
  const askedAt = asked ? Number(await asked.text()) : NaN;
  if (!(askedAt < kStarted)) return;
  const pages = await self.clients.matchAll({ type: 'window' });
  for (const page of pages) page.navigate(page.url).catch(() => {});
}

async function askToTakeOver() {
  const cache = await caches.open(kHandover);
  await cache.put('asked', new Response(String(Date.now())));
  await self.skipWaiting();
}

self.addEventListener('fetch', (event) => {
  handOverIfAsked().catch(() => {});
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || !url.href.startsWith(self.registration.scope)) return;
  event.respondWith(answer(event));
});

// The page asks which version this worker serves, and lets a waiting one
// take over.
self.addEventListener('message', (event) => {
  if (event.data === 'version' && event.ports[0]) event.ports[0].postMessage(kVersion);
  else if (event.data === 'take over') askToTakeOver();
});

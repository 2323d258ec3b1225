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

// Chromium headless with a new empty profile in work/profile; more switches
// (window and screen size, say) in extraArgs.
async function launch(work, extraArgs = []) {
  const profile = path.join(work, 'profile');
  fs.mkdirSync(profile, { recursive: true });
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--user-data-dir=' + profile, ...extraArgs];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium's sandbox refuses root
  return puppeteer.launch({ executablePath: findChromium(), headless: true, args: args });
}

function workDirectory() { return fs.mkdtempSync(path.join(os.tmpdir(), 'kestravo-web-')); }

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

module.exports = { serve, launch, workDirectory, sleep };

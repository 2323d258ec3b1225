// A static server of the built page, as a web host would serve it: each
// file gzipped where the build left a .gz beside it and the browser takes
// gzip, the files whose names carry their contents' hash kept by the browser
// for a year, the others asked for again each time, and the page's strict
// Content-Security-Policy.
//   node web/serve.cjs FOLDER [PORT] [ADDRESS]    default 8640 on 127.0.0.1
'use strict';

const fs = require('fs');
const path = require('path');
const http = require('http');

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.ttf': 'font/ttf', '.svg': 'image/svg+xml', '.md': 'text/plain; charset=utf-8',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};
const kPolicy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";
// page.0123456789.js: a name with its contents' hash.
const kHashed = /\.[0-9a-f]{10}\.[a-z0-9]+$/;

// options.policy: the Content-Security-Policy sent (kPolicy unless given;
// '' sends none).
function createServer(root, options = {}) {
  root = path.resolve(root);
  const policy = options.policy === undefined ? kPolicy : options.policy;
  return http.createServer((request, response) => {
    let name;
    try { name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname); } catch (e) { name = ''; }
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root + path.sep) || (request.method !== 'GET' && request.method !== 'HEAD')) {
      response.writeHead(request.method === 'GET' || request.method === 'HEAD' ? 403 : 405);
      response.end();
      return;
    }
    const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '') && fs.existsSync(file + '.gz');
    fs.readFile(gzip ? file + '.gz' : file, (err, data) => {
      if (err) { response.writeHead(404, { 'Content-Type': 'text/plain' }); response.end('not found\n'); return; }
      const headers = {
        'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
        'Content-Length': data.length,
        'Cache-Control': kHashed.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
        'Vary': 'Accept-Encoding',
        'X-Content-Type-Options': 'nosniff',
      };
      if (gzip) headers['Content-Encoding'] = 'gzip';
      if (policy) headers['Content-Security-Policy'] = policy;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : data);
    });
  });
}

// Serves root on the port (0: any free one); resolves to the server.
function serve(root, port = 0, address = '127.0.0.1', options = {}) {
  const server = createServer(root, options);
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, address, () => resolve(server));
  });
}

module.exports = { serve, kPolicy };

if (require.main === module) {
  const [root, port, address] = process.argv.slice(2);
  if (!root) { console.error('usage: node serve.cjs FOLDER [PORT] [ADDRESS]'); process.exit(2); }
  serve(root, Number(port || 8640), address || '127.0.0.1').then((server) => {
    const at = server.address();
    console.log(`Serving ${path.resolve(root)} on http://${at.address}:${at.port}/ (Ctrl-C ends)`);
  }, (err) => { console.error('serve.cjs: ' + err.message); process.exit(1); });
}

// The page kept for use offline: the service worker (service_worker.js)
// registered once the page runs keeps its files. A new version's worker
// waits beside it: the toolbar says it is ready and lets it take over on
// the reload asked for, or at once on the next visit (the page then loads
// again, from the new version).
'use strict';

(function () {
  const byId = (id) => document.getElementById(id);
  let takingOver = false;

  function takeOver(worker) {
    takingOver = true;
    worker.postMessage('take over');
  }

  function versionOf(worker) {
    return new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = (e) => resolve(String(e.data));
      worker.postMessage('version', [channel.port2]);
    });
  }

  function offerNewVersion(worker) {
    versionOf(worker).then((version) => {
      const box = byId('update');
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'reload';
      button.addEventListener('click', () => takeOver(worker));
      box.replaceChildren(`Kestravo ${version} is ready — `, button);
      box.hidden = false;
    });
  }

  function watchForNewVersion(registration) {
    const waitingFor = (worker) => {
      worker.addEventListener('statechange', () => { if (worker.state === 'installed') offerNewVersion(worker); });
    };
    if (registration.installing && navigator.serviceWorker.controller) waitingFor(registration.installing);
    registration.addEventListener('updatefound', () => {
      if (navigator.serviceWorker.controller) waitingFor(registration.installing);
    });
  }

  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    const workers = navigator.serviceWorker;
    workers.addEventListener('controllerchange', () => { if (takingOver) location.reload(); });
    workers.register('service_worker.js').then((registration) => {
      window.kestravoWorker = registration;
      // A version found on an earlier visit takes over now.
      if (registration.waiting && workers.controller) takeOver(registration.waiting);
      else watchForNewVersion(registration);
    }, (err) => console.warn('kestravo: no offline copy: ' + err));
  }

  window.keepForOffline = keepForOffline;
})();

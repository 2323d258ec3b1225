// The browser half of the browser back end (browser_backend.cpp): the page's
// keyboard and mouse as a queue of events, the waits that end early on
// input, the canvas, Web Audio tones and the downloads. The page gives it
// its canvas as Module.canvas and may set Module.onProgramEnd and
// Module.onFirstPresent.
Module['kestravoDevice'] = (function () {
  const kWidth = 640, kHeight = 480;
  const events = [];
  let wake = null;          // resolves the program's wait
  let audio = null, audioCursor = 0, audioRest = 0;
  let screenDumps = 0, printJobs = 0;
  let ended = false, restart = null;

  // Keys a page would otherwise act on: function keys, Alt, the arrows and
  // paging keys, Tab, Backspace, Space. Reload, full screen and the
  // developer tools (F5, F11, F12) and Ctrl combinations stay the browser's.
  function keepsDefault(e) {
    if (e.code === 'F5' || e.code === 'F11' || e.code === 'F12') return true;
    return (e.ctrlKey || e.metaKey) && !/^F[0-9]+$/.test(e.code) && !e.getModifierState('AltGraph');
  }

  function modifiers(e) {
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
      (e.getModifierState('AltGraph') ? 8 : 0) | (e.getModifierState('NumLock') ? 16 : 0);
  }

  function push(event) {
    events.push(event);
    if (wake) { const w = wake; wake = null; w(); }
  }

  // Web Audio may only start after a gesture of the user.
  function startAudio() {
    if (audio || typeof AudioContext === 'undefined') return;
    try { audio = new AudioContext(); } catch (err) { audio = null; return; }
    audioRest = setTimeout(() => audio.suspend(), 250);
  }

  function surfacePoint(e) {
    const canvas = Module['canvas'];
    const r = canvas.getBoundingClientRect();
    const x = Math.floor((e.clientX - r.left) * kWidth / r.width);
    const y = Math.floor((e.clientY - r.top) * kHeight / r.height);
    return x + ' ' + y;
  }

  function listen() {
    const canvas = Module['canvas'];
    // The browser takes the Escape that leaves full screen; the repeats of
    // that held key come to the page and would end the program. A repeat
    // counts only when the page saw the key go down.
    let escapeSeen = false;
    window.addEventListener('keydown', (e) => {
      if (e.code === 'Escape') {
        if (e.repeat && !escapeSeen) { e.preventDefault(); return; }
        escapeSeen = true;
      }
      startAudio();
      if (ended) { e.preventDefault(); finishEnd(); return; }
      if (e.code === 'PrintScreen') { e.preventDefault(); push('P'); return; }
      if (keepsDefault(e)) return;
      e.preventDefault();
      push('K' + e.code + '\t' + e.key + '\t' + modifiers(e));
    });
    // Some desktops take Print Screen and send only its release.
    window.addEventListener('keyup', (e) => {
      if (e.code === 'Escape') escapeSeen = false;
      if (e.code === 'PrintScreen') e.preventDefault();
    });
    canvas.addEventListener('mousemove', (e) => push('M' + surfacePoint(e)));
    canvas.addEventListener('mousedown', (e) => {
      startAudio();
      e.preventDefault();
      if (ended) { finishEnd(); return; }
      push('D' + surfacePoint(e) + ' ' + e.button);
    });
    window.addEventListener('mouseup', (e) => push('U' + e.button));
    canvas.addEventListener('mouseleave', () => push('L'));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  }

  function finishEnd() {
    ended = false;
    events.length = 0;
    if (restart) { const r = restart; restart = null; r(); }
  }

  function download(blob, name) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  function numbered(prefix, n, extension) {
    return prefix + String(n).padStart(3, '0') + extension;
  }

  function pictureOf(rgbaPointer) {
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgbaPointer, kWidth * kHeight * 4);
    return new ImageData(bytes, kWidth, kHeight);
  }

  return {
    listen: listen,
    nextEvent: function () { return events.length ? events.shift() : null; },
    wait: function (ms) {
      if (events.length) return Promise.resolve();
      return new Promise((resolve) => {
        let done = false;
        const finish = () => { if (!done) { done = true; if (wake === finish) wake = null; resolve(); } };
        wake = finish;
        // Timers, not animation frames: waiting on frames would keep the
        // browser making frames while nothing changes. A short wait may be
        // stretched to 4 ms by the browser's timer nesting; the program's
        // pauses are owed and paid at the next wait, so nothing is lost.
        if (ms >= 0) setTimeout(finish, ms);
      });
    },
    // One copy to the canvas per present: the rectangle around the changed
    // boxes, each given as x, y, width, height.
    putAreas: function (rgba, areas, count) {
      if (count <= 0) return;
      let x0 = kWidth, y0 = kHeight, x1 = 0, y1 = 0;
      for (let i = 0; i < count; ++i) {
        const a = (areas >> 2) + 4 * i;
        const x = HEAP32[a], y = HEAP32[a + 1];
        x0 = Math.min(x0, x); y0 = Math.min(y0, y);
        x1 = Math.max(x1, x + HEAP32[a + 2]); y1 = Math.max(y1, y + HEAP32[a + 3]);
      }
      // A desynchronized canvas hands each copy to the compositor without a
      // trip through the page's own rendering: a third of the processor
      // time an animating screen costs Chromium.
      const ctx = Module['canvas'].getContext('2d', { alpha: false, desynchronized: true });
      ctx.putImageData(pictureOf(rgba), 0, 0, x0, y0, x1 - x0, y1 - y0);
    },
    tone: function (hertz, seconds) {
      if (!audio) return;
      const now = audio.currentTime;
      // Sound that lags far behind the program is dropped.
      if (audioCursor < now || audioCursor > now + 1) audioCursor = now;
      if (hertz > 0 && seconds > 0) {
        // A running audio context costs processor time even when silent:
        // it runs only while a tone sounds.
        if (audio.state === 'suspended') audio.resume();
        clearTimeout(audioRest);
        audioRest = setTimeout(() => audio.suspend(), (audioCursor + seconds - now) * 1000 + 250);
        const oscillator = audio.createOscillator();
        const gain = audio.createGain();
        oscillator.type = 'square';
        oscillator.frequency.value = hertz;
        gain.gain.value = 0.12;
        oscillator.connect(gain).connect(audio.destination);
        oscillator.start(audioCursor);
        oscillator.stop(audioCursor + seconds);
      }
      audioCursor += seconds;
    },
    downloadScreen: function (rgba) {
      const canvas = document.createElement('canvas');
      canvas.width = kWidth;
      canvas.height = kHeight;
      canvas.getContext('2d').putImageData(pictureOf(rgba), 0, 0);
      const name = numbered('kestravo-screen-', ++screenDumps, '.png');
      canvas.toBlob((blob) => download(blob, name), 'image/png');
    },
    // A page description (JSON, its images' pixels still in the program's
    // memory) as a downloaded PDF document.
    downloadDocument: function (jsonPointer) {
      const doc = JSON.parse(UTF8ToString(jsonPointer));
      for (const page of doc.pages)
        for (const image of page.images) image.pixels = HEAPU32.slice(image.pixels >> 2, (image.pixels >> 2) + image.count);
      const name = numbered('kestravo-print-', ++printJobs, '.pdf');
      Module['kestravoPdf'].render(doc).then(
        (bytes) => download(new Blob([bytes], { type: 'application/pdf' }), name),
        (err) => console.error('kestravo: ' + name + ' could not be made: ' + err));
    },
    programEnded: function (status) {
      ended = true;
      if (Module['onProgramEnd']) Module['onProgramEnd'](status);
    },
    waitForRestart: function () {
      return new Promise((resolve) => {
        restart = () => { if (Module['onRestart']) Module['onRestart'](); resolve(); };
        if (!ended) finishEnd();
      });
    },
    firstPresent: function () {
      if (Module['onFirstPresent']) Module['onFirstPresent']();
    },
    requestScreenDump: function () { push('P'); },
    restart: function () { if (ended) finishEnd(); },
  };
})();
if (Module['canvas']) {
  Module['kestravoDevice'].listen();
  Module['kestravoPdf'].loadFont().catch(() => {});
}

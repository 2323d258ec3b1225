// The browser half of the browser back end (browser_backend.cpp): the page's
// keyboard, mouse and touches as a queue of events, the waits that end early
// on input, the canvas, Web Audio tones and the downloads. The page gives it
// its canvas as Module.canvas and may set these callbacks:
//   onFirstPresent(), onProgramEnd(status), onProgramFailed(why), onRestart(),
//   onScreenText(text)    the cells' text, rows joined by newlines
//   onEntry(waiting)      a typed entry waits for keys, or has ended
//   onProgramShown(depth) 0 the splash, 1 the designer
//   onKeysOffered(screen, offers)  the screen waiting for keys and the keys it
//                         answers: [{ kind, code, cap, does }], kind 'p' plain,
//                         'e' extended, 's' Print Screen
//   onTitle(title)        the program's title ("Kestravo" or an outcome)
//   onNotice(text)        a print job being made, or one that failed
//   onDownloaded(name)    a file downloaded: the page says so and keeps the keys
//   onOffer(name, save)   a file that would have been a second download of
//                         one action: save() downloads it on a new gesture
//   onTouch()             a touch was seen
//   keptDesign()          the design the page keeps for the designer's start
//                         (its address's, else the last visit's), '' for none
//   onDesignShown(address) the design shown, '' for the start design
//   onDesignRefused(address) the kept design names none the designer can show
//   onScreenWords(words)  the screen in words, one item a line: "h\t<heading>",
//                         "f\t<focus>", "v\t<label>\t<value>", "t\t<text line>"
//   assetUrl(name)        where a file of the page is served (pdf libraries, font)
Module['kestravoDevice'] = (function () {
  const kWidth = 640, kHeight = 480;
  const events = [];
  let wake = null;          // resolves the program's wait
  let audio = null, audioCursor = 0, audioRest = 0;
  let ended = false, restart = null;
  let context = null;       // the canvas's 2D context
  let actions = 0;          // the user's presses so far: keys, buttons, touches
  let downloadAction = -1;  // the press the last download came from
  const held = new Set();   // the page's button numbers held on the canvas
  const counters = { screen: 0, print: 0 };

  function callback(name, ...args) {
    if (typeof Module[name] === 'function') Module[name](...args);
  }

  // Keys a page would otherwise act on: function keys, Alt, the arrows and
  // paging keys, Backspace, Space. Reload, full screen and the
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

  function pushKey(code, key, mods) {
    actions += 1;
    startAudio();
    if (ended) { finishEnd(); return; }
    push('K' + code + '\t' + key + '\t' + mods);
  }

  // Web Audio may only start after a gesture of the user.
  function startAudio() {
    if (audio || typeof AudioContext === 'undefined') return;
    try { audio = new AudioContext(); } catch (err) { audio = null; return; }
    audioRest = setTimeout(() => audio.suspend(), 250);
  }

  // The program pixel [x, y] under a pointer event.
  function programPoint(e) {
    const r = Module['canvas'].getBoundingClientRect();
    return [Math.floor((e.clientX - r.left) * kWidth / r.width), Math.floor((e.clientY - r.top) * kHeight / r.height)];
  }

  function surfacePoint(e) {
    const [x, y] = programPoint(e);
    return x + ' ' + y;
  }

  // Every button held on the canvas comes up: the pointer was released or
  // lost where the page cannot see it.
  function releaseAll() {
    for (const button of held) push('U' + button);
    held.clear();
  }

  function release(button) {
    if (!held.delete(button)) return;
    push('U' + button);
  }

  // A key typed on a phone's keyboard often comes without its name; its
  // character comes to the entry element instead.
  function unnamed(e) {
    return e.isComposing || e.key === 'Unidentified' || e.key === 'Process' || e.keyCode === 229;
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
      if (unnamed(e)) return;
      // The page's own buttons take Enter and Space when they have the focus.
      if (e.target && e.target.tagName === 'BUTTON' && (e.key === 'Enter' || e.key === ' ')) return;
      // Tab moves through the page (the canvas, the toolbar, the strip): the
      // programs do nothing with it, and a keyboard must be able to leave.
      if (e.code === 'Tab') return;
      startAudio();
      if (ended) { e.preventDefault(); actions += 1; finishEnd(); return; }
      if (e.code === 'PrintScreen') { e.preventDefault(); actions += 1; push('P'); return; }
      if (keepsDefault(e)) return;
      e.preventDefault();
      pushKey(e.code, e.key, modifiers(e));
    });
    // Some desktops take Print Screen and send only its release.
    window.addEventListener('keyup', (e) => {
      if (e.code === 'Escape') escapeSeen = false;
      if (e.code === 'PrintScreen') e.preventDefault();
    });
    canvas.addEventListener('pointermove', (e) => { if (e.pointerType === 'mouse' || held.size) push('M' + surfacePoint(e)); });
    canvas.addEventListener('pointerdown', (e) => {
      actions += 1;
      startAudio();
      e.preventDefault();
      if (e.pointerType === 'touch') callback('onTouch');
      if (ended) { finishEnd(); return; }
      if (e.button !== 0 && e.button !== 2) return;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* the pointer is gone already */ }
      held.add(e.button);
      push('D' + surfacePoint(e) + ' ' + e.button);
    });
    // Anywhere on the page: the button may come up outside the canvas.
    // A finger lifted leaves no pointer behind on the screen.
    window.addEventListener('pointerup', (e) => {
      release(e.button);
      if (e.pointerType !== 'mouse') push('L');
    });
    window.addEventListener('pointercancel', releaseAll);
    canvas.addEventListener('lostpointercapture', releaseAll);
    window.addEventListener('blur', releaseAll);
    document.addEventListener('visibilitychange', () => {
      if (document.hidden) releaseAll();
      else if (wake) { const w = wake; wake = null; w(); }
    });
    canvas.addEventListener('pointerleave', (e) => { if (e.pointerType === 'mouse') push('L'); });
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  }

  function finishEnd() {
    ended = false;
    events.length = 0;
    if (restart) { const r = restart; restart = null; r(); }
  }

  // The next number of a kind of download: on from the last one this
  // browser made, in any tab, kept in its local storage.
  function nextNumber(kind) {
    let n = counters[kind] + 1;
    try {
      const stored = parseInt(localStorage.getItem('kestravo-' + kind + '-number'), 10);
      if (stored >= n) n = stored + 1;
      localStorage.setItem('kestravo-' + kind + '-number', String(n));
    } catch (err) { /* storage refused: numbered within this page */ }
    counters[kind] = n;
    return n;
  }

  function save(blob, name) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
    // The page puts the keys back where they go, and watches for a
    // browser's panel that takes them.
    if (typeof Module['onDownloaded'] === 'function') Module['onDownloaded'](name);
    else Module['canvas'].focus({ preventScroll: true });
  }

  // One download per press of the user: a browser asks before a second one
  // without a gesture between, so the second is offered on the page.
  function download(blob, name, action, reserved) {
    if (downloadAction === action && !reserved) {
      // The press's own download has gone already (a screen picture is
      // saved at once), so a click on the offer cannot take its gesture.
      callback('onOffer', name, () => { actions += 1; downloadAction = actions; save(blob, name); });
      return;
    }
    downloadAction = action;
    save(blob, name);
  }

  function numbered(prefix, n, extension) {
    return prefix + String(n).padStart(3, '0') + extension;
  }

  // The canvas drawn through an offscreen canvas of its own: its pictures
  // go to the compositor without a frame of the page each (style, layout,
  // paint and commit of the page, made about three times a picture), which
  // was a good part of what an animating screen cost. Synchronized, not
  // desynchronized: with software compositing a desynchronized context may
  // never show its first copies until something else repaints. The element
  // still gives its picture (toDataURL) and takes the page's styles.
  function canvasContext() {
    const canvas = Module['canvas'];
    const target = typeof canvas.transferControlToOffscreen === 'function' ? canvas.transferControlToOffscreen() : canvas;
    return target.getContext('2d', { alpha: false });
  }

  // A canvas's picture as a PNG file, encoded at once: toBlob encodes in
  // the page's idle time between frames, and a page whose canvas draws
  // apart from it makes no frames, so the picture would wait a second.
  function pngBlob(canvas) {
    const text = atob(canvas.toDataURL('image/png').split(',')[1]);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return new Blob([bytes], { type: 'image/png' });
  }

  function pictureOf(rgbaPointer) {
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgbaPointer, kWidth * kHeight * 4);
    return new ImageData(bytes, kWidth, kHeight);
  }

  return {
    listen: listen,
    programPoint: programPoint,
    nextEvent: function () { return events.length ? events.shift() : null; },
    // Resolves on the next event or after ms milliseconds; never on a timer
    // when ms is below 0 or infinite, nor while the tab is hidden (there it
    // waits for input or the tab's return).
    wait: function (ms) {
      if (events.length) return Promise.resolve();
      return new Promise((resolve) => {
        let done = false, timer = 0;
        const finish = () => {
          if (done) return;
          done = true;
          if (wake === finish) wake = null;
          clearTimeout(timer);
          resolve();
        };
        wake = finish;
        // Timers, not animation frames: waiting on frames would keep the
        // browser making frames while nothing changes. A short wait may be
        // stretched to 4 ms by the browser's timer nesting; the program's
        // pauses are owed and paid at the next wait, so nothing is lost.
        // The browser drops a timer's fraction of a millisecond: rounded
        // down, each frame's wait would end a hair early and need a second
        // timer of 1 ms, a second wake-up for the same picture.
        if (ms >= 0 && Number.isFinite(ms) && !document.hidden) timer = setTimeout(finish, Math.ceil(ms));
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
      if (!context) context = canvasContext();
      context.putImageData(pictureOf(rgba), 0, 0, x0, y0, x1 - x0, y1 - y0);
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
    setTitle: function (title) {
      document.title = title;
      callback('onTitle', title);
    },
    downloadScreen: function (rgba) {
      const canvas = document.createElement('canvas');
      canvas.width = kWidth;
      canvas.height = kHeight;
      canvas.getContext('2d').putImageData(pictureOf(rgba), 0, 0);
      const name = numbered('kestravo-screen-', nextNumber('screen'), '.png');
      // The picture is the press's download; a document it also prints is offered.
      const action = actions;
      download(pngBlob(canvas), name, action, true);
    },
    // A page description (JSON, its images' pixels still in the program's
    // memory) as a downloaded PDF document.
    downloadDocument: function (jsonPointer) {
      const doc = JSON.parse(UTF8ToString(jsonPointer));
      for (const page of doc.pages)
        for (const image of page.images) image.pixels = HEAPU32.slice(image.pixels >> 2, (image.pixels >> 2) + image.count);
      const name = numbered('kestravo-print-', nextNumber('print'), '.pdf');
      const action = actions;
      callback('onNotice', 'Making ' + name + ' …');
      Module['kestravoPdf'].render(doc).then(
        (bytes) => download(new Blob([bytes], { type: 'application/pdf' }), name, action),
        (err) => {
          console.error('kestravo: ' + name + ' could not be made: ' + err);
          callback('onNotice', name + ' could not be made: ' + (err && err.message ? err.message : err));
        });
    },
    programEnded: function (status, realEnd, why) {
      ended = true;
      releaseAll();
      if (realEnd) callback('onProgramEnd', status);
      else callback('onProgramFailed', why);
    },
    waitForRestart: function () {
      return new Promise((resolve) => {
        restart = () => { callback('onRestart'); resolve(); };
        if (!ended) finishEnd();
      });
    },
    firstPresent: function () { callback('onFirstPresent'); },
    keptDesign: function () { return typeof Module['keptDesign'] === 'function' ? String(Module['keptDesign']()) : ''; },
    keepDesign: function (address) { callback('onDesignShown', address); },
    refuseKeptDesign: function (address) { callback('onDesignRefused', address); },
    describeScreen: function (words) { callback('onScreenWords', words); },
    screenText: function (text) { callback('onScreenText', text); },
    entry: function (waiting) { callback('onEntry', waiting); },
    programShown: function (depth) { callback('onProgramShown', depth); },
    reducedMotion: function () {
      return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches;
    },
    offerKeys: function (screen, lines) {
      const offers = lines.split('\n').filter(Boolean).map((line) => {
        const [key, cap, does] = line.split('\t');
        const [kind, code] = key.split(' ');
        return { kind: kind, code: Number(code), cap: cap, does: does };
      });
      callback('onKeysOffered', screen, offers);
    },
    // A key from the page's own keys: code and key as a keydown gives them.
    sendKey: function (code, key, mods) { pushKey(code, key, mods || 0); },
    // A key the program offered (offerKeys), sent as the program's own key.
    sendOffered: function (offer) {
      actions += 1;
      startAudio();
      if (ended) { finishEnd(); return; }
      push(offer.kind === 's' ? 'P' : 'O' + offer.kind + ' ' + offer.code);
    },
    requestScreenDump: function () { actions += 1; push('P'); },
    // A touch the page took for a gesture of its own (zoom): what it held
    // comes up, and no pointer stays drawn.
    cancelPress: function () { releaseAll(); push('L'); },
    restart: function () { actions += 1; if (ended) finishEnd(); },
    hasEnded: function () { return ended; },
  };
})();
if (Module['canvas']) Module['kestravoDevice'].listen();

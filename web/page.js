// The page around the program: the program started and started again, the
// key strip for touch screens with the keys the screen offers, the splash's
// question answered by a tap, the entry the phone's keyboard types into,
// the keys' focus, the toolbar and its notices, and a plain word when the
// program cannot start. Beside it: the canvas's view (canvas_view.js), the
// screen in words (screen_words.js), the design kept (kept_design.js) and
// the copy kept for use offline (offline.js).
'use strict';

(function () {
  // Each file's served name; scripts/web gives the built page names with
  // their contents' hashes.
  const kAssets = {};
  const assetUrl = (name) => kAssets[name] || name;
  const byId = (id) => document.getElementById(id);

  // ---- A plain word when the program cannot run ----

  function say(text, command) {
    const box = byId('message');
    box.textContent = text;
    if (command) {
      const code = document.createElement('code');
      code.textContent = command;
      box.appendChild(code);
    }
    box.hidden = false;
    byId('frame').hidden = true;
    window.kestravoMessage = box.textContent;
  }

  // Why kestravo.js or kestravo.wasm did not come: the server's answer.
  function whyNotLoaded(name) {
    return fetch(assetUrl(name), { method: 'HEAD', cache: 'no-store' }).then(
      (r) => (r.ok ? null : `${assetUrl(name)} could not be loaded (HTTP ${r.status} ${r.statusText}).`),
      () => `${assetUrl(name)} could not be loaded (the server did not answer).`);
  }

  function canStart() {
    if (location.protocol === 'file:') {
      say('Kestravo cannot run from a file opened in the browser: the folder must be served over HTTP. ' +
          'In Kestravo\'s source folder run scripts/web, or serve this folder, for example with',
          'python3 -m http.server --bind 127.0.0.1 --directory ' + decodeURIComponent(location.pathname.replace(/\/[^/]*$/, '')) +
          ' 8640\nand open http://127.0.0.1:8640/');
      return false;
    }
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      say('Kestravo needs WebAssembly, which this browser does not offer or has turned off. ' +
          'Please use a current browser, or allow WebAssembly for this page.');
      return false;
    }
    return true;
  }

  // ---- The canvas fitted to the space left (canvas_view.js) ----

  let canvasView = null;
  const fitScreen = () => { if (canvasView) canvasView.fit(); };

  // In portrait on a phone the canvas is narrow: the space under it says
  // that on its side the phone shows more, and how to zoom.
  function showTurnHint(place) {
    const hint = byId('turn-hint');
    const portrait = typeof matchMedia === 'function' && matchMedia('(orientation: portrait)').matches;
    const room = place.areaHeight - place.bottom;
    hint.hidden = !(stripWanted && portrait && room >= 40);
  }

  // ---- The key strip ----

  // The strip holds the keys the screen waiting answers, as the program
  // offers them from its own key tables: each key's cap and, where the
  // screen says so, what it does there.
  const kCapTitles = { '↑': 'Up', '↓': 'Down', '←': 'Left', '→': 'Right', 'PgUp': 'Page Up', 'PgDn': 'Page Down', '⌫': 'Backspace' };
  // Caps shown shorter than the program names them, to fit a keypad's cell.
  const kShortCaps = { 'Backspace': '⌫' };
  // A held key repeats as the keyboard's does: after half a second, ten times a second.
  const kRepeatDelay = 500, kRepeatEvery = 100;

  // The program's screen: which program runs (0 the splash), whether a
  // typed entry waits, its text, and the screen waiting for keys with the
  // keys it offers.
  const screen = { program: 0, entry: false, text: '', name: '', offers: [] };
  let device = null, stripWanted = false, shownKeys = '';

  // A button that repeats its press while held, as a keyboard's key does.
  function holdingButton(label, press) {
    const button = document.createElement('button');
    button.type = 'button';
    let repeat = 0;
    const stop = () => { clearTimeout(repeat); repeat = 0; button.classList.remove('held'); };
    button.stopRepeat = stop;
    button.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      e.preventDefault();  // the entry keeps the focus, and with it the phone's keyboard
      try { button.setPointerCapture(e.pointerId); } catch (err) { /* gone already */ }
      stop();
      button.classList.add('held');
      press();
      // A key of a strip that has changed under the finger repeats no more.
      const again = (ms) => { repeat = setTimeout(() => { if (button.isConnected) { press(); again(kRepeatEvery); } }, ms); };
      again(kRepeatDelay);
    });
    for (const end of ['pointerup', 'pointercancel', 'lostpointercapture']) button.addEventListener(end, stop);
    button.addEventListener('mousedown', (e) => e.preventDefault());
    // Enter or Space on the focused button: the keyboard's click.
    button.addEventListener('click', (e) => { if (e.detail === 0) press(); });
    button.setAttribute('aria-label', label);
    return button;
  }

  function keyButton(offer) {
    const shown = kShortCaps[offer.cap] || offer.cap, title = kCapTitles[shown];
    const label = [title ? `${shown} (${title})` : shown, offer.does].filter(Boolean).join(', ');
    const button = holdingButton(label, () => device && device.sendOffered(offer));
    button.dataset.cap = offer.cap;
    const cap = document.createElement('span');
    cap.className = 'cap';
    cap.textContent = shown;
    button.appendChild(cap);
    if (offer.does) {
      const does = document.createElement('span');
      does.className = 'does';
      does.textContent = offer.does;
      button.appendChild(does);
    }
    return button;
  }

  // The phone's own keyboard for a number entry, brought up by a tap (a
  // keyboard comes up only for a focus the user's gesture gave).
  function phoneKeyboardButton() {
    const button = document.createElement('button');
    button.type = 'button';
    button.dataset.cap = 'keyboard';
    button.className = 'page-key';
    button.textContent = '⌨';
    button.setAttribute('aria-label', 'The phone\'s keyboard');
    button.stopRepeat = () => {};
    button.addEventListener('click', () => {
      const entry = byId('entry');
      entry.blur();
      entry.focus({ preventScroll: true });
    });
    return button;
  }

  function showStrip() {
    const strip = byId('keys');
    if (!stripWanted) { if (!strip.hidden) { strip.hidden = true; fitScreen(); } return; }
    const caps = screen.offers.map((o) => o.cap);
    const shown = [screen.name, screen.entry, ...caps].join('\t');
    if (shown !== shownKeys) {
      shownKeys = shown;
      for (const old of strip.children) old.stopRepeat();
      const buttons = screen.offers.map(keyButton);
      if (screen.entry) buttons.push(phoneKeyboardButton());
      strip.replaceChildren(...buttons);
    }
    if (strip.hidden) { strip.hidden = false; fitScreen(); }
    window.kestravoKeys = caps;
  }

  function wantStrip() {
    if (stripWanted) return;
    stripWanted = true;
    byId('entry').readOnly = false;
    showStrip();
  }

  // The offered key with the given cap, sent as the program's own.
  function sendCap(cap) {
    const offer = screen.offers.find((o) => o.cap === cap);
    if (offer && device) device.sendOffered(offer);
  }

  // ---- The splash's question answered by a tap ----

  // The splash asks "CONTINUE Y/N ?" in a box and waits for the Y or N key:
  // a press in the box as printed (its frame and the blank cell around it)
  // answers as that key would, N on the N or right of the "/", Y elsewhere.
  // The box is found in the screen's text, so no other screen has it.
  const kQuestion = 'CONTINUE Y/N';

  // 'Y', 'N' or null for a press at program pixel (x, y).
  function answerAt(x, y) {
    if (screen.name !== 'splash' || screen.entry) return null;
    const rows = screen.text.replace(/\n$/, '').split('\n');
    const row = rows.findIndex((r) => r.includes(kQuestion));
    if (row < 0) return null;
    const line = rows[row], start = line.indexOf(kQuestion);
    const left = line.lastIndexOf('║', start), right = line.indexOf('║', start);
    if (left < 0 || right < 0) return null;
    const column = Math.floor(x * line.length / 640), cellRow = Math.floor(y * rows.length / 480);
    if (Math.abs(cellRow - row) > 1 || column < left - 1 || column > right + 1) return null;
    return column > line.indexOf('/', start) ? 'N' : 'Y';
  }

  // Ahead of the canvas's own listener: a press that answers is the key
  // alone, and the program never sees it as a mouse press.
  function answerByPress(e) {
    if (!device || e.target !== byId('screen') || e.button !== 0 || device.hasEnded()) return;
    const answer = answerAt(...device.programPoint(e));
    if (!answer) return;
    e.stopPropagation();
    e.preventDefault();
    if (e.pointerType === 'touch') wantStrip();
    sendCap(answer);
  }

  // ---- The entry the phone's keyboard types into ----

  // Only a touch screen's keyboard types into it; a real keyboard's keys
  // come to the program as keydowns. Without a touch screen the entry is
  // read-only: it has the focus, and its name is read out, but no caret,
  // whose blinking kept the page making frames.
  function startEntry() {
    const entry = byId('entry');
    entry.readOnly = !stripWanted;
    entry.value = '';
    // Named by the prompt it answers ("INDUCTANCE nH").
    const prompt = screen.name.replace(/[=?]\s*$/, '').trim();
    entry.setAttribute('aria-label', prompt ? 'The number for ' + prompt : 'The number the screen asks for');
    entry.hidden = false;
    entry.focus({ preventScroll: true });
  }

  function endEntry() {
    const entry = byId('entry');
    if (entry.hidden) return;
    const focused = document.activeElement === entry;
    entry.hidden = true;
    entry.value = '';
    if (focused || document.activeElement === document.body) byId('screen').focus({ preventScroll: true });
  }

  function listenToEntry() {
    const entry = byId('entry');
    // What the phone's keyboard typed, each character as its key; a key
    // with a name (a real keyboard's) has already gone to the program.
    entry.addEventListener('input', (e) => {
      if (e.inputType === 'deleteContentBackward') device.sendKey('Backspace', 'Backspace', 0);
      else if (e.inputType === 'insertLineBreak') device.sendKey('Enter', 'Enter', 0);
      else for (const c of entry.value) device.sendKey('', c, 0);
      entry.value = '';
    });
  }

  // ---- The screen for screen readers (screen_words.js) ----

  let screenWords = null;
  // The design in the address and in storage (kept_design.js).
  let keptDesign = null;

  function showScreenText(text) {
    screen.text = text;
    if (canvasView) canvasView.screenChanged();
    window.kestravoScreenText = text;
    showStrip();
    screenWords.showText(text);
  }

  // ---- The keys' focus, back after a download, a dialog or a tab switch ----

  // Where the program's keys go: the entry while one waits (a phone's
  // keyboard types into it), else the canvas.
  function keysHome() {
    const entry = byId('entry');
    return screen.entry && !entry.hidden ? entry : byId('screen');
  }

  function focusKeysHome() { keysHome().focus({ preventScroll: true }); }

  // Back on the page (a download's panel or a dialog closed, the tab shown
  // again), the keys are the program's at once: the focus goes where they
  // go, unless the user has one of the page's controls focused.
  function takeBackFocus() {
    const active = document.activeElement;
    if (!active || active === document.body || active === byId('screen') || active === byId('entry')) focusKeysHome();
  }

  // A browser's downloads panel may take the keys as a download starts
  // (Firefox's does, until Esc or a click on the page): the page says so
  // while it has them.
  const kPanelSeconds = 3;
  let downloadedAt = -Infinity, keysAway = false;

  function downloaded(name) {
    notice('Downloaded ' + name, kNoticeSeconds);
    downloadedAt = performance.now();
    if (document.hasFocus()) focusKeysHome();
  }

  function keysTakenAway() {
    if (document.hidden || performance.now() - downloadedAt > kPanelSeconds * 1000) return;
    keysAway = true;
    notice('The browser\'s downloads panel has the keys: Esc, or a click on the page, gives them back', 0);
    window.kestravoKeysAway = true;
  }

  function keysBack() {
    if (keysAway) notice('', 0);
    keysAway = false;
    window.kestravoKeysAway = false;
    takeBackFocus();
  }

  function watchFocus() {
    window.addEventListener('blur', keysTakenAway);
    window.addEventListener('focus', keysBack);
    window.addEventListener('pageshow', keysBack);
    // A click on the page around its controls leaves the keys where they go.
    document.addEventListener('pointerup', () => { if (document.activeElement === document.body) focusKeysHome(); });
    document.addEventListener('visibilitychange', () => { if (!document.hidden && document.hasFocus()) keysBack(); });
  }

  // ---- Notices of the toolbar ----

  let noticeTimer = 0;
  const kNoticeSeconds = 4;

  function notice(text, seconds) {
    const box = byId('notice');
    box.textContent = text;
    clearTimeout(noticeTimer);
    if (seconds > 0) noticeTimer = setTimeout(() => { box.textContent = ''; }, seconds * 1000);
  }

  // A file the same press would have downloaded a second time, offered.
  let offerTimer = 0;
  const kOfferSeconds = 120;

  function offer(name, save) {
    const box = byId('offer');
    clearTimeout(offerTimer);
    box.textContent = '';
    const button = document.createElement('button');
    button.type = 'button';
    button.id = 'offered';
    button.textContent = 'Download ' + name;
    button.addEventListener('click', () => { save(); box.textContent = ''; });
    box.appendChild(button);
    offerTimer = setTimeout(() => { box.textContent = ''; }, kOfferSeconds * 1000);
  }

  // ---- Starting ----

  function loadProgram() {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = assetUrl('kestravo.js');
      script.onload = resolve;
      script.onerror = () => whyNotLoaded('kestravo.js').then((why) => reject(new Error(why || assetUrl('kestravo.js') + ' could not be loaded.')));
      document.head.appendChild(script);
    });
  }

  function start() {
    const canvas = byId('screen'), ended = byId('ended');
    screenWords = window.createScreenWords();
    keptDesign = window.createKeptDesign({ notice: (text, seconds) => notice(text, seconds || kNoticeSeconds) });
    canvasView = window.createCanvasView({ area: byId('screen-area'), frame: byId('frame'), canvas: canvas,
      onGesture: () => { if (device) device.cancelPress(); }, onFit: showTurnHint });
    fitScreen();
    window.addEventListener('resize', fitScreen);
    document.addEventListener('fullscreenchange', fitScreen);
    if (typeof ResizeObserver === 'function') new ResizeObserver(fitScreen).observe(byId('screen-area'));
    // A touch screen without a mouse beside it; a device with no pointer at
    // all has its keyboard.
    if (typeof matchMedia === 'function' && matchMedia('(any-pointer: coarse)').matches &&
        !matchMedia('(any-pointer: fine)').matches) wantStrip();
    window.addEventListener('touchstart', wantStrip, { passive: true, once: true });
    // A held key of the strip lets go wherever its press ends.
    const stopRepeats = () => { for (const b of byId('keys').children) b.stopRepeat(); };
    for (const end of ['pointerup', 'pointercancel', 'blur']) window.addEventListener(end, stopRepeats);
    document.addEventListener('visibilitychange', stopRepeats);
    if (!canStart()) return;

    const showEnd = (text) => {
      canvas.style.filter = 'brightness(45%)';
      byId('ended-text').textContent = text;
      ended.classList.add('shown');
      screen.name = 'ended';
      screen.offers = [];
      showStrip();
      screenWords.clear();
      screenWords.screenWaiting('', []);
      endEntry();
    };
    loadProgram().then(() => createKestravo({
      canvas: canvas,
      assetUrl: assetUrl,
      locateFile: (name) => assetUrl(name),
      onFirstPresent: () => {
        window.kestravoFirstFrame = performance.now();
        window.keepForOffline();
      },
      onProgramEnd: () => {
        showEnd('Kestravo has ended — press a key to start again');
        window.kestravoEnded = true;
      },
      onProgramFailed: (why) => {
        showEnd('Kestravo stopped on an error (' + why + ') — press a key to start again');
        window.kestravoFailed = why;
      },
      onRestart: () => {
        canvas.style.filter = '';
        ended.classList.remove('shown');
        byId('ended-text').textContent = '';
        window.kestravoEnded = false;
      },
      onAbort: (what) => say('Kestravo stopped: ' + what),
      onScreenText: showScreenText,
      onEntry: (waiting) => {
        screen.entry = waiting;
        if (waiting) startEntry(); else endEntry();
        showStrip();
      },
      onProgramShown: (depth) => {
        screen.program = depth;
        if (depth === 0) screenWords.clear();
        showStrip();
      },
      onScreenWords: (words) => screenWords.showWords(words),
      onKeysOffered: (name, offers) => {
        if (name !== screen.name && canvasView) canvasView.screenChanged();
        screen.name = name;
        screen.offers = offers;
        window.kestravoScreen = name;
        showStrip();
        screenWords.screenWaiting(name, offers);
      },
      onTitle: (title) => { if (title !== 'Kestravo') notice(title, kNoticeSeconds); },
      onNotice: (text) => notice(text, kNoticeSeconds),
      onDownloaded: downloaded,
      onOffer: offer,
      onTouch: wantStrip,
      keptDesign: keptDesign.kept,
      onDesignShown: keptDesign.keep,
      onDesignRefused: (address) => notice(`The link's design "${address}" is not one Kestravo can show: the start design instead`,
        3 * kNoticeSeconds),
    })).then((module) => {
      device = module.kestravoDevice;
      listenToEntry();
      byId('frame').addEventListener('pointerdown', answerByPress, true);
      // A click while an entry waits for keys: the pointer's user needs the strip's Enter and Esc.
      canvas.addEventListener('pointerdown', () => { if (screen.entry) wantStrip(); });
      ended.addEventListener('pointerdown', () => device.restart());
      // A keyboard's Enter or Space on the button (a pointer's press already started it).
      byId('start-again').addEventListener('click', (e) => { if (e.detail === 0) device.restart(); focusKeysHome(); });
      // After a toolbar button the keys are the program's again: Enter
      // must not press the button a second time.
      const backToCanvas = focusKeysHome;
      byId('print-screen').addEventListener('click', () => { device.requestScreenDump(); backToCanvas(); });
      byId('copy-link').addEventListener('click', () => { keptDesign.copyLink(); backToCanvas(); });
      watchFocus();
      // An address typed or opened in this tab: its design, from the splash.
      // The workbench's addresses (#workbench…) are the workbench's own
      // (workbench.js), and leaving it for the design shown needs no start.
      window.addEventListener('hashchange', (e) => {
        const workbench = /^#workbench(\?|$)/, to = new URL(e.newURL).hash;
        let design = to.slice(1);
        try { design = decodeURIComponent(design); } catch (err) { /* as typed */ }
        if (workbench.test(to) || (workbench.test(new URL(e.oldURL).hash) && (!design || design === window.kestravoDesign))) return;
        location.reload();
      });
      byId('full-screen').addEventListener('click', () => {
        if (document.fullscreenElement) document.exitFullscreen();
        else document.documentElement.requestFullscreen();
        backToCanvas();
      });
      canvas.focus({ preventScroll: true });
    }).catch((err) => {
      const message = String(err && err.message ? err.message : err);
      if (message.includes(assetUrl('kestravo.js'))) { say(message); return; }
      whyNotLoaded('kestravo.wasm').then((why) => say(why || 'Kestravo could not start: ' + message));
    });
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
  else start();
})();

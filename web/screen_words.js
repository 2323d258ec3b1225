// The page's screen-reader view: beside the canvas, out of sight, the
// screen in words as the program describes it (the design's choices and
// figures as a labelled list, the menu running and its highlighted item,
// a text screen's text in full), the screen waiting and the keys it
// takes; and short announcements of what changed. Where the program gives
// no words (the splash), the screen's own text stands in.
'use strict';

// createScreenWords(): page.js tells it the screen waiting for keys
// (screenWaiting), the program's words (showWords), the screen's text
// (showText) and the program's end (clear).
window.createScreenWords = function createScreenWords() {
  const byId = (id) => document.getElementById(id);
  // Quick steps are announced once they pause, and at most this often
  // while they go on (a held key).
  const kQuietMs = 400, kMostEveryMs = 1500;

  const state = { screen: '', offers: [], words: null, text: '' };
  let told = { screen: null, focus: '', turns: '' };
  let quietTimer = 0, firstUntold = 0;

  // The words the program sent: h heading, f focus, v label and value, t text.
  function parse(lines) {
    const words = { heading: '', focus: '', figures: [], text: [] };
    for (const line of lines.split('\n')) {
      const [kind, first, second] = line.split('\t');
      if (kind === 'h') words.heading = first;
      else if (kind === 'f') words.focus = first;
      else if (kind === 'v') words.figures.push([first, second]);
      else if (kind === 't') words.text.push(first);
    }
    return words;
  }

  const figureOf = (label) => ((state.words && state.words.figures.find(([l]) => l === label)) || [])[1] || '';

  // A number entry's prompt without its "=" or "?"; the others by name.
  function screenTitle() {
    const name = state.screen.replace(/[=?]\s*$/, '').trim();
    const keys = state.offers.filter((o) => o.does).map((o) => `${o.cap} ${o.does}`);
    if (state.words && state.words.focus) return state.words.focus;
    return keys.length ? `${name}: ${keys.join(', ')}` : name;
  }

  function keysLine() {
    if (!state.offers.length) return '';
    return 'Keys: ' + state.offers.map((o) => (o.does ? `${o.cap} ${o.does}` : o.cap)).join(', ');
  }

  // The screen's own text, its rows trimmed, the frames' lines left out.
  function textRows(text) {
    return text.split('\n').map((r) => r.replace(/[\u2500-\u257f]/g, ' ').replace(/\s+/g, ' ').trim()).filter(Boolean);
  }

  function paragraphs(lines) {
    return lines.map((line) => {
      const p = document.createElement('p');
      p.textContent = line;
      return p;
    });
  }

  function render() {
    const w = state.words;
    byId('words-heading').textContent = w ? 'Design ' + w.heading : 'Kestravo';
    byId('words-screen').textContent = state.screen ? 'On the screen: ' + screenTitle() : '';
    byId('words-keys').textContent = keysLine();
    const figures = byId('words-figures');
    figures.replaceChildren(...(w ? w.figures : []).map(([label, value]) => {
      const li = document.createElement('li');
      li.textContent = `${label}: ${value}`;
      return li;
    }));
    figures.hidden = !w;
    byId('words-text').replaceChildren(...paragraphs(w ? w.text : textRows(state.text)));
    window.kestravoWords = { heading: w ? w.heading : '', focus: w ? w.focus : '', screen: screenTitle() };
  }

  // What changed since the last announcement: the screen (by its title),
  // else the highlighted item, and the turns when they did.
  function announce() {
    quietTimer = 0;
    firstUntold = 0;
    const parts = [];
    const title = screenTitle(), focus = state.words ? state.words.focus : '', turns = figureOf('Turns, 360° winding');
    // The page's first screen is read with the page.
    if (told.screen === null) parts.length = 0;
    else if (state.screen !== told.screen) parts.push(title);
    else if (focus && focus !== told.focus) parts.push(focus);
    if (turns && turns !== told.turns && told.turns) parts.push('turns ' + turns);
    told = { screen: state.screen, focus: focus, turns: turns };
    if (parts.length && parts[0]) byId('announce').textContent = parts.join('. ');
  }

  function changed() {
    render();
    const now = performance.now();
    if (!firstUntold) firstUntold = now;
    clearTimeout(quietTimer);
    quietTimer = setTimeout(announce, Math.max(0, Math.min(kQuietMs, firstUntold + kMostEveryMs - now)));
  }

  return {
    screenWaiting(name, offers) { state.screen = name; state.offers = offers; changed(); },
    showWords(lines) { state.words = parse(lines); changed(); },
    showText(text) { state.text = text; if (!state.words) changed(); },
    // The designer has ended: its words go with it.
    clear() { state.words = null; changed(); },
  };
};

// The workbench: a second view of the page, in HTML beside the designer's
// canvas, that asks kestravo-calc's own WebAssembly module (kestravo-calc.js)
// the questions after the first one: a search of the catalogue for an
// inductance, a ferrite choke search, and one design's every figure. Its
// inputs live in the address (#workbench?mode=find&inductance=4.7&unit=uH…),
// so a search can be bookmarked, sent, and is restored on back and forward.
// From a found design it copies the figures, opens the design in the
// designer (#PART/GAUGE/NH), and downloads the table as the command line's
// CSV and the design's data sheet and drawing as PDF.
'use strict';

(function () {
  // Each file's served name; scripts/web gives the built page names with
  // their contents' hashes.
  const kAssets = {};
  const assetUrl = (name) => kAssets[name] || name;
  const byId = (id) => document.getElementById(id);

  // Typing settles for this long before the calculator is asked.
  const kTypingPause = 150;
  // Rows of a long result drawn at first (the table's box shows about
  // twenty; a hundred took 15 ms more to lay out), and added at a time.
  const kFirstRows = 30, kMoreRows = 100;

  // ---- The calculator ----

  let calcLoading = null, calc = null;

  function loadCalc() {
    if (!calcLoading) {
      calcLoading = new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = assetUrl('kestravo-calc.js');
        script.onload = resolve;
        script.onerror = () => reject(new Error(assetUrl('kestravo-calc.js') + ' could not be loaded'));
        document.head.appendChild(script);
      }).then(() => createKestravoCalc({ locateFile: (name) => assetUrl(name), assetUrl: assetUrl }))
        .then((module) => { calc = module; return module; });
      calcLoading.catch(() => { calcLoading = null; });
    }
    return calcLoading;
  }

  // What the command line would write for these arguments: {status, out, err}.
  function runCalc(args, input) {
    return JSON.parse(calc.ccall('kestravo_calc_run', 'string', ['string', 'string'], [JSON.stringify(args), input || '']));
  }

  // The command line as one would type it, each argument quoted where a shell needs it.
  function commandLine(args) {
    return ['kestravo-calc', ...args].map((a) => (/^[A-Za-z0-9_.,:=+\-/µ°]+$/.test(a) ? a : `'${a.replace(/'/g, "'\\''")}'`)).join(' ');
  }

  // ---- The forms ----

  const kGauges = [];
  for (let g = 10; g <= 40; g += 2) kGauges.push([String(g), String(g)]);
  const kUnits = [['nH', 'nH'], ['uH', 'µH'], ['mH', 'mH']];
  const kDrives = [['', 'none'], ['vrms', 'volts RMS'], ['irms', 'amps RMS']];

  // Each mode's fields: key (also its name in the address), label, kind
  // (text, select, check, choice), and where it applies (shownWhen).
  const kModes = [
    {
      id: 'find', tab: 'Find', title: 'Find designs for an inductance',
      fields: [
        { key: 'inductance', label: 'Inductance', kind: 'text', decimal: true, hint: 'e.g. 4.7', unit: 'unit' },
        { key: 'unit', label: 'Inductance unit', kind: 'select', options: kUnits, value: 'uH', beside: true },
        { key: 'freq', label: 'Working frequency (MHz)', kind: 'text', decimal: true, hint: 'optional: Q and reactance' },
        { key: 'wire', label: 'Wire gauge (AWG)', kind: 'select', options: [['', 'any'], ...kGauges] },
        { key: 'maxOd', label: 'Largest O.D. (in)', kind: 'text', decimal: true, hint: 'optional' },
        { key: 'material', label: 'Material', kind: 'select', options: [['iron', 'iron powder'], ['ferrite', 'ferrite'], ['all', 'all']] },
        { key: 'drive', label: 'Drive', kind: 'select', options: kDrives },
        { key: 'level', label: 'Drive level (RMS)', kind: 'text', decimal: true, shownWhen: (v) => v.drive },
        { key: 'rise', label: 'Largest temperature rise (°C)', kind: 'text', decimal: true, hint: 'optional, 40 unless given' },
      ],
    },
    {
      id: 'choke', tab: 'Choke', title: 'Find ferrite chokes for an impedance',
      fields: [
        { key: 'ohms', label: 'Impedance |Z| (Ω)', kind: 'text', decimal: true, hint: 'e.g. 1000' },
        { key: 'freq', label: 'Frequency or range (MHz)', kind: 'text', hint: 'e.g. 7 or 3.5-30' },
        { key: 'wire', label: 'Wire gauge (AWG)', kind: 'select', options: [['', 'any'], ...kGauges] },
        { key: 'maxOd', label: 'Largest O.D. (in)', kind: 'text', decimal: true, hint: 'optional' },
      ],
    },
    {
      id: 'check', tab: 'Check', title: 'Check one design',
      fields: [
        { key: 'part', label: 'Part', kind: 'text', hint: 'e.g. T50-2, FT37-43' },
        { key: 'wire', label: 'Wire gauge (AWG)', kind: 'select', options: kGauges, value: '24' },
        { key: 'power', label: 'Power list (mixes 2 and 8)', kind: 'check' },
        { key: 'by', label: 'Wound for', kind: 'choice', options: [['inductance', 'an inductance'], ['turns', 'a number of turns']], value: 'inductance' },
        { key: 'inductance', label: 'Inductance', kind: 'text', decimal: true, hint: 'e.g. 1', shownWhen: (v) => v.by !== 'turns' },
        { key: 'unit', label: 'Inductance unit', kind: 'select', options: kUnits, value: 'uH', beside: true, shownWhen: (v) => v.by !== 'turns' },
        { key: 'turns', label: 'Turns', kind: 'text', decimal: true, shownWhen: (v) => v.by === 'turns' },
        { key: 'freq', label: 'Working frequency (MHz)', kind: 'text', decimal: true, hint: 'optional: the estimates' },
        { key: 'drive', label: 'Drive', kind: 'select', options: kDrives },
        { key: 'level', label: 'Drive level (RMS)', kind: 'text', decimal: true, shownWhen: (v) => v.drive },
        { key: 'rise', label: 'Largest temperature rise (°C)', kind: 'text', decimal: true, hint: 'optional, 40 unless given' },
        { key: 'od', label: 'Custom core O.D. (in)', kind: 'text', decimal: true, custom: true },
        { key: 'id', label: 'Custom core I.D. (in)', kind: 'text', decimal: true, custom: true },
        { key: 'height', label: 'Custom core height (in)', kind: 'text', decimal: true, custom: true },
        { key: 'mu', label: 'Custom permeability µ', kind: 'text', decimal: true, custom: true },
      ],
    },
  ];
  const modeById = (id) => kModes.find((m) => m.id === id);

  // The arguments of a mode's query, or {missing: what to type first}.
  function queryOf(mode, v) {
    const args = [];
    const option = (name, value) => { if (value !== '') args.push(name, value); };
    const drive = () => { if (v.drive) args.push('--' + v.drive, v.level); };
    if (mode === 'find') {
      if (v.inductance === '') return { missing: 'Type the inductance to search the catalogue for.' };
      args.push('--find', v.inductance + v.unit);
      option('--freq', v.freq);
      drive();
      option('--max-rise', v.rise);
      option('--wire', v.wire);
      option('--max-od', v.maxOd);
      if (v.material !== 'iron') args.push('--material', v.material);
    } else if (mode === 'choke') {
      if (v.ohms === '') return { missing: 'Type the impedance the choke must reach.' };
      if (v.freq === '') return { missing: 'Type the frequency, or a range such as 3.5-30, where it must reach it.' };
      args.push('--find-choke', v.ohms, '--freq', v.freq);
      option('--wire', v.wire);
      option('--max-od', v.maxOd);
    } else {
      if (v.part === '') return { missing: 'Type the part, as on the core\'s label: T50-2, FT37-43.' };
      const turns = v.by === 'turns';
      if (turns ? v.turns === '' : v.inductance === '') return { missing: turns ? 'Type the turns.' : 'Type the inductance.' };
      args.push(v.part, v.wire);
      if (turns) args.push('--turns', v.turns);
      else args.push(v.inductance + v.unit);
      if (v.power) args.push('--power');
      for (const key of ['od', 'id', 'height', 'mu']) option('--' + key, v[key]);
      option('--freq', v.freq);
      drive();
      option('--max-rise', v.rise);
    }
    return { args: args };
  }

  // ---- The view ----

  const state = {
    mode: 'find',
    values: {},             // mode id → {key: value}
    sort: null,             // {column, descending} of the shown table, null: the calculator's order
    shownAddress: '',       // the address the view last showed or wrote
    designerAddress: '',    // the designer's address when the workbench was opened
    result: null,           // the table or the design shown
    timer: 0,
    // The history's entry is being edited: typing replaces its address
    // until a change is finished (a field left, a choice made), and the
    // next change starts a new entry.
    editing: false,
  };
  const timings = [];       // each query's times, for the measuring script
  let root = null;

  function el(tag, attributes, ...children) {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(attributes || {})) {
      if (v === false || v === null || v === undefined) continue;
      if (k === 'text') e.textContent = v;
      else if (k === 'className') e.className = v;
      else e.setAttribute(k, v === true ? '' : v);
    }
    for (const c of children) if (c) e.append(c);
    return e;
  }

  const fieldId = (mode, key) => `wb-${mode}-${key}`;

  function fieldControl(mode, f) {
    const id = fieldId(mode.id, f.key);
    if (f.kind === 'select') {
      const select = el('select', { id: id, name: f.key });
      for (const [value, text] of f.options) select.append(el('option', { value: value, text: text }));
      select.value = f.value || f.options[0][0];
      return select;
    }
    if (f.kind === 'check') return el('input', { id: id, name: f.key, type: 'checkbox' });
    if (f.kind === 'choice') {
      const group = el('div', { id: id, className: 'wb-choice', role: 'radiogroup', 'aria-labelledby': id + '-label' });
      for (const [value, text] of f.options) {
        const radio = el('input', { type: 'radio', name: `${mode.id}-${f.key}`, value: value, id: `${id}-${value}` });
        radio.checked = value === f.value;
        group.append(el('label', { for: radio.id }, radio, ' ' + text));
      }
      return group;
    }
    return el('input', {
      id: id, name: f.key, type: 'text', autocomplete: 'off', spellcheck: 'false', autocapitalize: 'off',
      inputmode: f.decimal ? 'decimal' : 'text', enterkeyhint: 'done', placeholder: f.hint || '',
    });
  }

  function buildForm(mode) {
    const form = el('form', { id: `wb-form-${mode.id}`, className: 'wb-form', novalidate: true, 'aria-label': mode.title });
    form.addEventListener('submit', (e) => { e.preventDefault(); runNow(); });
    let custom = null;
    for (const f of mode.fields) {
      const control = fieldControl(mode, f);
      let row;
      if (f.kind === 'check') {
        row = el('div', { className: 'wb-field wb-check' }, control, el('label', { for: control.id, text: f.label }));
      } else if (f.kind === 'choice') {
        row = el('div', { className: 'wb-field' }, el('span', { id: control.id + '-label', className: 'wb-label', text: f.label }), control);
      } else {
        row = el('div', { className: 'wb-field' + (f.beside ? ' wb-beside' : '') },
          el('label', { for: control.id, className: f.beside ? 'wb-offscreen' : 'wb-label', text: f.label }), control);
      }
      row.dataset.key = f.key;
      if (f.custom) {
        if (!custom) {
          custom = el('details', { className: 'wb-custom' }, el('summary', { text: 'Custom core or permeability (CUST-2, T50-CUST)' }));
          form.append(custom);
        }
        custom.append(row);
      } else if (f.beside) {
        form.lastChild.classList.add('wb-with-unit');  // the unit beside its number
        form.lastChild.append(row);
      } else {
        form.append(row);
      }
    }
    form.append(el('button', { type: 'submit', className: 'wb-offscreen', tabindex: '-1', text: 'Ask' }));
    form.addEventListener('input', () => { readForm(); showFields(); ask(false); });
    form.addEventListener('change', () => { readForm(); showFields(); ask(true, true); });
    return form;
  }

  function build() {
    const tabs = el('div', { className: 'wb-tabs', role: 'tablist', 'aria-label': 'What to ask' });
    const panels = [];
    for (const mode of kModes) {
      const tab = el('button', { type: 'button', role: 'tab', id: `wb-tab-${mode.id}`, 'aria-controls': `wb-panel-${mode.id}`, text: mode.tab });
      tab.addEventListener('click', () => chooseMode(mode.id));
      tabs.append(tab);
      panels.push(el('div', { role: 'tabpanel', id: `wb-panel-${mode.id}`, 'aria-labelledby': `wb-tab-${mode.id}`, className: 'wb-panel' },
        buildForm(mode)));
    }
    // Arrow keys, Home and End move between the tabs, as a tab list's do.
    tabs.addEventListener('keydown', (e) => {
      const order = kModes.map((m) => m.id);
      const at = order.indexOf(state.mode);
      const next = { ArrowLeft: at - 1, ArrowRight: at + 1, Home: 0, End: order.length - 1 }[e.key];
      if (next === undefined) return;
      e.preventDefault();
      chooseMode(order[(next + order.length) % order.length]);
      byId(`wb-tab-${state.mode}`).focus();
    });
    const back = el('button', { type: 'button', id: 'wb-designer', text: '← Designer' });
    back.addEventListener('click', () => showDesigner(state.designerAddress));
    root = el('section', { id: 'workbench', 'aria-labelledby': 'wb-heading', hidden: true },
      el('header', { className: 'wb-header' },
        back,
        el('h1', { id: 'wb-heading', tabindex: '-1', text: 'Workbench' }),
        el('span', { className: 'wb-sub', text: 'kestravo-calc\'s figures, computed in the page' })),
      el('div', { className: 'wb-body' },
        el('div', { className: 'wb-ask' }, tabs, ...panels,
          el('p', { className: 'wb-command' }, el('span', { className: 'wb-offscreen', text: 'The same on the command line: ' }),
            el('code', { id: 'wb-command' }))),
        el('div', { id: 'wb-results', className: 'wb-results', 'aria-busy': 'false' },
          el('p', { id: 'wb-status', role: 'status', 'aria-live': 'polite', tabindex: '-1' }),
          el('div', { id: 'wb-messages' }),
          el('div', { id: 'wb-actions', className: 'wb-actions', hidden: true }),
          el('div', { id: 'wb-output' }))));
    // While the workbench is shown its keys are its own: none reaches the
    // designer, which listens on the window.
    for (const type of ['keydown', 'keyup']) {
      root.addEventListener(type, (e) => e.stopPropagation());
      window.addEventListener(type, (e) => { if (!root.hidden && !root.contains(e.target)) e.stopPropagation(); }, true);
    }
    document.body.append(root);
    byId('wb-output').addEventListener('click', onOutputClick);
    byId('wb-output').addEventListener('keydown', onOutputKey);
    for (const mode of kModes) state.values[mode.id] = defaults(mode);
    writeForms();
  }

  function defaults(mode) {
    const v = {};
    for (const f of mode.fields) v[f.key] = f.kind === 'check' ? false : f.value || (f.options ? f.options[0][0] : '');
    return v;
  }

  function readForm() {
    const mode = modeById(state.mode);
    const v = state.values[mode.id];
    for (const f of mode.fields) {
      const control = byId(fieldId(mode.id, f.key));
      if (f.kind === 'check') v[f.key] = control.checked;
      else if (f.kind === 'choice') v[f.key] = (control.querySelector('input:checked') || {}).value || f.value;
      else v[f.key] = control.value.trim();
    }
  }

  function writeForms() {
    for (const mode of kModes) {
      const v = state.values[mode.id];
      for (const f of mode.fields) {
        const control = byId(fieldId(mode.id, f.key));
        if (f.kind === 'check') control.checked = !!v[f.key];
        else if (f.kind === 'choice') for (const r of control.querySelectorAll('input')) r.checked = r.value === v[f.key];
        else if (control.value.trim() !== v[f.key]) control.value = v[f.key];
      }
      // A custom core's fields are shown where they hold something.
      const custom = byId(`wb-form-${mode.id}`).querySelector('details');
      if (custom && mode.fields.some((f) => f.custom && v[f.key])) custom.open = true;
    }
    showFields();
    for (const mode of kModes) {
      const tab = byId(`wb-tab-${mode.id}`), selected = mode.id === state.mode;
      tab.setAttribute('aria-selected', String(selected));
      tab.tabIndex = selected ? 0 : -1;
      byId(`wb-panel-${mode.id}`).hidden = !selected;
    }
  }

  // The fields that apply to what the others say (turns or inductance, a drive's level).
  function showFields() {
    for (const mode of kModes) {
      const v = state.values[mode.id];
      for (const f of mode.fields) {
        if (!f.shownWhen) continue;
        byId(fieldId(mode.id, f.key)).closest('.wb-field').hidden = !f.shownWhen(v);
      }
      const level = byId(fieldId(mode.id, 'level'));
      if (level) {
        const label = level.closest('.wb-field').querySelector('label');
        label.textContent = v.drive === 'vrms' ? 'Drive level (V RMS)' : 'Drive level (A RMS)';
      }
    }
  }

  function chooseMode(id) {
    if (state.mode === id) return;
    state.mode = id;
    state.sort = null;
    state.editing = false;
    writeForms();
    ask(true, true);
  }

  // ---- The address ----

  function addressOf() {
    const mode = modeById(state.mode), v = state.values[mode.id];
    const params = new URLSearchParams({ mode: mode.id });
    for (const f of mode.fields) {
      if (f.shownWhen && !f.shownWhen(v)) continue;
      const value = v[f.key], initial = defaults(mode)[f.key];
      if (value !== initial) params.set(f.key, f.kind === 'check' ? '1' : value);
    }
    if (state.sort) params.set('sort', `${state.sort.key}-${state.sort.descending ? 'down' : 'up'}`);
    return '#workbench?' + params.toString();
  }

  function readAddress(hash) {
    const params = new URLSearchParams(hash.replace(/^#workbench\??/, ''));
    const mode = modeById(params.get('mode')) || kModes[0];
    const v = defaults(mode);
    for (const f of mode.fields) {
      if (!params.has(f.key)) continue;
      const value = params.get(f.key);
      if (f.kind === 'check') v[f.key] = value === '1';
      else if (f.options) { if (f.options.some(([o]) => o === value)) v[f.key] = value; }
      else v[f.key] = value.trim();
    }
    state.mode = mode.id;
    state.values[mode.id] = v;
    const sort = /^([A-Za-z0-9]+)-(up|down)$/.exec(params.get('sort') || '');
    state.sort = sort ? { key: sort[1], descending: sort[2] === 'down' } : null;
  }

  // The inputs into the address: a new entry of the history for a new
  // change, the same entry while it is being typed.
  function writeAddress() {
    const address = addressOf();
    state.shownAddress = address;
    if (address === location.hash) return;
    if (state.editing) history.replaceState(null, '', address);
    else history.pushState(null, '', address);
    state.editing = true;
  }

  const isWorkbenchAddress = (hash) => /^#workbench(\?|$)/.test(hash);

  function route() {
    if (!isWorkbenchAddress(location.hash)) {
      state.designerAddress = location.hash;
      if (root && !root.hidden) hide();
      return;
    }
    if (!root) build();
    const wasHidden = root.hidden;
    if (location.hash !== state.shownAddress || wasHidden) {
      readAddress(location.hash);
      state.shownAddress = location.hash;
      writeForms();
      show(wasHidden);
      // The address as the workbench writes it replaces the one it came as.
      state.editing = true;
      ask(true, true);
    }
  }

  // ---- Showing and hiding ----

  function show(focus) {
    document.body.classList.add('workbench-shown');
    root.hidden = false;
    if (focus) byId('wb-heading').focus({ preventScroll: true });
  }

  function hide() {
    // A question still waiting for the typing to pause is not asked.
    clearTimeout(state.timer);
    state.timer = 0;
    document.body.classList.remove('workbench-shown');
    root.hidden = true;
    const canvas = byId('screen');
    if (canvas) canvas.focus({ preventScroll: true });
  }

  function openWorkbench() {
    if (!root) build();
    state.designerAddress = isWorkbenchAddress(location.hash) ? state.designerAddress : location.hash;
    const address = addressOf();
    history.pushState(null, '', address);
    state.shownAddress = address;
    writeForms();
    show(true);
    state.editing = true;
    ask(true, true);
  }

  // The designer, at its own address (#T50-2/22/4700 opens that design):
  // the hash's change shows it (route).
  function showDesigner(address) {
    if (address) { location.hash = address; return; }
    history.pushState(null, '', location.pathname + location.search);
    route();
  }

  // ---- Asking ----

  // Asks the calculator after the typing pauses (at once with now); commit:
  // the change is finished, the next one starts a new entry of the history.
  function ask(commit, now) {
    clearTimeout(state.timer);
    byId('wb-results').setAttribute('aria-busy', 'true');
    state.timer = setTimeout(() => { state.timer = 0; runNow(commit); }, now ? 0 : kTypingPause);
  }

  function runNow(commit) {
    clearTimeout(state.timer);
    if (root.hidden) return;
    writeAddress();
    if (commit) state.editing = false;
    const query = queryOf(state.mode, state.values[state.mode]);
    byId('wb-command').textContent = query.args ? commandLine(query.args) : '';
    if (!query.args) {
      showOutcome({ mode: state.mode, missing: query.missing });
      return;
    }
    // A change finished after its typing was answered asks nothing new
    // (the table keeps its rows shown, its open row).
    const last = state.result;
    if (last && last.mode === state.mode && last.args && JSON.stringify(last.args) === JSON.stringify(query.args) && last.answer) {
      byId('wb-results').setAttribute('aria-busy', 'false');
      return;
    }
    if (!calc) {
      say('Loading the calculator …');
      loadCalc().then(() => runNow(commit), (err) => showOutcome({ mode: state.mode, failed: String(err.message || err) }));
      return;
    }
    const started = performance.now();
    const mode = state.mode;
    const answer = runCalc(query.args);
    const computed = performance.now();
    const outcome = { mode: mode, args: query.args, answer: answer };
    try {
      if (answer.status === 0 || answer.out) {
        if (mode === 'check') outcome.design = readDesign(answer.out);
        else outcome.table = readTable(answer.out);
      }
    } catch (err) {
      outcome.failed = err.message;
    }
    showOutcome(outcome);
    const shown = performance.now();
    timings.push({ args: query.args, calc: computed - started, total: shown - started });
    if (timings.length > 50) timings.shift();
  }

  function say(text) { byId('wb-status').textContent = text; }

  function showMessages(err) {
    const box = byId('wb-messages');
    box.replaceChildren();
    const lines = (err || '').split('\n').filter(Boolean);
    if (lines.length) box.append(el('pre', { className: 'wb-message', text: lines.join('\n') }));
  }

  function showOutcome(outcome) {
    state.result = outcome;
    byId('wb-results').setAttribute('aria-busy', 'false');
    byId('wb-results').dataset.args = outcome.args ? JSON.stringify(outcome.args) : '';
    const output = byId('wb-output');
    showMessages(outcome.answer ? outcome.answer.err : '');
    if (outcome.missing || outcome.failed) {
      say(outcome.missing || outcome.failed);
      output.replaceChildren();
      showActions(null);
      return;
    }
    if (outcome.table) {
      const count = outcome.table.rows.length;
      say(count === 1 ? '1 design' : `${count} designs`);
      try {
        showTable(outcome.table, kFirstRows);
      } catch (err) {
        say(err.message);
        output.replaceChildren();
      }
      showActions(outcome);
    } else if (outcome.design) {
      say(`${outcome.design.title}: every figure`);
      showDesign(outcome.design);
      showActions(outcome);
    } else {
      const first = (outcome.answer.err.split('\n')[0] || '').replace(/^kestravo-calc: /, '');
      say(outcome.answer.status === 1 && /fits|reaches/.test(first) ? capitalised(first) : 'kestravo-calc refused it:');
      output.replaceChildren();
      showActions(null);
    }
  }

  const capitalised = (s) => s.charAt(0).toUpperCase() + s.slice(1);

  // ---- The table of a search ----

  // The headings of kestravo-calc's search tables, the field each gives,
  // and whether larger is better (the first order of a sort by it).
  const kColumns = [
    ['impedance Ω', 'impedance', true], ['reactance Ω', 'reactance', true], ['coreTurns', 'coreTurns360', false],
    ['rise °C', 'temperatureRise', false], ['at MHz', 'freq', false], ['od in', 'coreOD', false],
    ['dc Ω', 'dcResistance', false], ['turns', 'turns360', false], ['part', 'part', false], ['awg', 'awg', false],
    ['q', 'q', true],
  ];

  // The text form's table: its columns from the heading, one row a line,
  // each read into its cells when it is first shown or sorted (a search
  // of the whole catalogue has two thousand lines, most never looked at);
  // a part of the power list reads "T37-8 (power)".
  function readTable(text) {
    const lines = text.split('\n').filter(Boolean);
    const heading = lines.shift() || '';
    const columns = [];
    let at = 0;
    while (at < heading.length) {
      if (heading[at] === ' ') { at += 1; continue; }
      const known = kColumns.find(([h]) => heading.startsWith(h, at) && (heading[at + h.length] || ' ') === ' ');
      if (!known) throw new Error('kestravo-calc\'s table has a column the workbench does not know: ' + heading.slice(at));
      columns.push({ heading: known[0], key: known[1], largerFirst: known[2] });
      at += known[0].length;
    }
    return { columns: columns, rows: lines.map((line, index) => ({ index: index, line: line })) };
  }

  // A row's cells as the table shows them, and their figures (null for "-").
  function cellsOf(table, row) {
    if (!row.cells) {
      const m = /^(\S+(?: \(power\))?)\s+(.*)$/.exec(row.line);
      row.cells = m ? [m[1], ...m[2].trim().split(/\s+/)] : [row.line];
      if (row.cells.length !== table.columns.length) throw new Error('kestravo-calc\'s table has a row the workbench cannot read: ' + row.line);
      row.values = row.cells.map((c, i) => (i === 0 ? c : c === '-' ? null : Number(c)));
    }
    return row.cells;
  }

  function sortedRows(table) {
    const rows = table.rows.slice();
    const column = state.sort ? table.columns.findIndex((c) => c.key === state.sort.key) : -1;
    if (column < 0) return rows;
    for (const row of rows) cellsOf(table, row);
    const sign = state.sort.descending ? -1 : 1;
    const collator = new Intl.Collator('en', { numeric: true });
    // A figure not given stays last either way; equals keep the calculator's order.
    return rows.sort((a, b) => {
      const x = a.values[column], y = b.values[column];
      if (x === null || y === null) return (x === null) - (y === null) || a.index - b.index;
      const by = column === 0 ? collator.compare(x, y) : x - y;
      return sign * by || a.index - b.index;
    });
  }

  // The calculator's own order is by Q with a frequency, else by O.D.
  function calculatorOrder(table) {
    if (table.columns.some((c) => c.key === 'q')) return { key: 'q', descending: true };
    return { key: 'coreOD', descending: false };
  }

  const escaped = (s) => String(s).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));

  // The table in its order with its first rows (count, at least kFirstRows);
  // the others come as the table is scrolled to its end, or asked for.
  function showTable(table, count) {
    const rows = sortedRows(table);
    const order = state.sort || calculatorOrder(table);
    const heads = table.columns.map((c, i) => {
      const sorted = c.key === order.key;
      const direction = sorted ? (order.descending ? 'descending' : 'ascending') : null;
      const mark = sorted ? (order.descending ? '▼' : '▲') : '';
      return `<th scope="col"${direction ? ` aria-sort="${direction}"` : ''} data-key="${c.key}"><button type="button" class="wb-sort" data-column="${i}">` +
        `${escaped(c.heading)}<span class="wb-mark" aria-hidden="true">${mark}</span></button></th>`;
    }).join('');
    const output = byId('wb-output');
    output.innerHTML = `<div class="wb-scroll" tabindex="0" role="region" aria-labelledby="wb-caption">` +
      `<table id="wb-table" class="wb-table"><caption id="wb-caption">${escaped(captionOf(table, rows.length))}</caption>` +
      `<thead><tr>${heads}</tr></thead><tbody></tbody></table></div>`;
    state.order = rows;
    state.shownRows = 0;
    output.querySelector('.wb-scroll').addEventListener('scroll', onTableScroll, { passive: true });
    showMoreRows(Math.max(count || 0, kFirstRows));
  }

  // Adds up to count rows below those shown, and says how many are left.
  function showMoreRows(count) {
    const table = state.result.table, rows = state.order;
    const from = state.shownRows, to = Math.min(rows.length, from + count);
    let body = '';
    for (let r = from; r < to; ++r) body += rowHtml(table, rows[r]);
    byId('wb-table').tBodies[0].insertAdjacentHTML('beforeend', body);
    state.shownRows = to;
    const output = byId('wb-output');
    let more = output.querySelector('.wb-more');
    if (to >= rows.length) { if (more) more.remove(); return; }
    if (!more) {
      more = el('p', { className: 'wb-more' },
        el('button', { type: 'button', id: 'wb-more' }), ' ', el('button', { type: 'button', id: 'wb-all' }), el('span'));
      output.append(more);
    }
    more.children[0].textContent = `Show ${Math.min(kMoreRows, rows.length - to)} more`;
    more.children[1].textContent = `Show all ${rows.length}`;
    more.children[2].textContent = ` (${to} of ${rows.length} shown)`;
  }

  // Near the end of the rows shown, the next ones.
  function onTableScroll(e) {
    const box = e.currentTarget;
    if (state.order && state.shownRows < state.order.length && box.scrollTop + box.clientHeight > box.scrollHeight - 400)
      showMoreRows(kMoreRows);
  }

  function captionOf(table, count) {
    const r = state.result;
    const what = r.mode === 'choke' ? 'Ferrite chokes' : 'Designs';
    return `${what} found: ${count}, ${commandLine(r.args)}`;
  }

  function rowHtml(table, row) {
    const cells = cellsOf(table, row).map((c, i) => (i === 0
      ? `<th scope="row"><button type="button" class="wb-row" aria-expanded="false" data-row="${row.index}">${escaped(c)}</button></th>`
      : `<td>${escaped(c)}</td>`));
    return `<tr data-row="${row.index}">${cells.join('')}</tr>`;
  }

  function onOutputClick(e) {
    const button = e.target.closest('button');
    if (!button || !state.result || !state.result.table) return;
    const table = state.result.table;
    if (button.classList.contains('wb-sort')) {
      const column = table.columns[Number(button.dataset.column)];
      const current = state.sort || calculatorOrder(table);
      state.sort = current.key === column.key ? { key: column.key, descending: !current.descending }
        : { key: column.key, descending: column.largerFirst };
      showTable(table, state.shownRows);
      writeAddress();
      state.editing = false;
      const again = byId('wb-output').querySelector(`button.wb-sort[data-column="${button.dataset.column}"]`);
      if (again) again.focus();
    } else if (button.id === 'wb-more' || button.id === 'wb-all') {
      const focusRow = state.shownRows;
      showMoreRows(button.id === 'wb-all' ? table.rows.length : kMoreRows);
      const next = byId('wb-output').querySelectorAll('button.wb-row')[focusRow];
      if (next) next.focus();
    } else if (button.classList.contains('wb-row')) {
      toggleRow(button);
    } else if (button.dataset.action) {
      const row = table.rows[Number(button.closest('tr').dataset.of)];
      rowAction(button.dataset.action, designOfRow(row), button);
    }
  }

  function onOutputKey(e) {
    if (e.key !== 'Escape') return;
    const open = byId('wb-output').querySelector('button.wb-row[aria-expanded="true"]');
    if (open) { e.preventDefault(); toggleRow(open); open.focus(); }
  }

  // A row's design opened under it: what can be done with it.
  function toggleRow(button) {
    const output = byId('wb-output');
    const wasOpen = button.getAttribute('aria-expanded') === 'true';
    for (const open of output.querySelectorAll('button.wb-row[aria-expanded="true"]')) open.setAttribute('aria-expanded', 'false');
    for (const old of output.querySelectorAll('tr.wb-row-actions')) old.remove();
    if (wasOpen) return;
    const tr = button.closest('tr');
    const table = state.result.table;
    const row = table.rows[Number(tr.dataset.row)];
    const design = designOfRow(row);
    const id = 'wb-row-actions-' + row.index;
    const actions = el('tr', { className: 'wb-row-actions', id: id });
    actions.dataset.of = row.index;
    const cell = el('td', { colspan: String(table.columns.length) });
    cell.append(el('div', { className: 'wb-row-tools', role: 'group', 'aria-label': `${design.label}: what to do with it` },
      ...designButtons(design, true)));
    actions.append(cell);
    tr.after(actions);
    button.setAttribute('aria-expanded', 'true');
    button.setAttribute('aria-controls', id);
  }

  const optionOf = (args, name) => { const i = args.indexOf(name); return i < 0 ? '' : args[i + 1]; };

  // One design of a search as the command line asks it on its own.
  function designOfRow(row) {
    const r = state.result;
    const [shown, awg] = cellsOf(r.table, row);
    const power = / \(power\)$/.test(shown);
    const part = shown.replace(/ \(power\)$/, '');
    const args = [part, awg];
    if (r.mode === 'choke') {
      // A choke is its whole turns, at the frequency its least |Z| is.
      const column = (key) => row.cells[r.table.columns.findIndex((c) => c.key === key)];
      args.push('--turns', column('turns360'), '--freq', String(Number(column('freq'))));
    } else {
      // The search's inductance and estimates, for this part and gauge.
      args.push(optionOf(r.args, '--find'));
      if (power) args.push('--power');
      for (const name of ['--freq', '--vrms', '--irms', '--max-rise'])
        if (r.args.includes(name)) args.push(name, optionOf(r.args, name));
    }
    return { args: args, part: part, awg: awg, power: power, label: `${shown}, ${awg} AWG` };
  }

  // ---- One design's every figure ----

  // The text form of one design, read into its parts: the figures (name,
  // value, unit) of the design and of the estimates, the turns of each
  // gauge in one layer, the notes and reasons, and the warnings.
  function readDesign(text) {
    const design = { figures: [], windings: [], windingsTitle: '', estimates: null, notes: [], warnings: [] };
    let section = 'design';
    for (const line of text.split('\n')) {
      if (!line.trim()) continue;
      const indented = /^\s/.test(line);
      const body = line.trim();
      let m;
      if ((m = /^maxWindings \((.*)\)$/.exec(body))) { section = 'windings'; design.windingsTitle = m[1]; continue; }
      if ((m = /^estimates at (.*?) \((.*)\)$/.exec(body))) {
        section = 'estimates';
        design.estimates = { at: m[1], leftOut: m[2], figures: [], notes: [] };
        continue;
      }
      if (section === 'windings' && (m = /^(\d+) AWG\s+(\d+)(\s+\*)?$/.exec(body))) {
        design.windings.push({ awg: m[1], turns: m[2], fits: !!m[3] });
        continue;
      }
      if (!indented && section !== 'design') section = 'design';
      const into = section === 'estimates' ? design.estimates : design;
      if ((m = /^warning: (.*)$/.exec(body))) { design.warnings.push(m[1]); continue; }
      if ((m = /^note: (.*)$/.exec(body))) { into.notes.push(m[1]); continue; }
      if ((m = /^([A-Za-z][A-Za-z0-9]*)(?: {2,}|: )(\S.*?)(?: {2,}(\S.*))?$/.exec(body))) {
        into.figures.push({ name: m[1], value: m[2], unit: m[3] || '' });
        continue;
      }
      into.notes.push(body);  // a reason some figures are not given: "… : alValue"
    }
    const figure = (name) => (design.figures.find((f) => f.name === name) || {}).value || '';
    design.title = `${figure('part')}, ${figure('awg')} AWG`;
    return design;
  }

  // Plain words for kestravo-calc's names (the names stay beside them).
  const kLabels = {
    part: 'Part', material: 'Material', fairRitePart: 'Fair-Rite part number', awg: 'Wire gauge', inductance: 'Inductance',
    turns360: 'Turns, full winding', turns200: 'Turns, 200° winding', alValue: 'AL value (the designer\'s)',
    alValue200: 'AL value, 200° winding', coreAlValue: 'The core\'s own AL value', alOrigin: 'AL value from',
    alSource: 'Where the AL value comes from', alTolerance: 'AL tolerance', coreTurns360: 'Turns by the core\'s own AL',
    turnArea: 'Area inside one turn', crossSection: 'Core cross-section', pathLength: 'Magnetic path length',
    coreVolume: 'Core volume', constantsOrigin: 'Core constants from', wireLength: 'Wire length', wireDiameter: 'Wire diameter',
    dcResistance: 'DC resistance', wireWeight: 'Wire weight', coreWeight: 'Core weight', permeability: 'Permeability µ',
    tempCoeff: 'Temperature coefficient', freqRange: 'Frequency range', ironCompound: 'Iron compound', colourCode: 'Colour code',
    coreOD: 'Core O.D.', coreID: 'Core I.D.', coreHeight: 'Core height', coreInductance: 'Inductance by the core\'s own AL',
    reactance: 'Reactance', skinDepth: 'Skin depth', acResistance: 'AC resistance', coreLossResistance: 'Core-loss resistance',
    permeabilityAtFreq: 'µ at the frequency', permeabilityLoss: 'Loss part of µ (µ″)', inductanceAtFreq: 'Inductance at the frequency',
    impedance: 'Impedance |Z|', q: 'Q', fluxDensity: 'Peak flux density', fluxDensityMT: 'Peak flux density',
    saturationShare: 'Share of saturation', coreLoss: 'Core loss', copperLoss: 'Copper loss', temperatureRise: 'Temperature rise',
  };

  function figureTable(caption, figures, estimate) {
    const table = el('table', { className: 'wb-figures' + (estimate ? ' wb-estimates' : '') });
    table.append(el('caption', { text: caption }));
    table.append(el('thead', {}, el('tr', {},
      el('th', { scope: 'col', text: 'Figure' }), el('th', { scope: 'col', text: 'Value' }), el('th', { scope: 'col', text: 'Unit' }))));
    const body = el('tbody');
    for (const f of figures) {
      const name = el('th', { scope: 'row' }, kLabels[f.name] || f.name, ' ', el('code', { text: f.name }));
      if (estimate) name.append(' ', el('span', { className: 'wb-estimate-mark', text: 'estimate' }));
      const tr = el('tr', { 'data-name': f.name }, name, el('td', { className: /^-?[0-9.]+(e[-+][0-9]+)?$/.test(f.value) ? 'wb-value wb-number' : 'wb-value', text: f.value }), el('td', { className: 'wb-unit', text: f.unit }));
      body.append(tr);
    }
    table.append(body);
    return table;
  }

  function notesList(notes, className) {
    if (!notes.length) return null;
    return el('ul', { className: className }, ...notes.map((n) => el('li', { text: n })));
  }

  function showDesign(design) {
    const parts = [];
    if (design.warnings.length) {
      parts.push(el('div', { className: 'wb-warnings', role: 'group', 'aria-label': 'Warnings' },
        ...design.warnings.map((w) => el('p', { className: 'wb-warning' }, el('strong', { text: 'Warning: ' }), w))));
    }
    parts.push(figureTable(design.title, design.figures, false));
    parts.push(notesList(design.notes, 'wb-notes'));
    if (design.windings.length) {
      const table = el('table', { className: 'wb-figures wb-windings' });
      table.append(el('caption', { text: 'Turns of each gauge in one layer' }));
      table.append(el('thead', {}, el('tr', {},
        el('th', { scope: 'col', text: 'Gauge (AWG)' }), el('th', { scope: 'col', text: 'Turns in one layer' }), el('th', { scope: 'col', text: 'The turns needed fit' }))));
      const body = el('tbody');
      for (const w of design.windings)
        body.append(el('tr', { 'data-awg': w.awg }, el('th', { scope: 'row', text: w.awg }), el('td', { text: w.turns }), el('td', { text: w.fits ? 'yes' : 'no' })));
      table.append(body);
      parts.push(table);
    }
    if (design.estimates) {
      const e = design.estimates;
      const box = el('section', { className: 'wb-estimates-box', 'aria-labelledby': 'wb-estimates-heading' },
        el('h2', { id: 'wb-estimates-heading', text: `Estimates at ${e.at}` }),
        el('p', { className: 'wb-left-out', text: `Estimates, not measurements: ${e.leftOut}.` }),
        figureTable(`Estimates at ${e.at}`, e.figures, true),
        notesList(e.notes, 'wb-notes'));
      parts.push(box);
    }
    byId('wb-output').replaceChildren(el('div', { className: 'wb-design' }, ...parts.filter(Boolean)));
  }

  // ---- What can be done with a design or a table ----

  function showActions(outcome) {
    const box = byId('wb-actions');
    box.replaceChildren();
    box.hidden = !outcome;
    if (!outcome) return;
    if (outcome.table) {
      const csv = el('button', { type: 'button', id: 'wb-csv', text: 'Download the table as CSV' });
      csv.addEventListener('click', () => downloadCsv(outcome.args, csvName(outcome)));
      box.append(csv, el('span', { className: 'wb-hint', text: 'kestravo-calc --csv, in its order: it feeds --batch. Press a part for its design.' }));
    } else {
      const v = state.values.check;
      const design = { args: outcome.args, part: v.part, awg: v.wire, power: v.power, label: outcome.design.title };
      box.append(...designButtons(design, false));
    }
  }

  // The buttons for one design: its figures, the designer, copying, the
  // CSV of it alone, and its documents where it is an iron-powder part.
  function designButtons(design, fromTable) {
    const buttons = [];
    const action = (name, text) => el('button', { type: 'button', 'data-action': name, text: text });
    if (fromTable) buttons.push(action('check', 'Every figure'));
    const iron = !/^FT/i.test(design.part);
    if (iron && /^T\d+-\d+$/i.test(design.part) && !design.power) buttons.push(action('designer', 'Open in the designer'));
    buttons.push(action('copy', 'Copy the figures'));
    if (!fromTable) buttons.push(action('csv', 'Download CSV'));
    if (iron) buttons.push(action('sheet', 'Data sheet PDF'), action('drawing', 'Drawing PDF'));
    if (!fromTable) for (const b of buttons) b.addEventListener('click', () => rowAction(b.dataset.action, design, b));
    const why = !iron ? 'A ferrite part has no data sheet or drawing, and the designer has no ferrite parts.'
      : design.power || !/^T\d+-\d+$/i.test(design.part) ? 'The designer\'s address takes a catalogue part of the RF list.' : '';
    if (why) buttons.push(el('span', { className: 'wb-hint', text: why }));
    return buttons;
  }

  function rowAction(action, design, button) {
    if (action === 'check') {
      const v = defaults(modeById('check'));
      const args = design.args;
      Object.assign(v, { part: design.part, wire: design.awg, power: design.power });
      const optionValue = (name) => optionOf(args, name);
      if (args.includes('--turns')) Object.assign(v, { by: 'turns', turns: optionValue('--turns') });
      else {
        const m = /^(.*?)(nH|uH|mH)$/.exec(args[2]);
        Object.assign(v, { inductance: m ? m[1] : args[2], unit: m ? m[2] : 'nH' });
      }
      v.freq = optionValue('--freq');
      for (const drive of ['vrms', 'irms']) if (args.includes('--' + drive)) Object.assign(v, { drive: drive, level: optionValue('--' + drive) });
      v.rise = optionValue('--max-rise');
      state.values.check = v;
      state.mode = 'check';
      state.sort = null;
      writeForms();
      state.editing = false;
      runNow(true);
      // The answer, not the form above it, is what was asked for (on a
      // phone it is below the form): the focus goes to what it says.
      byId('wb-status').focus();
      return;
    }
    const answer = runCalc(design.args);
    if (answer.status !== 0) { notice(button, answer.err.trim()); return; }
    const text = answer.out;
    if (action === 'designer') {
      const inductance = (readDesign(text).figures.find((f) => f.name === 'inductance') || {}).value;
      showDesigner(`#${design.part.toUpperCase()}/${design.awg}/${inductance}`);
    } else if (action === 'copy') {
      copyText(`$ ${commandLine(design.args)}\n${text}`).then(
        () => notice(button, `Copied the figures of ${design.label}.`),
        (err) => notice(button, 'The browser did not let the page copy: ' + (err && err.message ? err.message : err)));
    } else if (action === 'csv') {
      downloadCsv(design.args, `kestravo-${design.part}-${design.awg}awg.csv`);
    } else if (action === 'sheet' || action === 'drawing') {
      downloadDocument(design, action, button);
    }
  }

  // A short word beside the button that was pressed, read out.
  function notice(button, text) {
    say(text);
    let word = button.parentNode.querySelector('.wb-done');
    if (!word) { word = el('span', { className: 'wb-done' }); button.parentNode.append(word); }
    word.textContent = text;
  }

  function copyText(text) {
    if (navigator.clipboard && window.isSecureContext) return navigator.clipboard.writeText(text);
    // An address that is not secure has no clipboard API: the older way.
    return new Promise((resolve, reject) => {
      const area = el('textarea', { className: 'wb-offscreen', 'aria-hidden': 'true' });
      area.value = text;
      root.append(area);
      area.select();
      const done = document.execCommand('copy');
      area.remove();
      if (done) resolve(); else reject(new Error('not copied'));
    });
  }

  function download(blob, name) {
    const link = el('a', { href: URL.createObjectURL(blob), download: name, hidden: true });
    root.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  function csvName(outcome) {
    const args = outcome.args;
    const slug = args.filter((a) => !a.startsWith('--')).join('-').replace(/[^A-Za-z0-9.-]+/g, '_');
    return `kestravo-${outcome.mode === 'choke' ? 'choke' : 'find'}-${slug}.csv`;
  }

  function downloadCsv(args, name) {
    const answer = runCalc([...args, '--csv']);
    if (!answer.out) { showMessages(answer.err); return; }
    download(new Blob([answer.out], { type: 'text/csv;charset=utf-8' }), name);
    say(`Downloaded ${name}`);
  }

  // The data sheet or the drawing, laid out by the command line's printing
  // code and drawn as the designer's page draws its print jobs.
  function downloadDocument(design, which, button) {
    const answer = JSON.parse(calc.ccall('kestravo_calc_document', 'string', ['string', 'string'], [JSON.stringify(design.args), which]));
    if (answer.status !== 0) { notice(button, answer.err.trim()); return; }
    const doc = answer.document;
    for (const page of doc.pages)
      for (const image of page.images) image.pixels = calc.HEAPU32.slice(image.pixels >> 2, (image.pixels >> 2) + image.count);
    const name = `kestravo-${which}-${design.part}-${design.awg}awg.pdf`;
    notice(button, `Making ${name} …`);
    calc.kestravoPdf.render(doc).then(
      (bytes) => { download(new Blob([bytes], { type: 'application/pdf' }), name); notice(button, `Downloaded ${name}`); },
      (err) => notice(button, `${name} could not be made: ${err && err.message ? err.message : err}`));
  }

  // ---- Starting ----

  function start() {
    const open = byId('open-workbench');
    if (open) open.addEventListener('click', openWorkbench);
    window.addEventListener('hashchange', route);
    window.addEventListener('popstate', route);
    route();
    // For the measuring script and the tests: each query's times.
    window.kestravoWorkbench = { timings: timings, loadCalc: loadCalc };
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
  else start();
})();

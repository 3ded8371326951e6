// SPDX-License-Identifier: MIT
// The page: the form and the address hold the report's inputs in
// morvane-report's words; the engine checks and computes them; the results
// are drawn here. What a kind is (its title, the inputs it takes with their
// labels, choices and delivered values, its columns, heading and figure)
// comes from the engine's descriptions, and what is wrong with a value from
// its checks: no name table of the engine is repeated here.
import { loadEngine, InputError } from './engine.js';
import { drawFigures } from './figures.js';
import { drawCrossSection } from './cross_section.js';

const $ = (id) => document.getElementById(id);

let engine;
let lists;
let described;     // the engine's descriptions: kinds and inputs
let inputs;        // the inputs by name
let delivered;     // the page's starting point: the delivered defaults file's values
let converted;     // the inputs whose values change with the units: lengths, and losses per length
let typed;         // the inputs typed into a field of their own
let chosen;        // the inputs chosen from a list of their own
let sizeStandsFor; // the dimensions a standard size gives
let extras = [];  // address parameters the form has no place for: named, never dropped unseen
let ignored = []; // address parameters that are no report's input (utm_source=...): left out, said quietly
const typedAs = {}; // a converted field's text as typed: [its units, the text, the text it became]
let unknownKind = null;  // a kind the address names that the engine does not know, until one is chosen
let committed = '';
let shown = null;  // the table on show
let good = null;   // the kind and inputs of the results on show: the downloads are theirs
let field = null;   // the field of the cross-section on show, where the solver gives one
let typing = 0;    // the timer that puts what is typed into the address
let updates = 0;   // the updates asked for: a sampled report waits for a paint, and computes only if still the last

// ---- Form and address ---------------------------------------------------------

// An input's place in the form, made from its description: a list for a
// choice, a box for a flag, the standard sizes' list for a size, a list of
// names with a field for a value for a conductor or a finish, a field for
// each part of a value of parts, and a field to type in for a number.
function fieldOf(i) {
  const n = i.name;
  const problem = (name) => `<p class="problem" id="problem-${name}" role="alert"></p>`;
  const unit = `<span class="unit" data-unit-of="${n}"></span>`;
  // A number's keyboard on a phone; a text's (a plating's metal) its own.
  const typedIn = (id, named = true) => `<input id="${id}"${named ? ` name="${id}"` : ''} inputmode="${i.text ? 'text' : 'decimal'}" autocomplete="off">`;
  if (i.flag)
    return `<label for="${n}" data-input="${n}" class="check"><input type="checkbox" id="${n}" name="${n}"> <span data-label="${n}"></span></label>`;
  const list = (first = '') => `<label for="${n}" data-label="${n}"></label><select id="${n}" name="${n}">${first}</select>`;
  if (i.choice) return `<div class="field" data-input="${n}">${list()}</div>`;
  if (i.parts.length) {
    const [first, ...rest] = i.parts;
    return `<div class="field" data-input="${n}"><label for="${n}-${first}"><span data-label="${n}"></span> ${first} ${unit}</label>`
      + typedIn(`${n}-${first}`, false)
      + rest.map((p) => `<label for="${n}-${p}">${p}</label>${typedIn(`${n}-${p}`, false)}`).join('')
      + `${problem(n)}</div>`;
  }
  if (i.text) return `<div class="field" data-input="${n}">${list('<option value="">typed dimensions</option>')}${problem(n)}</div>`;
  if (i.named) {
    return `<div class="field" data-input="${n}">${list()}<div class="field" data-choice="${n}">`
      + `<label for="${n}-value">${i.value_label} ${unit}</label>${typedIn(`${n}-value`, false)}</div>${problem(n)}</div>`;
  }
  return `<div class="field" data-input="${n}"><label for="${n}"><span data-label="${n}"></span> ${unit}</label>${typedIn(n)}${problem(n)}</div>`;
}

// A value in inches (or per foot) as a field of `name` shows it in the units chosen.
function inUnits(name, value) {
  const mm = $('units').value === 'mm';
  return String(Number((mm ? value * inputs[name].to_metric : value).toPrecision(mm ? 7 : 5)));
}

function fillLists() {
  described = engine.descriptions();
  inputs = Object.fromEntries(described.inputs.map((i) => [i.name, i]));
  for (const i of described.inputs) {
    const group = i.group && document.querySelector(`fieldset[data-group="${i.group}"]`);
    if (group) group.insertAdjacentHTML('beforeend', fieldOf(i));
  }
  delivered = { kind: described.kinds[0].name };
  for (const i of described.inputs) if (i.delivered || i.fallback) delivered[i.name] = i.delivered || i.fallback;
  converted = described.inputs.filter((i) => i.to_metric !== 1);
  typed = described.inputs.filter((i) => $(i.name)?.tagName === 'INPUT' && !i.flag).map((i) => i.name);
  sizeStandsFor = described.inputs.filter((i) => i.by_size).map((i) => i.name);
  chosen = described.inputs.filter((i) => i.choice).map((i) => i.name);
  // The kinds, grouped by the dialog's function; those the dialog has not, apart.
  for (const k of described.kinds) {
    const group = $('kind').querySelector(`optgroup[data-function="${k.function}"]`) ?? (() => {
      const g = document.createElement('optgroup');
      g.label = k.function_name ? k.function_name.charAt(0).toUpperCase() + k.function_name.slice(1) : 'Beyond the dialog';
      g.dataset.function = String(k.function);
      $('kind').append(g);
      return g;
    })();
    group.append(new Option(k.title, k.name));
  }
  for (const i of described.inputs) {
    const label = document.querySelector(`[data-label="${i.name}"]`);
    if (label) label.textContent = i.label;
    if (i.choice) i.choices.forEach((c, k) => $(i.name).add(new Option(i.choice_labels[k] || c, c)));
  }
  const size = $('size');
  for (const s of lists.sizes) {
    // The size and its band first: a narrow menu cuts only the other names.
    const others = [s.precise, s.iec, s.british, s.ieee].filter(Boolean).join(' / ');
    size.add(new Option(`${s.eia}, ${s.low}–${s.high} GHz${others ? ` (${others})` : ''}`, s.eia));
  }
  for (const [id, names] of [['conductor', lists.conductors], ['roughness', lists.finishes]]) {
    for (const name of names) $(id).add(new Option(name, name));
    $(id).add(new Option(`${inputs[id].value_label}…`, ''));
  }
}


// The inputs `kind` takes for the cross-section the form asks for: its
// ridged guide's where the choice that makes one (the choice its ridged form
// takes with a fallback, the plain guide, that its rectangular form does not)
// is off its fallback, else its rectangular guide's and that choice.
function inputsOf(kind) {
  const k = described.kinds.find((d) => d.name === kind);
  if (!k) return engine.inputs(kind);
  const chooser = k.ridged_inputs.find((n) => inputs[n].choice && inputs[n].fallback && !k.inputs.includes(n));
  if (!chooser) return k.inputs;
  return $(chooser).value !== inputs[chooser].fallback ? k.ridged_inputs : [...k.inputs, chooser];
}

// The form's inputs for `kind`, as [name, value] in the engine's words.
function named(kind) {
  const takes = inputsOf(kind);
  const out = [];
  const put = (name, value) => { if (takes.includes(name) && value !== '') out.push([name, value]); };
  // A choice at its fallback is left out of the address, as of a command line.
  for (const name of chosen) if ($(name).value !== inputs[name].fallback) put(name, $(name).value);
  put('size', $('size').value);
  // A standard size stands for the dimensions.
  // So is a typed value at its fallback (a fill of air).
  for (const name of typed) {
    const value = $(name).value.trim();
    if (!($('size').value && sizeStandsFor.includes(name)) && value !== inputs[name].fallback) put(name, value);
  }
  for (const i of described.inputs) {
    if (i.named) put(i.name, $(i.name).value || $(`${i.name}-value`).value.trim());
    const parts = i.parts.map((p) => $(`${i.name}-${p}`).value.trim());
    if (parts.some((v) => v !== '')) put(i.name, parts.join(':'));
    if (i.flag && $(i.name)?.checked) put(i.name, '1');
  }
  return out.concat(extras);
}

function query() {
  const kind = $('kind').value;
  const params = new URLSearchParams([['kind', unknownKind ?? kind], ...named(kind)]);
  return `?${params.toString()}`;
}

// The form from an address (none: the delivered defaults); what it has no
// place for stays in `extras`, for the engine to name.
// What the kind's example gives an input left empty (a section's length).
function fillFromExample() {
  const example = described.kinds.find((k) => k.name === $('kind').value).example.split(' ');
  for (let k = 0; k + 1 < example.length; k += 2) {
    const name = example[k].slice(2);
    if (typed.includes(name) && $(name).value.trim() === '') $(name).value = inUnits(name, Number(example[k + 1]));
  }
}

function load(search) {
  const params = new URLSearchParams(search);
  const source = params.toString() === '' ? delivered : Object.fromEntries(params);
  const kind = source.kind ?? delivered.kind;
  extras = [];
  const known = [...$('kind').options].some((o) => o.value === kind);
  $('kind').value = known ? kind : delivered.kind;
  unknownKind = known ? null : kind;
  const takes = engine.inputs($('kind').value);
  const from = (name, fallback) => (takes.includes(name) && source[name] !== undefined ? source[name] : fallback);
  const choose = (id, value, allowed, fallback) => {
    $(id).value = allowed.includes(value) ? value : fallback;
    if (!allowed.includes(value)) extras.push([id, value]);
  };
  for (const name of chosen)
    choose(name, from(name, inputs[name].fallback), inputs[name].choices, inputs[name].fallback);
  const size = from('size', '');
  if (size && ![...$('size').options].some((o) => o.value === size)) $('size').add(new Option(size, size));
  $('size').value = size;
  // An input the address leaves out takes what its size gives it (its band, its central region).
  const gives = (size && lists.sizes.find((z) => z.eia === size)?.gives[$('method').value]) || {};
  for (const name of typed) $(name).value = from(name, name in gives ? inUnits(name, gives[name]) : delivered[name] ?? '');
  fillFromExample();
  for (const i of described.inputs.filter((i) => i.named)) {
    const v = from(i.name, delivered[i.name]);
    const onMenu = [...$(i.name).options].some((o) => o.value === v && v !== '');
    $(i.name).value = onMenu ? v : '';
    $(`${i.name}-value`).value = onMenu ? '' : v;
  }
  for (const i of described.inputs.filter((i) => i.parts.length)) {
    // The last part keeps whatever follows, for the engine to name.
    const parts = (from(i.name, delivered[i.name]) ?? '').split(':');  // none delivered: empty fields
    i.parts.forEach((p, k) => {
      $(`${i.name}-${p}`).value = (k + 1 < i.parts.length ? parts[k] : parts.slice(k).join(':')) ?? '';
    });
  }
  for (const i of described.inputs.filter((i) => i.flag)) {
    $(i.name).checked = takes.includes(i.name) && source[i.name] !== undefined;
    if ($(i.name).checked && !['', '1', 'true'].includes(source[i.name])) extras.push([i.name, source[i.name]]);
  }
  // What the form has no field for (stored-name, or an input of another
  // kind) goes to the engine as it stands: taken, or named as a problem.
  const held = described.inputs.filter((i) => i.group).map((i) => i.name);
  ignored = [];
  for (const [name, v] of params) {
    if (name !== 'kind' && !inputs[name]) ignored.push(name);
    else if (name !== 'kind' && (!takes.includes(name) || !held.includes(name))) extras.push([name, v]);
  }
  $('ignored').textContent = ignored.length ? `Not an input of any report, left out: ${ignored.join(', ')}.` : '';
}

function showFields() {
  const kind = $('kind').value;
  const takes = inputsOf(kind);
  const bySize = $('size').value !== '';
  for (const el of document.querySelectorAll('[data-input]')) {
    const name = el.dataset.input;
    let visible = takes.includes(name);
    if (bySize && sizeStandsFor.includes(name)) visible = false;
    el.hidden = !visible;
  }
  for (const i of described.inputs.filter((i) => i.named))
    document.querySelector(`[data-choice="${i.name}"]`).hidden = $(i.name).value !== '';
  // A group none of whose inputs the kind takes is hidden whole.
  for (const group of document.querySelectorAll('fieldset[data-group]:not([data-group="report"])'))
    group.hidden = ![...group.querySelectorAll(':scope > [data-input]')].some((el) => !el.hidden);
  // Each field's unit: a length's is the units chosen.
  for (const el of document.querySelectorAll('.unit')) {
    const i = inputs[el.dataset.unitOf];
    const unit = i?.length ? $('units').value : $('units').value === 'mm' ? i?.metric_unit : i?.unit;
    el.textContent = unit ? `(${unit})` : '';
  }
}

// Switching units converts the typed lengths and losses per length, so that
// the guide and a limit stay the same: to the figures typed (four at least),
// and back to the text typed when nothing was changed in between.
function convertLengths(toMillimetres) {
  const units = toMillimetres ? 'mm' : 'in';
  for (const { name, to_metric: factor } of converted) {
    const text = $(name).value.trim();
    const v = Number(text);
    if (text === '' || !Number.isFinite(v)) continue;
    const was = typedAs[name];
    if (was && was[0] === units && was[2] === text) {
      $(name).value = was[1];
      continue;
    }
    const figures = Math.max(4, text.replace(/e.*$/i, '').replace(/[-+.]/g, '').replace(/^0+/, '').length);
    $(name).value = String(Number((toMillimetres ? v * factor : v / factor).toPrecision(figures)));
    typedAs[name] = [toMillimetres ? 'in' : 'mm', text, $(name).value];
  }
}

// ---- Results -------------------------------------------------------------------

function showProblems(problems) {
  for (const el of document.querySelectorAll('.problem')) el.textContent = '';
  // The fields in error are marked, for the eye and for a screen reader.
  for (const el of document.querySelectorAll('[aria-invalid]')) el.removeAttribute('aria-invalid');
  for (const p of problems)
    for (const el of document.querySelectorAll(`[data-input="${p.input}"] :is(input, select)`)) el.setAttribute('aria-invalid', 'true');
  for (const p of problems) {
    const target = $(`problem-${p.input}`) && !$(`problem-${p.input}`).closest('[hidden]')
      ? $(`problem-${p.input}`) : $('problem-other');
    target.textContent += (target.textContent ? '; ' : '') + p.message;  // the engine's words, as they stand
  }
  if (extras.length > 0 && problems.length > 0) {
    const drop = document.createElement('button');
    drop.type = 'button';
    drop.textContent = 'Remove these parameters';
    drop.addEventListener('click', () => { extras = []; commit(); update(); });
    $('problem-other').append(' ', drop);
  }
}

function dt(label, value) {
  if (!value) return '';
  return `<div><dt>${label}</dt><dd>${value}</dd></div>`;
}

function showHeading(t) {
  const h = t.heading;
  const html = h.heading.map((v) => dt(v.label, v.unit ? `${v.value} ${v.unit}` : v.value)).join('');
  if ($('heading').innerHTML !== html) $('heading').innerHTML = html;
  $('title').textContent = h.title;
  $('in-inches').hidden = $('units').value !== 'mm';  // the dialog's reports are in inches
  // What the engine says a reader should be told: a synthesized guide that carries more than TE10.
  const warnings = $('warnings');
  warnings.replaceChildren(...h.warnings.map((w) => Object.assign(document.createElement('li'), { textContent: w })));
  warnings.hidden = h.warnings.length === 0;
}

const rowHeight = 24;
let shownRows = '';  // the rows' HTML on show
let order = [];      // the table's columns as shown: the figure's x column (what is swept) first

function renderRows() {
  if (!shown) return;
  const t = shown;
  const box = $('rows');
  const first = Math.max(0, Math.floor(box.scrollTop / rowHeight) - 5);
  const count = Math.ceil(box.clientHeight / rowHeight) + 10;
  const last = Math.min(t.rows, first + count);
  const html = [];
  const span = t.names.length;
  for (let k = first; k < last; ++k) {
    const c = t.cells(k);
    const kind = t.rowKind(k);
    if (kind === 'cutoff') {
      // The cells a row in cutoff prints, then its note across the rest.
      const printed = c.slice(0, t.heading.cutoff_cells).map((cell) => `<td>${cell}</td>`).join('');
      html.push(`<tr class="cutoff">${printed}<td colspan="${span - t.heading.cutoff_cells}">${t.heading.cutoff_note}</td></tr>`);
    } else {
      if (kind === 'infinity') c[0] = t.heading.infinity_label;
      // A pick's size links to its impedance report.
      if (t.heading.links) c[order[0]] = `<a href="?${new URLSearchParams(t.heading.links[k])}">${c[order[0]]}</a>`;
      html.push(`<tr${kind === 'infinity' ? ' class="infinity"' : ''}>${order.map((j) => `<td>${c[j]}</td>`).join('')}</tr>`);
    }
  }
  const rowsHtml = html.join('');
  if (rowsHtml !== shownRows) box.querySelector('tbody').innerHTML = rowsHtml;
  shownRows = rowsHtml;
  box.querySelector('table').style.transform = `translateY(${first * rowHeight}px)`;
}

function showTable(t) {
  const sameColumns = shown && shown.names.join() === t.names.join() && shown.heading.figure.x === t.heading.figure.x;
  shown = t;
  const box = $('rows');
  if (!sameColumns) {
    const head = $('table').querySelector('thead');
    const label = (c) => (c.unit ? `${c.label} (${c.unit})` : c.label);
    // What the rows are swept over comes first, and stays in place when the rest scrolls sideways.
    const x = t.heading.figure.x;
    order = [x, ...t.heading.columns.keys()].filter((j, i, all) => all.indexOf(j) === i);
    head.innerHTML = `<tr>${order.map((j) => `<th scope="col">${label(t.heading.columns[j])}</th>`).join('')}</tr>`;
    $('table').dataset.columns = String(t.names.length);
    $('table').style.setProperty('--columns', String(t.names.length));
    box.scrollTop = 0;
  }
  // Only the rows in view are drawn; the box is as tall as all of them.
  if (box.style.getPropertyValue('--rows') !== String(t.rows)) box.style.setProperty('--rows', String(t.rows));
  renderRows();
  showScrollCue();
}

// Said where the table is wider than the screen.
function showScrollCue() {
  const table = $('table');
  $('scroll-cue').hidden = table.scrollWidth <= table.clientWidth + 1;
}

// The inputs in a line, above the results on a narrow screen.
function summarize(params) {
  const title = $('kind').selectedOptions[0]?.text ?? '';
  $('inputs-summary').textContent = `Inputs: ${[title, ...params.map(([name, value]) => `${name} ${value}`)].join(' · ')}`;
}

function offerDownloads(kind, params) {
  const answers = engine.answers(kind, params);
  $('download-answers').hidden = !answers.text;
  document.querySelector('#downloads .hint').hidden = !answers.text;
  $('no-answers').textContent = answers.why ? `No answers for morvane: ${answers.why}.` : '';
  $('download-touchstone').hidden = !described.kinds.find((k) => k.name === kind)?.touchstone;
}

// The report of the form's inputs, or the problems that stop it. A report
// that draws many sections says so first: the page is painted before they
// are drawn (the engine holds it while it computes), and of edits made
// meanwhile the last alone is computed.
function update() {
  showFields();
  const kind = $('kind').value;
  const ticket = ++updates;
  if (!described.kinds.find((k) => k.name === kind)?.sampled) return compute(kind);
  const samples = Number($('samples')?.value || inputs.samples.fallback);
  $('working').querySelector('span').textContent = `Drawing ${samples.toLocaleString('en')} sections as machined…`;
  $('working').hidden = false;
  requestAnimationFrame(() => setTimeout(() => {
    if (ticket !== updates) return;
    $('working').hidden = true;
    compute(kind);
  }));
}

function compute(kind) {
  const params = named(kind);
  let t = null;
  let problems = [];
  try {
    t = engine.table(unknownKind ?? kind, params);  // checks the inputs first: their problems, or the table
  } catch (e) {
    problems = e instanceof InputError ? e.problems : [{ input: 'other', message: e.message }];
  }
  showProblems(problems);
  // While an input is wrong the last good results stay, dimmed, beside its reason.
  $('results').hidden = problems.length > 0 && !good;
  $('results').classList.toggle('stale', problems.length > 0);
  $('results').setAttribute('aria-disabled', String(problems.length > 0));
  if (problems.length > 0) return;
  good = { kind, params };
  summarize(params);
  showHeading(t);
  showTable(t);
  drawFigures($('figures'), t, $('figure-caption'));
  field = t.field;
  drawCrossSection($('cross-section'), field);
  offerDownloads(kind, params);
  performance.mark('morvane-shown');  // for the page's timing (bench/web_page.mjs)
}

function commit() {
  const q = query();
  if (q !== committed) {
    history.pushState(null, '', q);
    committed = q;
  }
}

function download(link, text, name) {
  const url = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
  link.href = url;
  link.download = name;
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

async function start() {
  engine = await loadEngine();
  lists = engine.lists();
  fillLists();
  load(location.search);
  committed = query();
  if (!location.search) history.replaceState(null, '', committed);
  update();
  const form = $('inputs');
  form.addEventListener('input', (e) => {
    if (e.target.id === 'units') return;
    update();
    // The address follows what is typed, once the typing pauses, so a copied link holds what is on screen.
    clearTimeout(typing);
    typing = setTimeout(commit, 400);
  });
  form.addEventListener('change', (e) => {
    if (e.target.id === 'units') {
      convertLengths($('units').value === 'mm');
      update();
    }
    clearTimeout(typing);
    if (e.target.id === 'kind') unknownKind = null;
    if (e.target.id === 'size' || e.target.id === 'kind' || e.target.id === 'method') {
      const s = lists.sizes.find((z) => z.eia === $('size').value);
      if (s) {
        // The dimensions follow the size, the kind and the method; the band
        // and the central region follow a size chosen.
        for (const [name, value] of Object.entries(s.gives[$('method').value]))
          if (inputs[name].by_size || e.target.id === 'size') $(name).value = inUnits(name, value);
      }
      if (e.target.id === 'kind') fillFromExample();
      update();
    }
    commit();
  });
  form.addEventListener('submit', (e) => e.preventDefault());
  window.addEventListener('popstate', () => {
    clearTimeout(typing);
    load(location.search);
    committed = query();
    update();
  });
  $('rows').addEventListener('scroll', () => requestAnimationFrame(renderRows));
  window.addEventListener('resize', () => requestAnimationFrame(() => {
    showScrollCue();
    drawCrossSection($('cross-section'), field);
  }));
  $('table').addEventListener('scroll', () => $('table').style.setProperty('--pinned', `${$('table').scrollLeft}px`));
  // On a narrow screen the summary bar takes the user to the form's first field.
  $('to-inputs').addEventListener('click', (e) => {
    e.preventDefault();
    $('inputs').scrollIntoView();
    $('kind').focus({ preventScroll: true });
  });
  // And the form's bar takes the user back to the results, an edit's effect in view.
  $('to-results').addEventListener('click', (e) => {
    e.preventDefault();
    $('results').scrollIntoView();
  });
  // The downloads are of the results on show, the last good ones while an input is wrong.
  $('download-csv').addEventListener('click', () => {
    download($('download-csv'), engine.csv(good.kind, good.params), `morvane-${good.kind}.csv`);
  });
  $('download-report').addEventListener('click', () => {
    download($('download-report'), engine.report(good.kind, good.params, new Date()), 'report.txt');
  });
  $('download-touchstone').addEventListener('click', () => {
    download($('download-touchstone'), engine.touchstone(good.kind, good.params), `morvane-${good.kind}.s2p`);
  });
  $('download-answers').addEventListener('click', () => {
    const a = engine.answers(good.kind, good.params);
    if (a.text) download($('download-answers'), a.text, 'answers.txt');
  });
  document.body.dataset.ready = 'yes';
}

start().catch((e) => {
  $('problem-other').textContent = `The engine could not start: ${e.message}`;
});

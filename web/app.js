// SPDX-License-Identifier: MIT
// The page: the form and the address hold the report's inputs in
// morvane-report's words; the engine checks and computes them; the results
// are drawn here. No check and no name table of the engine is repeated: what
// a kind takes, and what is wrong with a value, comes from the engine.
import { loadEngine, InputError } from './engine.js';
import { drawFigures } from './figures.js';

// The values of the delivered defaults file (MorvaneDEMO.DEF), the page's
// starting point: WR-284 dimensions, 6061 aluminum, smooth walls.
const delivered = {
  kind: 'impedance', width: '2.84', height: '1.34', given: '2.84', method: 'height', units: 'in',
  conductor: 'aluminum', roughness: 'smooth', central: '1', from: '2.6', to: '3.95', step: '0.05',
  impedance: 'pi', level: '400', levels: '300:500:20', at: '3',
};
const lengthInputs = ['width', 'height', 'given', 'central'];
const $ = (id) => document.getElementById(id);

const labels = {
  f_GHz: 'Frequency (GHz)', wl_in: 'Free-space λ (in)', wg_in: 'Guide λ (in)', zpi_ohm: 'Z(P,I) (Ω)',
  zvi_ohm: 'Z(V,I) (Ω)', zpv_ohm: 'Z(P,V) (Ω)', loss_dB_per_ft: 'Loss (dB/ft)', power_kW: 'Peak power (kW)',
  s_zo_a: 'S(Z, A)', s_zo_b: 'S(Z, B)', s_wg_a: 'S(λg, A)', s_phase_a: 'S(phase, A)', m: 'm', n: 'n',
  fc_GHz: 'Cutoff (GHz)', mode: 'Mode', fc10_GHz: 'FC10 (GHz)', a_in: 'A (in)', b_in: 'B (in)',
  power_inf_kW: 'Peak power at ∞ (kW)',
};
const titles = {
  impedance: 'Impedance analysis', sensitivity: 'Sensitivity analysis', modes: 'TE(m,n) mode analysis',
  synthesis: 'Synthesis versus impedances', 'synthesis-frequency': 'Synthesis with frequency analysis',
  'synthesis-sensitivity': 'Synthesis with sensitivity analysis',
};

let engine;
let lists;
let extras = [];  // address parameters the form has no place for: named, never dropped unseen
let committed = '';
let shown = null;  // the table on show

// ---- Form and address ---------------------------------------------------------

function fillLists() {
  const size = $('size');
  for (const s of lists.sizes) {
    const names = [s.eia, s.iec, s.british].filter(Boolean).join(' / ');
    size.add(new Option(`${names} (${s.low}–${s.high} GHz)`, s.eia));
  }
  for (const [id, names, valueLabel] of [['conductor', lists.conductors, 'resistivity…'],
    ['roughness', lists.finishes, 'roughness…']]) {
    for (const name of names) $(id).add(new Option(name, name));
    $(id).add(new Option(valueLabel, ''));
  }
}

// The form's inputs for `kind`, as [name, value] in the engine's words.
function named(kind) {
  const takes = engine.inputs(kind);
  const out = [];
  const put = (name, value) => { if (takes.includes(name) && value !== '') out.push([name, value]); };
  if ($('units').value === 'mm') put('units', 'mm');
  put('size', $('size').value);
  if (!$('size').value) { put('width', $('width').value.trim()); put('height', $('height').value.trim()); }
  put('method', $('method').value);
  if (!$('size').value) put('given', $('given').value.trim());
  put('conductor', $('conductor').value || $('resistivity').value.trim());
  put('roughness', $('roughness').value || $('roughness-value').value.trim());
  for (const name of ['from', 'to', 'step', 'central', 'level', 'at']) put(name, $(name).value.trim());
  put('impedance', $('impedance').value);
  const levels = ['levels-from', 'levels-to', 'levels-step'].map((id) => $(id).value.trim());
  if (levels.some((v) => v !== '')) put('levels', levels.join(':'));
  if ($('tm').checked) put('tm', '1');
  return out.concat(extras);
}

function query() {
  const kind = $('kind').value;
  const params = new URLSearchParams([['kind', kind], ...named(kind)]);
  return `?${params.toString()}`;
}

// The form from an address (none: the delivered defaults); what it has no
// place for stays in `extras`, for the engine to name.
function load(search) {
  const params = new URLSearchParams(search);
  const source = params.toString() === '' ? delivered : Object.fromEntries(params);
  const kind = source.kind ?? 'impedance';
  extras = [];
  const known = [...$('kind').options].some((o) => o.value === kind);
  $('kind').value = known ? kind : 'impedance';
  if (!known) extras.push(['kind', kind]);
  const takes = engine.inputs($('kind').value);
  const from = (name, fallback) => (takes.includes(name) && source[name] !== undefined ? source[name] : fallback);
  const choose = (id, value, allowed, fallback) => {
    $(id).value = allowed.includes(value) ? value : fallback;
    if (!allowed.includes(value)) extras.push([id, value]);
  };
  choose('units', from('units', 'in'), ['in', 'mm'], 'in');
  choose('method', from('method', 'height'), ['height', 'width'], 'height');
  choose('impedance', from('impedance', 'pi'), ['pi', 'vi', 'pv'], 'pi');
  const size = from('size', '');
  if (size && ![...$('size').options].some((o) => o.value === size)) $('size').add(new Option(size, size));
  $('size').value = size;
  for (const name of ['width', 'height', 'given', 'from', 'to', 'step', 'central', 'level', 'at'])
    $(name).value = from(name, delivered[name] ?? '');
  for (const [id, valueId] of [['conductor', 'resistivity'], ['roughness', 'roughness-value']]) {
    const v = from(id, delivered[id]);
    const onMenu = [...$(id).options].some((o) => o.value === v && v !== '');
    $(id).value = onMenu ? v : '';
    $(valueId).value = onMenu ? '' : v;
  }
  const levels = from('levels', delivered.levels).split(':');
  $('levels-from').value = levels[0] ?? '';
  $('levels-to').value = levels[1] ?? '';
  $('levels-step').value = levels.slice(2).join(':');
  $('tm').checked = takes.includes('tm') && source.tm !== undefined;
  if ($('tm').checked && !['', '1', 'true'].includes(source.tm)) extras.push(['tm', source.tm]);
  // What the form has no field for (stored-name, or an input of another
  // kind) goes to the engine as it stands: taken, or named as a problem.
  const held = ['units', 'size', 'width', 'height', 'method', 'given', 'conductor', 'roughness', 'from', 'to',
    'step', 'central', 'impedance', 'level', 'levels', 'at', 'tm'];
  for (const [name, v] of params) {
    if (name !== 'kind' && (!takes.includes(name) || !held.includes(name))) extras.push([name, v]);
  }
}

function showFields() {
  const kind = $('kind').value;
  const takes = engine.inputs(kind);
  const bySize = $('size').value !== '';
  for (const el of document.querySelectorAll('[data-input]')) {
    const name = el.dataset.input;
    let visible = takes.includes(name);
    if (bySize && ['width', 'height', 'given'].includes(name)) visible = false;
    el.hidden = !visible;
  }
  $('given-name').textContent = $('method').value === 'height' ? 'Width A' : 'Height B';
  $('conductor').closest('fieldset').hidden = !takes.includes('conductor');
  for (const id of ['conductor', 'roughness'])
    document.querySelector(`[data-choice="${id}"]`).hidden = $(id).value !== '';
  const unit = $('units').value === 'mm' ? '(mm)' : '(in)';
  for (const el of document.querySelectorAll('.unit')) el.textContent = unit;
}

// Switching units converts the typed lengths, so that the guide stays the same.
function convertLengths(toMillimetres) {
  for (const name of lengthInputs) {
    const v = Number($(name).value);
    if ($(name).value.trim() === '' || !Number.isFinite(v)) continue;
    const converted = toMillimetres ? v * 25.4 : v / 25.4;
    $(name).value = String(Number(converted.toPrecision(10)));
  }
}

// ---- Results -------------------------------------------------------------------

function showProblems(problems) {
  for (const el of document.querySelectorAll('.problem')) el.textContent = '';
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

function showHeading(kind, t) {
  const h = t.heading;
  const mm = $('units').value === 'mm';
  const parts = [dt('A', h.a && `${h.a} in`), dt('B', h.b && `${h.b} in`)];
  if (h.synthesized) parts.push(dt('Synthesized', h.synthesized));
  if (h.level) parts.push(dt(h.impedance || 'Level', `${h.level} Ω`));
  if (h.design) parts.push(dt('Design frequency', `${h.design} GHz`));
  parts.push(dt('RES', h.res && `${h.res} µΩ·cm`), dt('SR', h.sr && `${h.sr} µin`),
    dt('LC10', h.lc10 && `${h.lc10} in`), dt('FC10', h.fc10 && `${h.fc10} GHz`), dt('FC20', h.fc20 && `${h.fc20} GHz`));
  const infinity = t.kinds.indexOf(2);
  if (infinity >= 0) {
    const c = t.cells(infinity);
    parts.push(dt('Z(P,I), Z(V,I), Z(P,V) at ∞', `${c[3]}, ${c[4]}, ${c[5]} Ω`), dt('Peak power at ∞', `${c[7]} kW`));
  }
  if (h.percent) parts.push(dt(`Power within S = ${h.central} in`, `${h.percent} %`));
  const html = parts.join('');
  if ($('heading').innerHTML !== html) $('heading').innerHTML = html;
  // The inch value each millimetre length became, beside it.
  const inches = { width: h.a, height: h.b, central: h.central,
    given: $('method').value === 'height' ? h.a : h.b };
  for (const name of lengthInputs) {
    const out = document.querySelector(`output[for="${name}"]`);
    out.textContent = mm && inches[name] ? `= ${inches[name]} in` : '';
  }
  $('title').textContent = $('tm').checked && kind === 'modes' ? 'TE/TM(m,n) mode analysis' : titles[kind];
}

const rowHeight = 24;
let shownRows = '';  // the rows' HTML on show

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
    if (t.kinds[k] === 1) {
      const note = $('kind').value === 'modes' ? 'All modes in cutoff'
        : `Guide in cutoff (FC10 = ${t.heading.fc10} GHz)`;
      const rest = span - (c[1] ? 2 : 1);
      html.push(`<tr class="cutoff"><td>${c[0]}</td>${c[1] ? `<td>${c[1]}</td>` : ''}<td colspan="${rest}">${note}</td></tr>`);
    } else {
      if (t.kinds[k] === 2) c[0] = 'Infinity';
      html.push(`<tr${t.kinds[k] === 2 ? ' class="infinity"' : ''}>${c.map((v) => `<td>${v}</td>`).join('')}</tr>`);
    }
  }
  const rowsHtml = html.join('');
  if (rowsHtml !== shownRows) box.querySelector('tbody').innerHTML = rowsHtml;
  shownRows = rowsHtml;
  box.querySelector('table').style.transform = `translateY(${first * rowHeight}px)`;
}

function showTable(t) {
  const sameColumns = shown && shown.names.join() === t.names.join();
  shown = t;
  const box = $('rows');
  if (!sameColumns) {
    const head = $('table').querySelector('thead');
    head.innerHTML = `<tr>${t.names.map((n) => `<th scope="col">${labels[n] ?? n}</th>`).join('')}</tr>`;
    $('table').dataset.columns = String(t.names.length);
    box.scrollTop = 0;
  }
  // Only the rows in view are drawn; the box is as tall as all of them.
  if (box.style.getPropertyValue('--rows') !== String(t.rows)) box.style.setProperty('--rows', String(t.rows));
  renderRows();
}

function offerDownloads(kind, params) {
  const answers = engine.answers(kind, params);
  $('download-answers').hidden = !answers.text;
  document.querySelector('#downloads .hint').hidden = !answers.text;
  $('no-answers').textContent = answers.why ? `No answers for morvane: ${answers.why}.` : '';
}

// The report of the form's inputs, or the problems that stop it.
function update() {
  showFields();
  const kind = $('kind').value;
  const params = named(kind);
  let t = null;
  let problems = [];
  try {
    t = engine.table(kind, params);  // checks the inputs first: their problems, or the table
  } catch (e) {
    problems = e instanceof InputError ? e.problems : [{ input: 'other', message: e.message }];
  }
  showProblems(problems);
  $('results').hidden = problems.length > 0;
  if (problems.length > 0) return;
  showHeading(kind, t);
  showTable(t);
  drawFigures($('figures'), kind, t, { type: $('impedance').value, tm: $('tm').checked });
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
  });
  form.addEventListener('change', (e) => {
    if (e.target.id === 'units') {
      convertLengths($('units').value === 'mm');
      update();
    }
    if (e.target.id === 'size' || e.target.id === 'kind' || e.target.id === 'method') {
      const s = lists.sizes.find((z) => z.eia === $('size').value);
      if (s) {
        const mm = $('units').value === 'mm';
        const f = (v) => String(Number((mm ? v * 25.4 : v).toPrecision(mm ? 7 : 5)));
        $('width').value = f(s.width);
        $('height').value = f(s.height);
        $('given').value = f($('method').value === 'height' ? s.width : s.height);
      }
      update();
    }
    commit();
  });
  form.addEventListener('submit', (e) => e.preventDefault());
  window.addEventListener('popstate', () => {
    load(location.search);
    committed = query();
    update();
  });
  $('rows').addEventListener('scroll', () => requestAnimationFrame(renderRows));
  $('download-csv').addEventListener('click', () => {
    const kind = $('kind').value;
    download($('download-csv'), engine.csv(kind, named(kind)), `morvane-${kind}.csv`);
  });
  $('download-report').addEventListener('click', () => {
    const kind = $('kind').value;
    download($('download-report'), engine.report(kind, named(kind), new Date()), 'report.txt');
  });
  $('download-answers').addEventListener('click', () => {
    const kind = $('kind').value;
    const a = engine.answers(kind, named(kind));
    if (a.text) download($('download-answers'), a.text, 'answers.txt');
  });
  document.body.dataset.ready = 'yes';
}

start().catch((e) => {
  $('problem-other').textContent = `The engine could not start: ${e.message}`;
});

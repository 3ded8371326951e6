// SPDX-License-Identifier: MIT
// The engine in JavaScript's terms: the library compiled to WebAssembly
// (engine.mjs, engine.wasm) behind the C interface of engine.cpp. Inputs go
// in by name, in morvane-report's words; answers come back as objects, and
// what cannot be computed as an InputError naming each input.
import createEngine from './engine.mjs';

// Inputs the report cannot be computed from: problems is [{input, message}].
export class InputError extends Error {
  constructor(problems) {
    super(problems.map((p) => p.message).join('; '));
    this.name = 'InputError';
    this.problems = problems;
  }
}

// `options` go to the module (Node's tests give wasmBinary, the bytes of engine.wasm).
export async function loadEngine(options = {}) {
  const m = await createEngine(options);

  // A string argument in the engine's memory, freed after the call.
  function withStrings(strings, call) {
    const pointers = strings.map((s) => {
      const size = m.lengthBytesUTF8(s) + 1;
      const p = m._malloc(size);
      m.stringToUTF8(s, p, size);
      return p;
    });
    try {
      return call(...pointers);
    } finally {
      pointers.forEach((p) => m._free(p));
    }
  }

  // [[name, value], ...] as the engine's "name=value" lines. A line break in
  // a value would split it into another input: it is refused here.
  function lines(named) {
    for (const [name, value] of named) {
      if (/[\r\n]/.test(name) || /[\r\n]/.test(value))
        throw new InputError([{ input: name, message: `${name}: a value of one line is expected` }]);
    }
    return named.map(([name, value]) => `${name}=${value}`).join('\n');
  }

  // The answer's text after its status letter, or the error it stands for.
  function answered(pointer) {
    const text = m.UTF8ToString(pointer);
    const status = text[0];
    const rest = text.slice(1);
    if (status === '0') return rest;
    if (status === '1') throw new InputError(JSON.parse(rest).problems);
    if (status === '3') return { noAnswers: rest };
    throw new Error(rest);
  }

  // The lowest mode's field of a ridged guide as the solver gives it, or
  // null: {columns, rows, height, mode, ridges, ex, ey} (its mode's name; row by row from the bottom
  // wall, each over |E| at the middle of the gap, NaN in the metal; the
  // cross-section in units of its width: its height, each ridge's
  // [x0, x1, y0, y1]).
  function fieldOf(described) {
    if (!described) return null;
    const cells = described.columns * described.rows;
    const at = m._engine_field_values() >> 2;
    return { ...described, ex: m.HEAPF32.slice(at, at + cells), ey: m.HEAPF32.slice(at + cells, at + 2 * cells) };
  }

  function ask(fn, kind, named, ...numbers) {
    return withStrings([kind, lines(named)], (k, n) => answered(fn(k, n, ...numbers)));
  }

  return {
    lists() {
      return JSON.parse(answered(m._engine_lists()));
    },
    // What every kind is: {kinds: [{name, title, tm_title, function, inputs, ridged_inputs, touchstone, sampled}],
    // inputs: [{name, length, flag, label, unit, fallback, delivered, choices, choice_labels}]}.
    descriptions() {
      return JSON.parse(answered(m._engine_descriptions()));
    },
    inputs(kind) {
      return JSON.parse(withStrings([kind], (k) => answered(m._engine_inputs(k))));
    },
    // The table as described for these inputs (heading: its title, heading
    // values, columns, row notes, figure), each row's kind (rowKind(k):
    // "data", "cutoff" or "infinity"), each column's values read back, a
    // mode report's curve of each row, cells(k), row k's cells as printed
    // (decoded when asked for), and a ridged guide's field (fieldOf).
    table(kind, named) {
      const heading = JSON.parse(ask(m._engine_table, kind, named));
      const rows = m._engine_rows();
      const kindsAt = m._engine_row_kinds();
      const kinds = m.HEAPU8.slice(kindsAt, kindsAt + rows);
      const names = heading.columns.map((c) => c.key);
      const columns = names.map((_, c) => {
        const at = m._engine_column(c) >> 2;
        return m.HEAPF32.slice(at, at + rows);
      });
      // A mode report's rows, each on its mode's curve (-1: none).
      const perMode = heading.figure.panels.some((p) => p.series.some((s) => s.per_mode));
      const curvesAt = m._engine_row_curves() >> 2;
      const curves = perMode ? m.HEAP32.slice(curvesAt, curvesAt + rows) : null;
      const startsAt = m._engine_row_starts() >> 2;
      const starts = m.HEAPU32.slice(startsAt, startsAt + rows + 1);
      const text = m.HEAPU8.slice(m._engine_cells(), m._engine_cells() + starts[rows]);
      const decoder = new TextDecoder();
      return {
        field: fieldOf(heading.field),
        heading,
        names,
        rows,
        kinds,
        columns,
        curves,
        rowKind: (k) => heading.row_kinds[kinds[k]],
        cells: (k) => decoder.decode(text.subarray(starts[k], starts[k + 1])).split(','),
      };
    },
    // The table as morvane-report --csv writes it: each value in full, in the inputs' units.
    csv(kind, named) {
      return ask(m._engine_csv, kind, named);
    },
    // A section's Touchstone file, as morvane-report --touchstone writes it.
    touchstone(kind, named) {
      return ask(m._engine_touchstone, kind, named);
    },
    // The report as morvane stores it, dated `when` (a Date).
    report(kind, named, when) {
      return ask(m._engine_report, kind, named, when.getMonth() + 1, when.getDate(), when.getFullYear(),
        when.getHours(), when.getMinutes(), when.getSeconds());
    },
    // The dialog's answers: {text} or {why} when the dialog cannot take them.
    answers(kind, named) {
      const a = ask(m._engine_answers, kind, named);
      return typeof a === 'string' ? { text: a } : { why: a.noAnswers };
    },
  };
}

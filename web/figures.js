// SPDX-License-Identifier: MIT
// The figures of morvane-plot's panels, drawn with uPlot from the table's
// values as read back from the report: the same curves, the cutoff and
// design markers, and the values at infinite frequency dashed. uPlot's
// legend reads out the values under the pointer.
/* global uPlot */

// Vertical lines across a panel at the given x values, labelled; a point
// (the design level) where a line has a level, on the first panel.
function markers(lines, first) {
  return {
    hooks: {
      draw: [(u) => {
        const { ctx } = u;
        ctx.save();
        ctx.font = `${12 * devicePixelRatio}px sans-serif`;
        ctx.textAlign = 'left';
        for (const line of lines) {
          if (!Number.isFinite(line.x)) continue;
          const x = Math.round(u.valToPos(line.x, 'x', true));
          if (x < u.bbox.left || x > u.bbox.left + u.bbox.width) continue;
          ctx.strokeStyle = line.colour;
          ctx.fillStyle = line.colour;
          if (line.level !== undefined) {
            if (!first) continue;
            const y = u.valToPos(line.level, 'y', true);
            const r = 6 * devicePixelRatio;
            ctx.setLineDash([]);
            ctx.lineWidth = 2 * devicePixelRatio;
            ctx.beginPath();
            ctx.moveTo(x - r, y);
            ctx.lineTo(x, y - r);
            ctx.lineTo(x + r, y);
            ctx.lineTo(x, y + r);
            ctx.closePath();
            ctx.stroke();
            ctx.fillText(line.label, x + r + 4, y - r);
            continue;
          }
          ctx.setLineDash(line.dash ?? [4, 4]);
          ctx.beginPath();
          ctx.moveTo(x, u.bbox.top);
          ctx.lineTo(x, u.bbox.top + u.bbox.height);
          ctx.stroke();
          ctx.fillText(line.label, x + 4, u.bbox.top + 14 * devicePixelRatio);
        }
        ctx.restore();
      }],
    },
  };
}


// The values uPlot draws: a gap (null) where the report prints none. A long
// sweep keeps, per pixel column, each curve's lowest and highest value in the
// order they came, as morvane-plot draws it: nothing to see is lost. A level
// (a value at infinite frequency) is a constant line across.
function decimated(x, series, columns) {
  const n = x.length;
  const value = (v) => (Number.isFinite(v) ? v : null);
  if (n <= 4 * columns) {
    return [Array.from(x), ...series.map((s) => (s.level !== undefined
      ? new Array(n).fill(value(s.level)) : Array.from(s.values, value)))];
  }
  const buckets = 2 * columns;
  const xs = [];
  const ys = series.map(() => []);
  for (let b = 0; b < buckets; ++b) {
    const from = Math.floor((b * n) / buckets);
    const to = Math.floor(((b + 1) * n) / buckets);
    if (to <= from) continue;
    xs.push(x[from], x[to - 1]);
    series.forEach((s, k) => {
      if (s.level !== undefined) { ys[k].push(value(s.level), value(s.level)); return; }
      const v = s.values;
      let low = NaN; let high = NaN; let lowAt = 0; let highAt = 0;
      for (let i = from; i < to; ++i) {
        if (v[i] < low || !(low === low)) { if (v[i] === v[i]) { low = v[i]; lowAt = i; } }
        if (v[i] > high || !(high === high)) { if (v[i] === v[i]) { high = v[i]; highAt = i; } }
      }
      if (lowAt <= highAt) ys[k].push(value(low), value(high)); else ys[k].push(value(high), value(low));
    });
  }
  return [xs, ...ys];
}

const labelFont = 'bold 12px system-ui, sans-serif';
let measure;

// An axis title that fits its axis: whole where there is room, else without
// what qualifies it ("at 10.0000 GHz", "over 12.0000 in": the heading says
// those), the quantity and its unit kept, else the unit.
function fitted(label, room) {
  measure ??= document.createElement('canvas').getContext('2d');
  measure.font = labelFont;
  if (measure.measureText(label).width <= room) return label;
  const plain = label.replace(/ (at|over|for) [^()]*?(?= \(|$)/, '');
  // Still too long: its unit alone, the panel's caption above it in full.
  return measure.measureText(plain).width <= room ? plain : (/\(([^()]*)\)$/.exec(plain)?.[1] ?? plain);
}

// A linear axis's tick labels to the decimals its step needs: uPlot's own
// may print two ticks of a small range alike (0.0015 and 0.0020 as 0.002).
function tickLabels(u, ticks) {
  const step = ticks.length > 1 ? Math.abs(ticks[1] - ticks[0]) : 0;
  let decimals = 0;
  while (decimals < 12 && step > 0 && Math.abs(step * 10 ** decimals - Math.round(step * 10 ** decimals)) > 1e-6 * step * 10 ** decimals) ++decimals;
  return ticks.map((v) => v.toFixed(decimals));
}

// One panel; a chart of the same curves from the last drawing takes the new
// values in place of being built again.
function panel(box, { title, xLabel, x, series, lines = [], logY = false, rightLabel, note = '', first = false }) {
  const key = [title, xLabel, logY, rightLabel, first, ...series.map((s) => s.label)].join('|');
  // Two panels side by side where there is room for both.
  const room = box.clientWidth || 800;
  const width = Math.max(280, (room >= 1000 ? Math.floor(room / 2) : Math.min(room, 1200)) - 12);
  const data = decimated(x, series, width);
  const kept = box.kept?.shift();
  if (kept && kept.key === key && kept.width === width) {
    kept.lines.splice(0, kept.lines.length, ...lines);
    kept.caption.textContent = title + note;
    kept.chart.setData(data);
    box.next.push(kept);
    return;  // left where it stands: no layout work
  }
  // The panels change as a whole (another kind of report): all go.
  for (const old of [kept, ...(box.kept ?? [])]) {
    if (!old) continue;
    old.chart.destroy();
    old.figure.remove();
  }
  box.kept = [];
  const figure = document.createElement('figure');
  const caption = document.createElement('figcaption');
  caption.textContent = title + note;
  figure.append(caption);
  box.append(figure);
  // At least four ticks on each axis, however narrow the panel, and room
  // for the axis title along its height on a phone.
  const height = Math.round(Math.min(320, Math.max(width * 0.6, 250)));
  const plotWidth = width - 80;
  const plotHeight = height - 60;
  const axes = [{ label: fitted(xLabel, plotWidth), labelFont, space: Math.min(50, plotWidth / 7) },
    { label: fitted(title, plotHeight), labelFont, size: 60, space: Math.min(30, plotHeight / 6), ...(logY ? {} : { values: tickLabels }) }];
  if (rightLabel) {
    axes.push({ scale: 'right', side: 1, label: fitted(rightLabel, plotHeight), labelFont, grid: { show: false }, size: 60, values: tickLabels });
  }
  const shownLines = [...lines];
  const opts = {
    width,
    height,
    scales: { x: { time: false }, y: logY ? { distr: 3 } : {}, ...(rightLabel ? { right: {} } : {}) },
    axes,
    // The legend reads out values under the pointer only: nothing stands in for them elsewhere.
    series: [{ label: xLabel, value: (u, v) => (v == null ? '' : v) }, ...series.map((s) => ({
      label: s.label, stroke: s.colour, width: 1.5, dash: s.dash, scale: s.right ? 'right' : 'y', spanGaps: false,
      // A level (dashed) is a line alone: no point markers on it.
      points: s.points ?? (s.level !== undefined ? { show: false } : {}), value: (u, v) => (v == null ? '' : v),
    }))],
    // A swatch is a stretch of its curve's line, dashed for a level.
    legend: { live: true, markers: { fill: 'transparent', dash: (u, i) => (u.series[i].dash?.length ? 'dashed' : 'solid') } },
    plugins: [markers(shownLines, first)],
  };
  const chart = new uPlot(opts, data, figure);
  box.next.push({ key, width, chart, figure, caption, lines: shownLines });
}

// A constant line across the sweep: a value at infinite frequency, dashed.
function level(label, colour, value, right = false) {
  return { label, colour, dash: [8, 5], right, level: value };
}

// The sweep's rows: all but a last Infinity row (its values apart).
function sweepRows(t) {
  const infinity = t.rows > 0 && t.rowKind(t.rows - 1) === 'infinity' ? t.rows - 1 : -1;
  return { count: infinity >= 0 ? infinity : t.rows, infinity };
}

// One curve per mode over the frequencies of the sweep: the engine puts each
// row on its mode's curve and names the curves.
function modeCurves(t, x, column, modes, colours) {
  const frequencies = [];
  const at = new Map();
  const points = modes.curves.map(() => []);
  for (let k = 0; k < t.rows; ++k) {
    const f = t.columns[x][k];
    if (!at.has(f)) { at.set(f, frequencies.length); frequencies.push(f); }
    const curve = t.curves[k];
    if (curve >= 0) points[curve].push([at.get(f), t.columns[column][k]]);
  }
  const series = modes.curves.map(({ label, tm }, c) => {
    const values = new Array(frequencies.length).fill(null);
    for (const [i, v] of points[c]) values[i] = Number.isFinite(v) ? v : null;
    // A TM mode's curve lies on its TE twin's: dashed with its own markers over it.
    return { label, colour: colours[c % colours.length], dash: tm ? [8, 5] : undefined, values,
      points: tm ? { show: true, size: 7, fill: '#fff' } : undefined };
  });
  return { frequencies, series, note: modes.note ? ` (${modes.note})` : '' };
}

// The report's figure as the engine describes it: its panels, each curve a
// column of the table, the values at infinite frequency dashed, the markers
// across the panels, the design level on the first; its caption below.
export function drawFigures(box, t, caption) {
  box.kept = box.next ?? [];
  box.next = [];
  const figure = t.heading.figure;
  const colours = figure.colours.map((c) => c.rgb);
  let greyDash = [4, 4];
  const lines = figure.markers.map((m) => {
    const line = { x: Number(m.x), label: m.label, colour: m.design ? figure.design_colour : figure.marker_colour,
      dash: m.design ? [] : greyDash };
    if (m.level !== undefined) line.level = Number(m.level);
    else if (!m.design) greyDash = [2, 3];
    return line;
  });
  const { count: n, infinity } = sweepRows(t);
  const column = (c) => t.columns[c].subarray(0, n);
  const inf = (c) => (infinity >= 0 ? t.columns[c][infinity] : NaN);
  const x = column(figure.x);
  for (const p of figure.panels) {
    const perMode = p.series.find((s) => s.per_mode);
    if (perMode) {
      const { frequencies, series, note } = modeCurves(t, figure.x, perMode.column, perMode.per_mode, colours);
      panel(box, { title: p.title, note, xLabel: figure.x_title, x: frequencies, series, logY: p.log_y, lines,
        first: p === figure.panels[0] });
      continue;
    }
    const series = [];
    for (const s of p.series)
      series.push({ label: s.label, colour: colours[s.colour % colours.length], right: s.right, values: column(s.column) });
    for (const s of p.series)
      if (s.at_infinity) series.push(level(s.at_infinity, colours[s.colour % colours.length], inf(s.column), s.right));
    panel(box, { title: p.title, xLabel: figure.x_title, x, series, lines, logY: p.log_y,
      rightLabel: p.right_title || undefined, first: p === figure.panels[0] });
  }
  caption.textContent = figure.caption.join(' ');
  for (const left of box.kept) {
    left.chart.destroy();
    left.figure.remove();
  }
  box.kept = [];
}

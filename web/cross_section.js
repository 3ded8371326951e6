// SPDX-License-Identifier: MIT
// A ridged guide's cross-section drawn to scale with its lowest mode's
// electric field as the solver gives it (engine.field): brighter where |E|
// is larger, up to its value at the middle of the gap (the ridges' corners,
// where the field is stronger still, show as bright), and short strokes
// along E. The ridges are drawn from their dimensions, not from the samples.

// A dark-to-bright colour scale that stays readable in grey.
const scale = [[48, 18, 59], [70, 107, 227], [40, 188, 235], [50, 241, 152], [164, 252, 60], [251, 185, 56]];

function colourAt(t) {
  const at = Math.min(Math.max(t, 0), 1) * (scale.length - 1);
  const k = Math.min(Math.floor(at), scale.length - 2);
  const f = at - k;
  return scale[k].map((v, c) => Math.round(v + (scale[k + 1][c] - v) * f));
}

const legendHeight = 34;  // CSS pixels under the guide: the colour bar and its labels

// Draws `picture` in the figure's canvas (hides the figure where it is null).
export function drawCrossSection(figure, picture) {
  figure.hidden = !picture;
  if (!picture) return;
  const { columns, rows, height, ridges, ex, ey, mode } = picture;
  figure.querySelector('figcaption').textContent = `${mode}’s electric field across the guide, drawn to scale`;
  figure.querySelector('canvas').setAttribute('aria-label', `The cross-section with the ridges in grey and the field of ${mode} in colour, brighter where it is stronger, with strokes along it`);
  const room = Math.max(240, Math.min(figure.parentElement.clientWidth || 560, 560));
  const width = Math.round(Math.min(room, 360 / height));  // a tall guide kept to a screen's height
  const guideHeight = Math.round(width * height);
  const ratio = window.devicePixelRatio || 1;
  const canvas = figure.querySelector('canvas');
  canvas.width = Math.round(width * ratio);
  canvas.height = Math.round((guideHeight + legendHeight) * ratio);
  canvas.style.width = `${width}px`;
  canvas.style.height = `${guideHeight + legendHeight}px`;
  const ctx = canvas.getContext('2d');
  ctx.scale(ratio, ratio);

  // The field at the picture's own cells, the bottom row last, then scaled smoothly.
  const cells = new ImageData(columns, rows);
  for (let r = 0; r < rows; ++r) {
    for (let c = 0; c < columns; ++c) {
      const k = r * columns + c;
      const magnitude = Math.hypot(ex[k], ey[k]);
      if (!Number.isFinite(magnitude)) continue;  // metal: the ridge is drawn over it
      const at = ((rows - 1 - r) * columns + c) * 4;
      cells.data.set([...colourAt(magnitude), 255], at);
    }
  }
  const field = document.createElement('canvas');
  field.width = columns;
  field.height = rows;
  field.getContext('2d').putImageData(cells, 0, 0);
  ctx.imageSmoothingEnabled = true;
  ctx.drawImage(field, 0, 0, width, guideHeight);

  // Strokes along E on a coarse grid, as long as the field is strong (up to the gap's).
  const step = Math.max(1, Math.round(columns / 20));
  const spacing = (width / columns) * step;
  ctx.strokeStyle = 'rgba(255, 255, 255, 0.8)';
  ctx.lineWidth = 1.25;
  ctx.beginPath();
  for (let r = Math.floor(step / 2); r < rows; r += step) {
    for (let c = Math.floor(step / 2); c < columns; c += step) {
      const k = r * columns + c;
      const magnitude = Math.hypot(ex[k], ey[k]);
      if (!(magnitude > 0.05)) continue;
      const half = (0.42 * spacing * Math.min(magnitude, 1)) / magnitude;
      const x = ((c + 0.5) / columns) * width;
      const y = guideHeight - ((r + 0.5) / rows) * guideHeight;
      ctx.moveTo(x - ex[k] * half, y + ey[k] * half);
      ctx.lineTo(x + ex[k] * half, y - ey[k] * half);
    }
  }
  ctx.stroke();

  // The metal: the ridges to their dimensions, and the walls.
  const px = (x) => x * width;
  const py = (y) => guideHeight - (y / height) * guideHeight;
  ctx.fillStyle = '#9aa3ad';
  ctx.strokeStyle = '#1b1f24';
  ctx.lineWidth = 2;
  for (const [x0, x1, y0, y1] of ridges) {
    ctx.fillRect(px(x0), py(y1), px(x1) - px(x0), py(y0) - py(y1));
    ctx.strokeRect(px(x0), py(y1), px(x1) - px(x0), py(y0) - py(y1));
  }
  ctx.strokeRect(1, 1, width - 2, guideHeight - 2);

  // The colour bar: from no field to the field at the middle of the gap.
  const barTop = guideHeight + 6;
  const bar = ctx.createLinearGradient(0, 0, width, 0);
  scale.forEach((c, k) => bar.addColorStop(k / (scale.length - 1), `rgb(${c.join(',')})`));
  ctx.fillStyle = bar;
  ctx.fillRect(0, barTop, width, 10);
  ctx.fillStyle = '#1b1f24';
  ctx.font = '12px system-ui, sans-serif';
  ctx.textBaseline = 'top';
  ctx.textAlign = 'left';
  ctx.fillText('|E| 0', 0, barTop + 13);
  ctx.textAlign = 'right';
  ctx.fillText('the gap’s field and above', width, barTop + 13);
}

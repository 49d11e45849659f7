// How far an indicator the page draws (a highlight, a focus ring) stands out from what it lies
// on, read from two screenshots of the same place: one without it, one with it. WCAG's contrast
// ratio of the colours' relative luminances.
const {PNG} = require('pngjs');

function luminance([r, g, b]) {
  const linear = (c) => {
    const v = c / 255;
    return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

function contrast(a, b) {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

// The viewport as the screen shows it, for before and after.
async function shot(page) {
  return PNG.sync.read(Buffer.from(await page.screenshot()));
}

function mostCommon(colours) {
  const counts = new Map();
  for (const colour of colours) counts.set(colour.join(','), (counts.get(colour.join(',')) || 0) + 1);
  const [best] = [...counts].sort((a, b) => b[1] - a[1])[0] || [''];
  return best.split(',').map(Number);
}

// Of the pixels inside the rectangle (CSS pixels, on a page of pixel ratio 1) that the indicator
// changed: its own colour, the most common of them after, and the colour it was drawn over, the
// most common of them before, with their contrast; null where nothing changed.
function indicator(before, after, rect) {
  const drawn = [];
  const under = [];
  for (let y = Math.max(0, Math.floor(rect.top)); y < Math.min(after.height, Math.ceil(rect.bottom)); y++)
    for (let x = Math.max(0, Math.floor(rect.left)); x < Math.min(after.width, Math.ceil(rect.right)); x++) {
      const at = (y * after.width + x) * 4;
      const was = [...before.data.subarray(at, at + 3)];
      const is = [...after.data.subarray(at, at + 3)];
      if (was.join() === is.join()) continue;
      under.push(was);
      drawn.push(is);
    }
  if (!drawn.length) return null;
  const colour = mostCommon(drawn);
  const beneath = mostCommon(under);
  return {colour, beneath, ratio: contrast(colour, beneath), pixels: drawn.length};
}

module.exports = {contrast, shot, indicator};

// What every map picture shares: the map data, SVG paths of geometries in a
// projection, rendering and the indexed PNG writer.

import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { Resvg } from "@resvg/resvg-js";
import { quantise, encodeIndexedPng } from "./quantise.mjs";

const here = dirname(fileURLToPath(import.meta.url));
export const PICTURES = join(here, "..", "..", "assets", "pictures");

export const COLOURS = {
  ocean: "#0D1F37",
  land: "#2A3F5C",
  coast: "#35506F",
  country: "#4A6688",
  state: "#344C6B",
  lake: "#0F223B",
  graticule: "#132A47",
};

export function load(relative) {
  return JSON.parse(readFileSync(join(here, "node_modules", relative), "utf8"));
}

// Rings that cross the 180th meridian (Russia's, among others) jump from
// +180 to -180; made continuous they would otherwise span the whole width.
function unwrap(ring) {
  const out = [];
  let shift = 0;
  for (let i = 0; i < ring.length; i++) {
    const [lon, lat] = ring[i];
    if (i > 0) {
      const step = lon + shift - out[i - 1][0];
      if (step > 180) shift -= 360;
      else if (step < -180) shift += 360;
    }
    out.push([lon + shift, lat]);
  }
  return out;
}

// A map: `project` takes [lon, lat] (longitude negative west) to picture
// pixels; `area` is the longitude and latitude range drawn, with a margin so
// lines leaving the edge are kept; `turns` are the whole-turn shifts tried
// for each part (a world map keeps the copy of an unwrapped ring that falls
// back onto the picture).
export function pathMaker({ project, area, turns = [-360, 0, 360] }) {
  const { lonMin, lonMax, latMin, latMax } = area;

  function ringVisible(ring) {
    let x0 = Infinity, x1 = -Infinity, y0 = Infinity, y1 = -Infinity;
    for (const [lon, lat] of ring) {
      x0 = Math.min(x0, lon); x1 = Math.max(x1, lon);
      y0 = Math.min(y0, lat); y1 = Math.max(y1, lat);
    }
    return x1 >= lonMin && x0 <= lonMax && y1 >= latMin && y0 <= latMax;
  }

  function ringPath(ring, close) {
    let d = "";
    let last = "";
    for (let i = 0; i < ring.length; i++) {
      const [x, y] = project(ring[i]);
      const p = `${x.toFixed(2)} ${y.toFixed(2)}`;
      if (p === last) continue;
      d += (i === 0 ? "M" : "L") + p;
      last = p;
    }
    return close ? d + "Z" : d;
  }

  // Copies of a part, moved by whole turns, that fall on the picture.
  function visibleCopies(rings) {
    const parts = [];
    for (const turn of turns) {
      const moved = rings.map((r) => r.map(([lon, lat]) => [lon + turn, lat]));
      if (ringVisible(moved[0])) parts.push(moved);
    }
    return parts;
  }

  // SVG path data of a GeoJSON geometry, keeping only parts near the picture.
  return function pathOf(geometry) {
    const { type, coordinates } = geometry;
    const polygons =
      type === "Polygon" ? [coordinates] : type === "MultiPolygon" ? coordinates : null;
    if (polygons) {
      return polygons
        .flatMap((rings) => visibleCopies(rings.map(unwrap)))
        .map((rings) => rings.map((r) => ringPath(r, true)).join(""))
        .join("");
    }
    const lines =
      type === "LineString" ? [coordinates] : type === "MultiLineString" ? coordinates : [];
    return lines
      .flatMap((l) => visibleCopies([unwrap(l)]))
      .map(([l]) => ringPath(l, false))
      .join("");
  };
}

export const line = (d, colour, width) =>
  `<path d="${d}" fill="none" stroke="${colour}" stroke-width="${width}" ` +
  `stroke-linejoin="round" stroke-linecap="round"/>`;

// crisp: no anti-aliasing, so every pixel holds exactly one fill colour.
export function render(svg, { crisp = false } = {}) {
  const png = new Resvg(svg, {
    fitTo: { mode: "original" },
    shapeRendering: crisp ? 1 : 2, // crispEdges, or geometricPrecision
    font: { loadSystemFonts: false },
  }).render();
  return { width: png.width, height: png.height, pixels: png.pixels };
}

export function writePng(file, { width, height, pixels }) {
  const { palette, indices, colours } = quantise(pixels);
  mkdirSync(dirname(file), { recursive: true });
  const png = encodeIndexedPng(width, height, palette, indices);
  writeFileSync(file, png);
  return { colours, palette: palette.length, bytes: png.length };
}

// Whether a picture pixel near the point has the colour: a city on the coast
// may sit on the shoreline itself, so a few pixels around it are searched.
export function nearColour({ width, height, pixels }, x, y, radius, rgb) {
  for (let dy = -radius; dy <= radius; dy++) {
    for (let dx = -radius; dx <= radius; dx++) {
      const px = Math.round(x) + dx, py = Math.round(y) + dy;
      if (px < 0 || py < 0 || px >= width || py >= height) continue;
      const i = (py * width + px) * 4;
      if (rgb.every((v, k) => Math.abs(pixels[i + k] - v) <= 2)) return true;
    }
  }
  return false;
}

// Distance in pixels from the point to the nearest pixel of exactly that
// colour within radius; Infinity when there is none.
export function distanceToColour({ width, height, pixels }, x, y, radius, rgb) {
  let best = Infinity;
  const cx = Math.round(x), cy = Math.round(y);
  for (let dy = -radius; dy <= radius; dy++) {
    for (let dx = -radius; dx <= radius; dx++) {
      const px = cx + dx, py = cy + dy;
      if (px < 0 || py < 0 || px >= width || py >= height) continue;
      const i = (py * width + px) * 4;
      if (rgb.every((v, k) => pixels[i + k] === v)) best = Math.min(best, Math.hypot(dx, dy));
    }
  }
  return best;
}

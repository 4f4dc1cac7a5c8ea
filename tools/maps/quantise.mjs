// Palette reduction and an indexed-colour PNG writer, so the map ships as a
// small 8-bit file. The map is a handful of flat colours plus the blends that
// anti-aliasing makes between them, so a popularity palette (most frequent
// colours first, skipping near-duplicates) loses nothing visible.

import { deflateSync } from "node:zlib";

const key = (r, g, b) => (r << 16) | (g << 8) | b;
const rgb = (k) => [(k >> 16) & 255, (k >> 8) & 255, k & 255];

function distance2(a, b) {
  const dr = a[0] - b[0], dg = a[1] - b[1], db = a[2] - b[2];
  return dr * dr + dg * dg + db * db;
}

// pixels: RGBA bytes (opaque). Returns { palette: [[r,g,b]...], indices }.
export function quantise(pixels, minDistance = 1, size = 256) {
  const counts = new Map();
  for (let i = 0; i < pixels.length; i += 4) {
    const k = key(pixels[i], pixels[i + 1], pixels[i + 2]);
    counts.set(k, (counts.get(k) || 0) + 1);
  }
  const byCount = [...counts.entries()].sort((a, b) => b[1] - a[1]).map(([k]) => rgb(k));
  const palette = [];
  const limit = minDistance * minDistance;
  for (const c of byCount) {
    if (palette.length >= size) break;
    if (palette.every((p) => distance2(p, c) > limit)) palette.push(c);
  }
  const nearest = new Map();
  for (const k of counts.keys()) {
    const c = rgb(k);
    let best = 0, bestD = Infinity;
    for (let j = 0; j < palette.length; j++) {
      const d = distance2(palette[j], c);
      if (d < bestD) { bestD = d; best = j; }
    }
    nearest.set(k, best);
  }
  const indices = new Uint8Array(pixels.length / 4);
  for (let i = 0, p = 0; i < pixels.length; i += 4, p++) {
    indices[p] = nearest.get(key(pixels[i], pixels[i + 1], pixels[i + 2]));
  }
  return { palette, indices, colours: counts.size };
}

const CRC_TABLE = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
})();

function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = CRC_TABLE[(c ^ b) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, "ascii");
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

export function encodeIndexedPng(width, height, palette, indices) {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8; // bit depth
  ihdr[9] = 3; // indexed colour
  const plte = Buffer.from(palette.flat());
  // Filter type 0 on every row: the usual best choice for palette images.
  const raw = Buffer.alloc((width + 1) * height);
  for (let y = 0; y < height; y++) {
    raw[y * (width + 1)] = 0;
    raw.set(indices.subarray(y * width, (y + 1) * width), y * (width + 1) + 1);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", ihdr),
    chunk("PLTE", plte),
    chunk("IDAT", deflateSync(raw, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

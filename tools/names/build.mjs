// Builds the compiled-in name tables, src/tables/names_data.cpp, from the pools in pools.mjs.
//
//   node build.mjs           writes the file
//   node build.mjs --check   rebuilds in memory and fails if the file differs
//
// The tables have a fixed shape: 850 last names, of which 832 are different (18 stand twice),
// the last eight standing nowhere else; 481 first names, 329 different, where 82 names stand
// several times (152 extra copies) so that they are drawn more often; 18 names in both tables.
// The selection and the order come from a seeded random source, so every run gives the same
// tables.
import { readFileSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { FIRST, LAST, LAST_EIGHT, PARTICLE, SHARED, TWICE } from './pools.mjs';

const HERE = dirname(fileURLToPath(import.meta.url));
const OUT = join(HERE, '..', '..', 'src', 'tables', 'names_data.cpp');
const SEED = 20140101;

export const LAST_COUNT = 850;
export const COACH_LAST_COUNT = 842;  // coaches and prospects draw only these
export const FIRST_COUNT = 481;
const FIRST_DISTINCT = 329;
const LAST_DISTINCT = 832;

// Copies of the most common first names: [copies, number of names]. 82 names, 152 extra copies.
const FIRST_COPIES = [[7, 1], [6, 2], [5, 5], [4, 10], [3, 22], [2, 42]];

// A small seeded generator (mulberry32): uniform reals in [0, 1).
export function seededRandom(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

export function shuffle(list, random) {
  const out = [...list];
  for (let i = out.length - 1; i > 0; i -= 1) {
    const j = Math.floor(random() * (i + 1));
    [out[i], out[j]] = [out[j], out[i]];
  }
  return out;
}

const unique = (list) => [...new Set(list)];

function fail(message) {
  throw new Error(`name tables: ${message}`);
}

function buildFirstNames(random) {
  const shared = new Set(SHARED);
  const own = unique(FIRST).filter((n) => !shared.has(n)).slice(0, FIRST_DISTINCT - SHARED.length);
  if (own.length !== FIRST_DISTINCT - SHARED.length) fail('the first-name pool is too small');
  const distinct = [...own, ...SHARED];
  const entries = [];
  let k = 0;
  for (const [copies, names] of FIRST_COPIES) {
    for (let n = 0; n < names; n += 1, k += 1) {
      for (let c = 0; c < copies; c += 1) entries.push(distinct[k]);
    }
  }
  for (; k < distinct.length; k += 1) entries.push(distinct[k]);
  return shuffle(entries, random);
}

function buildLastNames(random, firstNames) {
  const firsts = new Set(firstNames);
  const reserved = new Set([...SHARED, ...LAST_EIGHT, PARTICLE, ...TWICE]);
  const special = (n) => /[-' ]/.test(n);
  // A pool name that is also a first name would be a 19th shared name: it stays a first name.
  const pool = unique(LAST).filter((n) => !firsts.has(n) && !reserved.has(n));
  const fixed = [...SHARED, PARTICLE, ...TWICE, ...pool.filter(special)];
  const rest = shuffle(pool.filter((n) => !special(n)), random);
  const wanted = LAST_DISTINCT - LAST_EIGHT.length - fixed.length;
  if (rest.length < wanted) fail('the last-name pool is too small');
  const distinct = [...fixed, ...rest.slice(0, wanted)];
  const body = shuffle([...distinct, ...TWICE], random);
  return [...body, ...LAST_EIGHT];
}

// Every condition the game relies on; the C++ tests check the same.
export function checkNames({ lastnames, firstNames }) {
  if (lastnames.length !== LAST_COUNT) fail(`${lastnames.length} last names`);
  if (firstNames.length !== FIRST_COUNT) fail(`${firstNames.length} first names`);
  const count = (list) => list.reduce((m, n) => m.set(n, (m.get(n) ?? 0) + 1), new Map());
  const lastCounts = count(lastnames);
  if (lastCounts.size !== LAST_DISTINCT) fail(`${lastCounts.size} different last names`);
  const twice = [...lastCounts.values()].filter((c) => c === 2).length;
  if (twice !== 18 || [...lastCounts.values()].some((c) => c > 2)) fail('last-name duplicates');
  for (const n of lastnames.slice(COACH_LAST_COUNT)) {
    if (lastCounts.get(n) !== 1) fail(`${n} of the last eight stands twice`);
  }
  const firstCounts = count(firstNames);
  if (firstCounts.size !== FIRST_DISTINCT) fail(`${firstCounts.size} different first names`);
  const repeated = [...firstCounts.values()].filter((c) => c > 1);
  if (repeated.length !== 82) fail(`${repeated.length} repeated first names`);
  if (FIRST_COUNT - FIRST_DISTINCT !== 152) fail('repeated entries');
  const both = [...firstCounts.keys()].filter((n) => lastCounts.has(n));
  if (both.length !== 18) fail(`${both.length} names in both tables`);
  if (lastnames.slice(COACH_LAST_COUNT).some((n) => firstCounts.has(n))) {
    fail('a name of the last eight is also a first name');
  }
  const particles = lastnames.filter((n) => /^[a-z]/.test(n));
  if (particles.length !== 1 || !/^[a-z]+ [A-Z][a-z]+$/.test(particles[0])) fail('the particle');
  for (const n of lastnames) {
    if (n.length < 2 || n.length > 14) fail(`last name ${n}: length`);
    if (n !== particles[0] && !/^[A-Z](?:[A-Za-z]|[-' ](?=[A-Za-z]))*$/.test(n)) fail(`last name ${n}`);
  }
  for (const n of firstNames) {
    if (!/^[A-Z][a-z]{1,9}$/.test(n)) fail(`first name ${n}`);
  }
}

export function buildNames() {
  const random = seededRandom(SEED);
  const firstNames = buildFirstNames(random);
  const lastnames = buildLastNames(random, firstNames);
  const tables = { lastnames, firstNames };
  checkNames(tables);
  return tables;
}

export const quote = (s) => `"${s.replace(/\\/g, '\\\\').replace(/"/g, '\\"')}"`;

// Writes a generated source file, or with --check only compares it and fails when it differs.
export function writeOrCheck(path, text) {
  const name = basename(path);
  if (process.argv.includes('--check')) {
    let old = '';
    try { old = readFileSync(path, 'utf8'); } catch { /* missing counts as stale */ }
    if (old !== text) {
      console.error(`${name} differs from what the tool builds`);
      process.exit(1);
    }
    return;
  }
  writeFileSync(path, text);
  console.log(`wrote ${name}`);
}

function rowsOf(list, perLine) {
  const lines = [];
  for (let i = 0; i < list.length; i += perLine) {
    lines.push(`    ${list.slice(i, i + perLine).map(quote).join(', ')},  // ${i}`);
  }
  return lines;
}

function source({ lastnames, firstNames }) {
  return [
    '// Generated by tools/names/build.mjs; do not edit.',
    '// clang-format off',
    '#include "tables/name_rows.h"',
    '',
    'namespace qx::tables {',
    '',
    '// Entries 842-849 stand nowhere else: only rookies are given them.',
    'const char* const kLastNames[kLastNameCount] = {',
    ...rowsOf(lastnames, 8),
    '};',
    '',
    '// A name standing several times is drawn that much more often.',
    'const char* const kFirstNames[kFirstNameCount] = {',
    ...rowsOf(firstNames, 8),
    '};',
    '',
    '}  // namespace qx::tables',
    '',
  ].join('\n');
}

function main() {
  writeOrCheck(OUT, source(buildNames()));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) main();

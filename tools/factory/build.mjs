// Builds the factory rows of the default league, src/tables/factory_data.cpp: the 30 team rows,
// the 404 player rows, the 73 coach rows and the rows of last year's 24 draftees.
//
//   node build.mjs            writes the file
//   node build.mjs --check    rebuilds in memory and fails if the file differs
//   node build.mjs --report   prints a summary of the league (teams, payrolls, stars)
//
// Names come from the name tables (tools/names). All figures are drawn from one seeded random
// source and every condition of the factory rows is checked before anything is written.
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { buildNames, quote, seededRandom, writeOrCheck } from '../names/build.mjs';
import {
  BIG_ROSTER_TEAM, COACH_VALUE_RANGE, DRAFTEE_COUNT, Draws, FORM_SEED_RANGE, FREE_AGENT_COUNT,
  PAYROLL_RANGE, PLAYER_RANGES,
  POSITION_COUNTS, POSITIONS, SALARY_CAP, SALARY_RANGE, TEAMS_ABOVE_CAP, TEAM_COUNT, VALUE_RANGE,
  buildCoaches, buildPlayers, coachValue, formSeeds, nameDrawer, playerSalary, playerValue,
} from './league.mjs';
import { DENIED_NAMES } from './denied.mjs';
import { EAST_DIVISIONS, EAST_ROWS, TEAMS } from './teams.mjs';

const HERE = dirname(fileURLToPath(import.meta.url));
const OUT = join(HERE, '..', '..', 'src', 'tables', 'factory_data.cpp');
const SEED = 1112;
const MAP_TOLERANCE_PX = 25;

function fail(message) {
  throw new Error(`factory rows: ${message}`);
}

export function buildLeague() {
  const names = buildNames();
  const d = new Draws(seededRandom(SEED));
  const nextName = nameDrawer(d, names);
  const players = buildPlayers(d, names, TEAMS, nextName);
  const coaches = buildCoaches(d, nextName);
  const league = { teams: TEAMS, players, coaches, draftees: players.flatMap((p, i) => (p.draftee ? [i] : [])) };
  checkLeague(league, names);
  return league;
}

const inRange = (x, [lo, hi]) => typeof x === 'number' && Number.isFinite(x) && x >= lo && x <= hi;
const whole = (x) => Number.isInteger(x);

// Every condition the program relies on and every count and range of the factory rows.
export function checkLeague({ teams, players, coaches, draftees }, names) {
  // Teams.
  if (teams.length !== TEAM_COUNT) fail('team count');
  const divisions = {};
  teams.forEach((t, i) => {
    if (t.index !== i) fail(`team ${i}: index`);
    if (t.nickname.length < 4 || t.nickname.length > 15) fail(`team ${i}: nickname`);
    if (t.arena.length < 11 || t.arena.length > 26) fail(`team ${i}: arena`);
    if (!whole(t.capacity) || t.capacity <= 0) fail(`team ${i}: capacity`);
    if (EAST_ROWS.includes(i) !== EAST_DIVISIONS.includes(t.division)) fail(`team ${i}: conference`);
    divisions[t.division] = (divisions[t.division] ?? 0) + 1;
    const [north, west] = t.cityAt;
    const [x, y] = t.mapPoint;
    if (x < 0 || x > 960 || y < 0 || y > 640) fail(`team ${i}: marker off the map`);
    if (Math.hypot(1618 - west * 10.2 - x, 700 - north * 10.2 - y) > MAP_TOLERANCE_PX) {
      fail(`team ${i}: marker far from ${t.cityState}`);
    }
    if (!/^[A-Z]{2,3}$/.test(t.tag)) fail(`team ${i}: tag`);
  });
  if (Object.values(divisions).some((n) => n !== 5) || Object.keys(divisions).length !== 6) fail('divisions');

  // Players.
  if (players.length !== 404) fail('player count');
  const positions = Object.fromEntries(POSITIONS.map((p) => [p, 0]));
  const rosters = Array.from({ length: TEAM_COUNT }, () => []);
  let free = 0;
  players.forEach((p, i) => {
    positions[p.position] += 1;
    if (p.team === -1) free += 1;
    else if (whole(p.team) && p.team >= 0 && p.team < TEAM_COUNT) rosters[p.team].push(p);
    else fail(`player ${i}: team`);
    for (const [field, range] of Object.entries(PLAYER_RANGES)) {
      if (!inRange(p[field], range)) fail(`player ${i}: ${field} ${p[field]} outside ${range}`);
    }
    for (const field of ['age', 'games', 'defence', 'flashiness', 'fastBreak', 'personality', 'potential', 'stamina']) {
      if (!whole(p[field])) fail(`player ${i}: ${field} is not whole`);
    }
    if (!/^[A-Z]{2,3}$/.test(p.tag)) fail(`player ${i}: tag`);
    if (!names.firstNames.includes(p.firstName) || !names.lastnames.slice(0, 842).includes(p.lastName)) {
      fail(`player ${i}: name outside the tables`);
    }
    const value = playerValue(p);
    if (!inRange(value, VALUE_RANGE)) fail(`player ${i}: value ${value}`);
    if (!inRange(playerSalary(value), SALARY_RANGE)) fail(`player ${i}: salary`);
    if (!formSeeds(p).every((seed) => inRange(seed, FORM_SEED_RANGE))) fail(`player ${i}: form seeds`);
  });
  for (const p of POSITIONS) if (positions[p] !== POSITION_COUNTS[p]) fail(`${positions[p]} ${p}`);
  if (free !== FREE_AGENT_COUNT) fail(`${free} free agents`);
  let aboveCap = 0;
  rosters.forEach((roster, t) => {
    if (roster.length !== (t === BIG_ROSTER_TEAM ? 13 : 12)) fail(`team ${t}: ${roster.length} players`);
    for (const p of POSITIONS) if (!roster.some((x) => x.position === p)) fail(`team ${t}: no ${p}`);
    const sum = roster.reduce((a, p) => a + playerSalary(playerValue(p)), 0);
    if (!inRange(sum, PAYROLL_RANGE)) fail(`team ${t}: payroll ${sum}`);
    if (sum > SALARY_CAP) aboveCap += 1;
  });
  if (aboveCap !== TEAMS_ABOVE_CAP) fail(`${aboveCap} teams above the cap`);
  if (players.filter((p) => p.tag === 'FA').length !== 63) fail('"FA" tags');
  const ages = players.map((p) => p.age);
  if (ages.filter((a) => a >= 21 && a <= 26).length * 2 <= players.length) fail('ages: most 21-26');
  if (ages.filter((a) => a >= 34).length < 10) fail('ages: some 34-37');
  const fullNames = new Set([...players, ...coaches].map((x) => `${x.firstName} ${x.lastName}`));
  if (fullNames.size !== players.length + coaches.length) fail('a full name stands twice');
  // No entry bears the name of a real player or coach.
  const denied = new Set(DENIED_NAMES);
  [...players, ...coaches].forEach((x, i) => {
    if (denied.has(`${x.firstName} ${x.lastName}`)) fail(`row ${i}: ${x.firstName} ${x.lastName} is on the denied list`);
  });

  // Draftees.
  if (draftees.length !== DRAFTEE_COUNT) fail('draftee count');
  const drafted = draftees.map((i) => players[i]);
  if (drafted.filter((p) => p.team === -1).length !== 1) fail('one draftee is a free agent');
  if (drafted.some((p) => p.age < 19 || p.age > 30)) fail('draftee ages');

  // Coaches.
  if (coaches.length !== 73) fail('coach count');
  coaches.forEach((c, i) => {
    const expected = i < 30 ? [i, 'HC'] : i < 60 ? [i - 30, 'AC'] : [-1, 'NA'];
    if (c.team !== expected[0] || c.position !== expected[1]) fail(`coach ${i}: team or post`);
    if (!inRange(c.age, [36, 68]) || !inRange(c.authority, [28, 90])) fail(`coach ${i}: age or authority`);
    if (!inRange(c.personality, [50, 95]) || !inRange(c.potential, [50, 95])) fail(`coach ${i}: personality or potential`);
    if (c.abilities.length !== 14 || c.abilities.some((a) => !whole(a) || !inRange(a, [13, 100]))) fail(`coach ${i}: abilities`);
    if (c.value !== coachValue(c.abilities) || !inRange(c.value, COACH_VALUE_RANGE)) fail(`coach ${i}: value`);
    if (!names.firstNames.includes(c.firstName) || !names.lastnames.slice(0, 842).includes(c.lastName)) {
      fail(`coach ${i}: name outside the tables`);
    }
  });
}

// --- Output -------------------------------------------------------------------------------------

const num = (x) => String(Number(x.toFixed(4)));

function teamLine(t) {
  return `    {${[quote(t.nickname), quote(t.city), quote(t.country), quote(t.cityState), quote(t.arena),
    t.capacity, t.population, t.index, quote(t.division), t.mapPoint[0], t.mapPoint[1]].join(', ')}},`;
}

function playerLine(p, i) {
  const fields = [quote(p.firstName), quote(p.lastName), quote(p.tag), quote(p.position), p.age,
    p.games, p.minutes, p.team, p.defence, p.to, p.fta, p.ftp, p.insideFga, p.insideFgp, p.tpa,
    p.tpp, p.oreb, p.flashiness, p.dreb, p.fastBreak, p.ast, p.personality, p.potential, p.stl,
    p.blk, p.stamina];
  return `    {${fields.map((f) => (typeof f === 'number' ? num(f) : f)).join(', ')}},  // ${i}`;
}

function coachSalary(value) {
  const s = Math.floor(((value - 45) / 10) ** 2 / 2 * 100 + 0.5) / 100;
  return s < 0.28 ? 0.28 : s;
}

function coachLine(c, i) {
  // Salary, contract years, value, morale, expectation and the reserved column are placeholders
  // that the build draws again; the offer is empty and the ident is the row.
  const fields = [c.team, quote(c.firstName), quote(c.lastName), c.age, quote(c.position),
    num(coachSalary(c.value)), 1, 0, 0, -1, c.value, 50, c.authority, c.value, c.personality,
    `{${c.abilities.join(', ')}}`, i, 0, c.potential];
  return `    {${fields.join(', ')}},  // ${i}`;
}

function source({ teams, players, coaches, draftees }) {
  return [
    '// Generated by tools/factory/build.mjs; do not edit.',
    '// clang-format off',
    '#include "tables/factory_rows.h"',
    '',
    'namespace qx::tables {',
    '',
    '// Nickname, city, country, city and state, arena, capacity, population, index, division,',
    '// map point.',
    'const TeamRow kTeamRows[kTeamRowCount] = {',
    ...teams.map(teamLine),
    '};',
    '',
    '// First and last name, tag, position, age, games, minutes, team, defence, TO, FTA, FTP,',
    '// inside FGA, inside FGP, TPA, TPP, OREB, flashiness, DREB, fast break, AST, personality,',
    '// potential, STL, BLK, stamina. Attempts are totals over the games, the rest per game.',
    'const PlayerRow kPlayerRows[kPlayerRowCount] = {',
    ...players.map(playerLine),
    '};',
    '',
    '// Team, first and last name, age, post, salary, contract years, offer salary, offer years,',
    '// offer team, value, morale, authority, expectation, personality, the fourteen abilities,',
    '// ident, reserved, potential.',
    'const CoachRow kCoachRows[kCoachRowCount] = {',
    ...coaches.map(coachLine),
    '};',
    '',
    'const int kDrafteeRows[kDrafteeCount] = {',
    `    ${draftees.join(', ')},`,
    '};',
    '',
    '}  // namespace qx::tables',
    '',
  ].join('\n');
}

function report({ teams, players, coaches }) {
  const value = (p) => playerValue(p);
  for (const t of teams) {
    const roster = players.filter((p) => p.team === t.index).sort((a, b) => value(b) - value(a));
    const pay = roster.reduce((a, p) => a + playerSalary(value(p)), 0);
    console.log(`${String(t.index).padStart(2)} ${t.city.padEnd(14)} pay ${pay.toFixed(2)}  ${roster
      .map((p) => `${p.position}${value(p).toFixed(0)}`).join(' ')}`);
  }
  const values = players.map(value).sort((a, b) => a - b);
  console.log('values', values[0].toFixed(2), values[values.length - 1].toFixed(2));
  const top = [...players].sort((a, b) => value(b) - value(a)).slice(0, 12);
  for (const p of top) {
    const ppg = (p.fta * p.ftp + 2 * p.insideFga * p.insideFgp + 3 * p.tpa * p.tpp) / p.games;
    console.log(`${p.firstName} ${p.lastName} ${p.position} ${p.age} v${value(p).toFixed(1)} ${ppg.toFixed(1)}ppg `
      + `${(p.oreb + p.dreb).toFixed(1)}r ${p.ast}a ${p.minutes}m ${p.games}g`);
  }
  const fa = players.filter((p) => p.team === -1).map(value).sort((a, b) => b - a);
  console.log('free agents', fa.map((v) => v.toFixed(0)).join(' '));
  console.log('coach values', coaches.map((c) => c.value).join(' '));
}

function main() {
  const league = buildLeague();
  if (process.argv.includes('--report')) {
    report(league);
    return;
  }
  writeOrCheck(OUT, source(league));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) main();

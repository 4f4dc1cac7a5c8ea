// The generator of the factory players and coaches. Everything is drawn from one seeded random
// source, so the same seed gives the same league.
import { COACH_LAST_COUNT } from '../names/build.mjs';
import { DENIED_NAMES } from './denied.mjs';

export const POSITIONS = ['C', 'PF', 'SF', 'SG', 'PG'];
export const POSITION_COUNTS = { C: 69, PF: 95, SF: 82, SG: 78, PG: 80 };
export const TEAM_COUNT = 30;
export const BIG_ROSTER_TEAM = 13;  // the one team of thirteen
export const FREE_AGENT_COUNT = 43;
export const DRAFTEE_COUNT = 24;

// The ranges every factory row keeps (the C++ tests check the same).
export const PLAYER_RANGES = {
  age: [19, 37], games: [11, 66], minutes: [5.5, 39.2], defence: [12, 100], to: [0.15, 3.5],
  fta: [4, 502], ftp: [0.4, 0.99], insideFga: [20, 1300], insideFgp: [0.349, 0.67],
  tpa: [0.5, 422], tpp: [0, 0.51], oreb: [0.2, 4.4], flashiness: [3, 100], dreb: [0.6, 13.4],
  fastBreak: [1, 99], ast: [0.1, 11.7], personality: [5, 100], potential: [30, 91],
  stl: [0.1, 2.5], blk: [0, 2.63], stamina: [15, 99],
};
export const VALUE_RANGE = [18.75, 99.5];
export const SALARY_RANGE = [0.59, 16.82];
export const PAYROLL_RANGE = [42.16, 67.25];
export const SALARY_CAP = 62.5;
export const TEAMS_ABOVE_CAP = 5;
// The coach value formula gives every coach row a value in this range.
export const COACH_VALUE_RANGE = [52, 83];

// The value and salary formulas of the player record.
export function playerValue(p) {
  return 1.3 * ((p.fta * p.ftp + 2 * p.insideFga * p.insideFgp + p.tpa * p.tpp) / p.games
    + p.dreb + p.oreb + 1.5 * p.ast + 4 * p.stl + 2 * p.blk + (30 - p.age) / 2 + p.defence / 10
    + p.fastBreak / 15 + p.stamina / 15 + p.flashiness / 25 - 2 * p.to);
}

// The ratings a new game seeds the seventeen form lists with, by the rating scales of the player
// record; every factory row keeps them within FORM_SEED_RANGE.
export const FORM_SEED_RANGE = [0, 115];
export function formSeeds(p) {
  const perMinute = (x) => x / p.games / p.minutes;
  return [perMinute(p.insideFga) * 180, perMinute(p.tpa) * 450, p.insideFgp * 146, p.tpp * 210,
    (p.oreb / p.minutes) * 600, (p.dreb / p.minutes) * 250, (p.ast / p.minutes) * 327,
    (p.stl / p.minutes) * 1125, (p.blk / p.minutes) * 1125, p.stamina, p.defence, p.fastBreak,
    p.ftp * 100, (p.ast / p.to) * 19, p.flashiness, p.potential, perMinute(p.fta) * 360];
}

export function playerSalary(value) {
  const salary = Math.floor(((value * value * 170) / 100000) * 100) / 100;
  return salary < 0.28 ? 0.28 : salary;
}

// The coach value formula: head-coach abilities weigh 3, assistant abilities 2, scouting 1.
export function coachValue(abilities) {
  const sum = (from, to) => abilities.slice(from, to).reduce((a, b) => a + b, 0);
  return Math.floor((3 * sum(0, 5) + 2 * sum(5, 10) + sum(10, 14)) / 28 + 0.5);
}

const clamp = (x, [lo, hi]) => Math.min(hi, Math.max(lo, x));
const round = (x, places) => Number(x.toFixed(places));

class Draws {
  constructor(random) { this.random = random; }
  below(n) { return Math.floor(this.random() * n); }
  between(lo, hi) { return lo + (hi - lo) * this.random(); }
  whole(lo, hi) { return lo + this.below(hi - lo + 1); }
  normal(sd = 1) {
    const u = 1 - this.random();
    const v = this.random();
    return sd * Math.sqrt(-2 * Math.log(u)) * Math.cos(2 * Math.PI * v);
  }
  spread(sd) { return Math.exp(this.normal(sd)); }  // a multiplier around 1
  weighted(table) {  // [[item, weight], ...]
    let d = this.random() * table.reduce((a, [, w]) => a + w, 0);
    for (const [item, w] of table) {
      d -= w;
      if (d < 0) return item;
    }
    return table[table.length - 1][0];
  }
}

// What each part of a roster does: minutes, games and the age spread, and the band of values
// the role stands for.
const ROLES = {
  star: { q: [0.82, 1.0], minutes: [33, 39.2], games: [52, 66], value: [74, 99.5] },
  starter: { q: [0.5, 0.8], minutes: [27, 35.5], games: [44, 66], value: [50, 80] },
  rotation: { q: [0.32, 0.58], minutes: [17, 27], games: [34, 66], value: [38, 62] },
  bench: { q: [0.14, 0.4], minutes: [8, 18], games: [18, 62], value: [25, 48] },
  deep: { q: [0.05, 0.25], minutes: [5.5, 11], games: [11, 40], value: [19, 38] },
  free: { q: [0.02, 0.42], minutes: [5.5, 24], games: [11, 60], value: [18.9, 52] },
};

const AGES = {
  star: [[23, 3], [24, 5], [25, 6], [26, 6], [27, 5], [28, 4], [29, 3], [30, 2], [31, 1]],
  starter: [[21, 3], [22, 5], [23, 7], [24, 8], [25, 8], [26, 7], [27, 6], [28, 5], [29, 4],
    [30, 3], [31, 2], [32, 2], [33, 1], [34, 1]],
  rotation: [[20, 2], [21, 6], [22, 8], [23, 8], [24, 8], [25, 7], [26, 6], [27, 4], [28, 3],
    [29, 3], [30, 2], [31, 2], [32, 1], [33, 1], [34, 1], [35, 1]],
  bench: [[19, 2], [20, 4], [21, 8], [22, 9], [23, 8], [24, 7], [25, 6], [26, 5], [27, 3],
    [28, 2], [29, 2], [30, 2], [31, 1], [32, 1], [33, 1], [34, 2], [35, 2], [36, 1], [37, 1]],
  free: [[21, 3], [22, 5], [23, 6], [24, 6], [25, 5], [26, 5], [27, 4], [28, 3], [29, 3], [30, 3],
    [31, 2], [32, 2], [33, 2], [34, 3], [35, 3], [36, 2], [37, 2]],
};
AGES.deep = AGES.bench;

// Per-36-minute figures of a position, from a weak (q = 0) to a great (q = 1) player.
const STYLE = {
  PG: { fga: [8.5, 19.5], threes: [0.3, 0.46], fts: [0.2, 0.34], two: 0.445, three: 0.325,
    ft: 0.79, oreb: [0.55, 0.9], dreb: [3.2, 4.6], ast: [5.2, 10.2], stl: [1.15, 1.8],
    blk: [0.15, 0.3], fastBreak: 60, defence: 0 },
  SG: { fga: [9.5, 20.5], threes: [0.34, 0.5], fts: [0.18, 0.32], two: 0.455, three: 0.335,
    ft: 0.8, oreb: [0.65, 1.0], dreb: [3.5, 4.8], ast: [2.6, 4.8], stl: [1.05, 1.55],
    blk: [0.25, 0.45], fastBreak: 58, defence: 0 },
  SF: { fga: [9, 19.5], threes: [0.24, 0.42], fts: [0.2, 0.35], two: 0.47, three: 0.32,
    ft: 0.76, oreb: [1.1, 1.7], dreb: [4.6, 6.6], ast: [2.1, 4.0], stl: [0.95, 1.45],
    blk: [0.45, 0.85], fastBreak: 53, defence: 2 },
  PF: { fga: [8.5, 18], threes: [0.04, 0.26], fts: [0.24, 0.38], two: 0.49, three: 0.28,
    ft: 0.71, oreb: [2.2, 3.3], dreb: [6.4, 8.8], ast: [1.6, 3.2], stl: [0.75, 1.1],
    blk: [0.85, 1.5], fastBreak: 43, defence: 4 },
  C: { fga: [7.5, 16], threes: [0, 0.07], fts: [0.3, 0.44], two: 0.525, three: 0.2, ft: 0.65,
    oreb: [2.9, 4.1], dreb: [7.6, 10.6], ast: [1.3, 2.8], stl: [0.6, 0.95], blk: [1.4, 2.6],
    fastBreak: 33, defence: 6 },
};

const mix = ([lo, hi], q) => lo + (hi - lo) * q;

// One player's row for a role, a position and a quality q (about 0 to 1).
function statLine(d, { role, position, age, q }) {
  const r = ROLES[role];
  const s = STYLE[position];
  const R = PLAYER_RANGES;
  const minutes = round(clamp(d.between(...r.minutes), R.minutes), 1);
  let games = d.whole(...r.games);
  if (d.below(100) < 8) games = d.whole(11, Math.max(12, games - 15));  // a long injury
  const per = minutes / 36;

  const fga36 = mix(s.fga, q) * d.spread(0.14);
  const threeShare = clamp(mix(s.threes, d.random()) * d.spread(0.2), [0, 0.6]);
  const ftRate = mix(s.fts, d.random()) * d.spread(0.15);
  const fgaGame = fga36 * per;
  const totals = (perGame) => perGame * games;

  // No shooter's long-range attempts rating (TPA / games / minutes x 450) starts above the top
  // of the form seeds.
  let tpa = Math.min(Math.round(totals(fgaGame * threeShare)),
    Math.floor((FORM_SEED_RANGE[1] * games * minutes) / 450));
  const insideFga = clamp(Math.round(totals(fgaGame * (1 - threeShare))), R.insideFga);
  const fta = clamp(Math.round(totals(fgaGame * ftRate)), R.fta);
  const twoRate = clamp(s.two + 0.075 * q + d.normal(0.022), [0.36, 0.66]);
  const threeRate = clamp(s.three + 0.075 * q + d.normal(0.03), [0.1, 0.46]);
  const ftRateMade = clamp(s.ft + 0.06 * q + d.normal(0.05), [0.42, 0.95]);
  const insideFgp = clamp(round(Math.round(insideFga * twoRate) / insideFga, 3), R.insideFgp);
  const ftp = clamp(round(Math.round(fta * ftRateMade) / fta, 3), R.ftp);
  let tpp;
  if (tpa < 1) {  // a big man who never steps out: half an attempt, none made
    tpa = 0.5;
    tpp = 0;
  } else {
    tpa = clamp(tpa, R.tpa);
    tpp = clamp(round(Math.round(tpa * threeRate) / tpa, 3), R.tpp);
  }

  const rate = (range, sd) => mix(range, q) * d.spread(sd) * per;
  const oreb = round(clamp(rate(s.oreb, 0.18), R.oreb), 1);
  const dreb = round(clamp(rate(s.dreb, 0.14), R.dreb), 1);
  const ast36 = mix(s.ast, q) * d.spread(0.18);
  const ast = round(clamp(ast36 * per, R.ast), 1);
  const stl36 = mix(s.stl, q) * d.spread(0.16);
  const stl = round(clamp(stl36 * per, R.stl), 1);
  const blk36 = mix(s.blk, q) * d.spread(0.22);
  const blk = round(clamp(blk36 * per, R.blk), 2);
  const to36 = (0.75 + 0.085 * fga36 + 0.16 * ast36) * d.spread(0.12);
  const to = round(clamp(to36 * per, R.to), 2);

  const points = (fta * ftp + 2 * insideFga * insideFgp + 3 * tpa * tpp) / games;
  const defence = Math.round(clamp(44 + 32 * q + s.defence + 5 * (stl36 - 1.1)
    + 4 * (blk36 - 0.7) + d.normal(7), R.defence));
  const fastBreak = Math.round(clamp(s.fastBreak + 22 * q + 1.2 * (25 - age) + d.normal(9),
    R.fastBreak));
  const stamina = Math.round(clamp(25 + 1.35 * minutes + 10 * q - 2 * Math.max(0, age - 30)
    + d.normal(6), R.stamina));
  const flashiness = Math.round(clamp(3 * points - 5 + 0.6 * Math.max(0, age - 24)
    + d.normal(8), R.flashiness));
  const personality = Math.round(clamp(58 + d.normal(20), R.personality));
  let potential = 36 + 44 * q + 3.5 * Math.max(0, 25 - age) + d.normal(5);
  if (age >= 30) potential = Math.min(potential, 36 + 44 * q);
  potential = Math.round(clamp(potential, R.potential));

  return {
    position, age, games, minutes, defence, to, fta, ftp, insideFga, insideFgp, tpa, tpp, oreb,
    flashiness, dreb, fastBreak, ast, personality, potential, stl, blk, stamina,
  };
}

// A player of a role, drawn again until his value lies in the role's band.
function drawPlayer(d, role, position, strength, { draftee = false, age = null } = {}) {
  const r = ROLES[role];
  for (let attempt = 0; attempt < 2000; attempt += 1) {
    const playerAge = age ?? (draftee ? d.weighted([[19, 2], [20, 5], [21, 5], [22, 4], [23, 1]])
      : d.weighted(AGES[role]));
    const q = clamp(d.between(...r.q) + strength, [0, 1.05]);
    const line = statLine(d, { role, position, age: playerAge, q });
    if (draftee) {
      // Fewer games played: the attempt totals shrink with them, so every rate stays the same.
      const games = Math.max(11, line.games - d.whole(0, 20));
      const share = games / line.games;
      line.games = games;
      line.fta = clamp(Math.round(line.fta * share), PLAYER_RANGES.fta);
      line.insideFga = clamp(Math.round(line.insideFga * share), PLAYER_RANGES.insideFga);
      if (line.tpa >= 1) line.tpa = Math.max(1, Math.round(line.tpa * share));
      line.potential = Math.round(clamp(line.potential + d.whole(4, 14), PLAYER_RANGES.potential));
    }
    const value = playerValue(line);
    if (value >= r.value[0] && value <= r.value[1]) return { ...line, role, draftee };
  }
  throw new Error(`no ${role} ${position} found`);
}

// Which positions each team holds: one of each, the rest spread so that no team has more than
// four of one position; the free agents take what is left.
function planPositions(d) {
  const left = { ...POSITION_COUNTS };
  for (const p of POSITIONS) left[p] -= TEAM_COUNT;
  const pool = [];
  for (const p of POSITIONS) for (let k = 0; k < left[p]; k += 1) pool.push(p);
  for (let attempt = 0; attempt < 1000; attempt += 1) {
    const order = shuffleWith(d, pool);
    const teams = [];
    let k = 0;
    let ok = true;
    for (let t = 0; t < TEAM_COUNT && ok; t += 1) {
      const size = t === BIG_ROSTER_TEAM ? 13 : 12;
      const extra = order.slice(k, k + size - 5);
      k += size - 5;
      const counts = Object.fromEntries(POSITIONS.map((p) => [p, 1 + extra.filter((x) => x === p).length]));
      if (POSITIONS.some((p) => counts[p] > 4)) ok = false;
      teams.push({ first: [...POSITIONS], extra });
    }
    if (ok) return { teams, free: order.slice(k) };
  }
  throw new Error('no position plan');
}

function shuffleWith(d, list) {
  const out = [...list];
  for (let i = out.length - 1; i > 0; i -= 1) {
    const j = d.below(i + 1);
    [out[i], out[j]] = [out[j], out[i]];
  }
  return out;
}

// The payroll each team is built to: five teams above the cap, the others spread below it.
function payrollBands(d) {
  const order = shuffleWith(d, [...Array(TEAM_COUNT).keys()]);
  const bands = [];
  order.forEach((t, k) => {
    if (k < TEAMS_ABOVE_CAP) {
      bands[t] = [62.9 + k * 0.8, 63.9 + k * 0.8];
    } else {
      const centre = 43.5 + ((k - TEAMS_ABOVE_CAP) * 18) / (TEAM_COUNT - TEAMS_ABOVE_CAP - 1);
      bands[t] = [centre - 0.9, Math.min(62.3, centre + 0.9)];
    }
  });
  return bands;
}

const payroll = (players) => round(players.reduce((a, p) => a + playerSalary(playerValue(p)), 0), 2);

// The roster of one team in row order: the five first players of each position are the stars
// and starters, the rest the rotation and the bench; last year's draftee, if any, among them.
function drawTeam(d, t, plan, band, draftee) {
  const drafteeRole = draftee?.role;
  for (let attempt = 0; attempt < 4000; attempt += 1) {
    const strength = ((band[0] + band[1]) / 2 - 54) / 90 + d.normal(0.02);
    const starRole = d.below(5);
    const extraRoles = ['rotation', 'rotation', 'rotation', 'bench', 'bench', 'bench', 'bench'];
    if (t === BIG_ROSTER_TEAM) extraRoles.push('deep');
    const players = [];
    plan.first.forEach((position, k) => {
      const role = k === starRole ? 'star' : 'starter';
      const isDraftee = drafteeRole === 'starter' && k === (starRole + 1) % 5;
      players.push(drawPlayer(d, role, position, strength,
        { draftee: isDraftee, age: isDraftee ? draftee.age : null }));
    });
    plan.extra.forEach((position, k) => {
      const role = extraRoles[k];
      const isDraftee = drafteeRole === role && extraRoles.indexOf(role) === k;
      players.push(drawPlayer(d, role, position, strength,
        { draftee: isDraftee, age: isDraftee ? draftee.age : null }));
    });
    const sum = payroll(players);
    if (sum >= band[0] && sum <= band[1]) return shuffleWith(d, players);
  }
  throw new Error(`team ${t}: payroll band ${band} not reached`);
}

// Names from the tables: first names with their copies, last names of the first 842; every
// full name once in the league, none of the denied ones. A denied name keeps its first name and
// takes the next last name of the table that makes a free full name: no further draw, so a name
// added to the denied list renames that one person and leaves the rest of the league as drawn.
export function nameDrawer(d, names) {
  const used = new Set();
  const denied = new Set(DENIED_NAMES);
  const free = (first, last) => first !== last && !used.has(`${first} ${last}`) && !denied.has(`${first} ${last}`);
  return () => {
    for (;;) {
      const first = names.firstNames[d.below(names.firstNames.length)];
      let at = d.below(COACH_LAST_COUNT);
      const full = `${first} ${names.lastnames[at]}`;
      if (first === names.lastnames[at] || used.has(full)) continue;
      for (let step = 0; denied.has(`${first} ${names.lastnames[at]}`) && step < COACH_LAST_COUNT; step += 1) {
        at = (at + 1) % COACH_LAST_COUNT;
        if (free(first, names.lastnames[at])) break;
      }
      const last = names.lastnames[at];
      if (!free(first, last)) continue;
      used.add(`${first} ${last}`);
      return [first, last];
    }
  };
}

// The 404 player rows in row order: the teams' rosters one team after the other, the free agents
// last; the 24 draftees marked.
export function buildPlayers(d, names, teams, nextName) {
  const plan = planPositions(d);
  const bands = payrollBands(d);
  // 23 teams have one of last year's draftees: a few early picks start, the rest come off the
  // bench; one of the bench draftees is an older player drafted from abroad.
  const withDraftee = shuffleWith(d, [...Array(TEAM_COUNT).keys()]).slice(0, DRAFTEE_COUNT - 1);
  const draftees = {};
  withDraftee.forEach((t, k) => {
    const role = k < 3 ? 'starter' : k < 10 ? 'rotation' : 'bench';
    draftees[t] = { role, age: k === DRAFTEE_COUNT - 2 ? 30 : null };
  });
  const rows = [];
  for (let t = 0; t < TEAM_COUNT; t += 1) {
    for (const p of drawTeam(d, t, plan.teams[t], bands[t], draftees[t])) rows.push({ ...p, team: t });
  }
  const freeDraftee = d.below(plan.free.length);
  plan.free.forEach((position, k) => {
    const p = k === freeDraftee ? drawPlayer(d, 'free', position, 0, { draftee: true })
      : drawPlayer(d, 'free', position, 0);
    rows.push({ ...p, team: -1 });
  });
  // Stat-line tags: the team the line was made with. 29 players on a roster came from free
  // agency and 34 free agents spent the season unsigned ("FA"); a few rostered players were
  // traded since, and the other free agents were released by a team.
  const tag = (t) => teams[t].tag;
  rows.forEach((p) => { p.tag = p.team >= 0 ? tag(p.team) : tag(d.below(TEAM_COUNT)); });
  const rostered = rows.filter((p) => p.team >= 0 && !p.draftee && p.role !== 'star');
  for (const p of shuffleWith(d, rostered).slice(0, 29)) p.tag = 'FA';
  for (const p of shuffleWith(d, rostered.filter((x) => x.tag !== 'FA')).slice(0, 25)) {
    p.tag = tag((p.team + 1 + d.below(TEAM_COUNT - 1)) % TEAM_COUNT);
  }
  const free = rows.filter((p) => p.team === -1 && !p.draftee);
  for (const p of shuffleWith(d, free).slice(0, 34)) p.tag = 'FA';
  rows.forEach((p) => { [p.firstName, p.lastName] = nextName(); });
  return rows;
}

const withinCoachValues = (v) => v >= COACH_VALUE_RANGE[0] && v <= COACH_VALUE_RANGE[1];

// Coach rows: head coaches of teams 0-29, assistants of teams 0-29, then 13 without a team.
export function buildCoaches(d, nextName) {
  const rows = [];
  const ability = (lo, hi) => Math.round(clamp(d.between(lo, hi) + d.normal(6), [13, 100]));
  for (let c = 0; c < 73; c += 1) {
    const kind = c < 30 ? 'HC' : c < 60 ? 'AC' : 'NA';
    const team = kind === 'HC' ? c : kind === 'AC' ? c - 30 : -1;
    const age = kind === 'HC' ? d.whole(42, 68) : kind === 'AC' ? d.whole(36, 60) : d.whole(38, 66);
    const head = kind === 'HC' ? [60, 98] : kind === 'AC' ? [38, 70] : [40, 76];
    const develop = kind === 'AC' ? [58, 92] : kind === 'HC' ? [40, 75] : [40, 76];
    // A coach whose abilities come to a value outside the range draws them again.
    let abilities;
    do {
      abilities = [
        ...Array.from({ length: 5 }, () => ability(...head)),
        ...Array.from({ length: 5 }, () => ability(...develop)),
        ...Array.from({ length: 4 }, () => ability(18, 80)),
      ];
    } while (!withinCoachValues(coachValue(abilities)));
    const authority = Math.round(clamp((kind === 'HC' ? 62 : kind === 'AC' ? 48 : 45)
      + (age - 50) * 0.5 + d.normal(10), [28, 90]));
    const personality = d.whole(50, 95);
    const potential = Math.round(clamp(95 - (age - 36) * 0.9 + d.normal(7), [50, 95]));
    const [firstName, lastName] = nextName();
    rows.push({ team, firstName, lastName, age, position: kind, abilities, authority,
      personality, potential, value: coachValue(abilities) });
  }
  return rows;
}

export { Draws };

// The 30 team rows of the default league: the city, league-structure and capacity figures, the
// invented nicknames and arena names, the tag that stat lines carry, the marker on the
// team-selection map, and the real position of the city (degrees north, degrees west) that the
// marker is checked against.
//
// The map is drawn in the projection x = 1618 - west * 10.2, y = 700 - north * 10.2. Two markers
// of the original table lay far from their cities and were moved onto them: Dallas (was
// [736, 362], about 105 px east, near the Mississippi) and Oakland (was [406, 322], about 36 px
// inland). Every other marker is kept as it was.
export const TEAMS = [
  ['Dogwoods', 'Atlanta', 'USA', 'Atlanta, Georgia', 'Peachtree Pavilion', 20000, 432000, 'Southeast', [758, 349], 'ATL', [33.749, 84.388]],
  ['Lanterns', 'Boston', 'USA', 'Boston, Massachusetts', 'Harborview Garden Hall', 18700, 625000, 'Atlantic', [892, 265], 'BOS', [42.358, 71.06]],
  ['Ferrymen', 'Brooklyn', 'USA', 'Brooklyn, New York', 'Flatbush Avenue Arena', 19000, 278000, 'Atlantic', [865, 283], 'BKN', [40.65, 73.95]],
  ['Goldfinches', 'Charlotte', 'USA', 'Charlotte, North Carolina', 'Queensgate Coliseum', 19000, 751000, 'Southeast', [795, 342], 'CHA', [35.227, 80.843]],
  ['Windrunners', 'Chicago', 'USA', 'Chicago, Illinois', 'Lakeshore Fieldhouse', 23000, 2707000, 'Central', [722, 270], 'CHI', [41.85, 87.65]],
  ['Ironmasters', 'Cleveland', 'USA', 'Cleveland, Ohio', 'Cuyahoga Riverside Arena', 21000, 394000, 'Central', [787, 277], 'CLE', [41.499, 81.695]],
  ['Bluebonnets', 'Dallas', 'USA', 'Dallas, Texas', 'Trinity Crossing Center', 19000, 1223000, 'Southwest', [631, 366], 'DAL', [32.783, 96.807]],
  ['Summiteers', 'Denver', 'USA', 'Denver, Colorado', 'Front Range Arena', 19000, 620000, 'Northwest', [560, 292], 'DEN', [39.739, 104.985]],
  ['Gearheads', 'Detroit', 'USA', 'Detroit, Michigan', 'Woodward Motor Hall', 22000, 707000, 'Central', [776, 269], 'DET', [42.331, 83.046]],
  ['Tidebreakers', 'Golden State', 'USA', 'Oakland, California', 'Bayside Pavilion', 20000, 396000, 'Pacific', [371, 314], 'GS', [37.804, 122.271]],
  ['Orbiters', 'Houston', 'USA', 'Houston, Texas', 'Launchpad Arena', 18000, 2145000, 'Southwest', [648, 401], 'HOU', [29.763, 95.363]],
  ['Harvesters', 'Indiana', 'USA', 'Indianapolis, Indiana', 'Monument Circle Fieldhouse', 19000, 828000, 'Central', [743, 293], 'IND', [39.768, 86.158]],
  ['Palisades', 'Los Angeles', 'USA', 'Los Angeles, California', 'Canyon Crest Center', 19000, 3820000, 'Pacific', [430, 354], 'LAP', [34.052, 118.244]],
  ['Sunsetters', 'Los Angeles', 'USA', 'Los Angeles, California', 'Boulevard Coliseum', 19000, 3820000, 'Pacific', [430, 354], 'LAS', [34.052, 118.244]],
  ['Riverboats', 'Memphis', 'USA', 'Memphis, Tennessee', 'Bluff City Hall', 18000, 652000, 'Southwest', [718, 338], 'MEM', [35.15, 90.049]],
  ['Flamingos', 'Miami', 'USA', 'Miami, Florida', 'Biscayne Bay Arena', 20000, 409000, 'Southeast', [798, 429], 'MIA', [25.774, 80.194]],
  ['Tanners', 'Milwaukee', 'USA', 'Milwaukee, Wisconsin', 'Menomonee Valley Center', 19000, 598000, 'Central', [721, 260], 'MIL', [43.039, 87.906]],
  ['Icebreakers', 'Minnesota', 'USA', 'Minneapolis, Minnesota', 'North Loop Arena', 20000, 388000, 'Northwest', [656, 223], 'MIN', [44.98, 93.264]],
  ['Crescents', 'New Orleans', 'USA', 'New Orleans, Louisiana', 'Bayou Landing Arena', 19000, 361000, 'Southwest', [703, 390], 'NO', [29.955, 90.075]],
  ['Empires', 'New York', 'USA', 'New York, New York', 'Hudson Yard Pavilion', 20000, 8245000, 'Atlantic', [861, 281], 'NY', [40.714, 74.006]],
  ['Windchasers', 'Oklahoma City', 'USA', 'Oklahoma City, Oklahoma', 'Red Prairie Center', 19000, 592000, 'Northwest', [628, 335], 'OKC', [35.468, 97.516]],
  ['Citrons', 'Orlando', 'USA', 'Orlando, Florida', 'Lake Eola Arena', 19000, 423000, 'Southeast', [788, 403], 'ORL', [28.538, 81.379]],
  ['Founders', 'Philadelphia', 'USA', 'Philadelphia, Pennsylvania', 'Schuylkill Hall', 22000, 1536000, 'Atlantic', [856, 294], 'PHI', [39.952, 75.164]],
  ['Saguaros', 'Phoenix', 'USA', 'Phoenix, Arizona', 'Desert Mesa Arena', 18000, 1469000, 'Pacific', [480, 357], 'PHX', [33.448, 112.074]],
  ['Cascaders', 'Portland', 'USA', 'Portland, Oregon', 'Willamette Center', 20000, 594000, 'Northwest', [370, 240], 'POR', [45.523, 122.676]],
  ['Goldstrikers', 'Sacramento', 'USA', 'Sacramento, California', 'Capitol Mall Arena', 17000, 472000, 'Pacific', [386, 304], 'SAC', [38.582, 121.494]],
  ['Riverwalkers', 'San Antonio', 'USA', 'San Antonio, Texas', 'Mission Trail Coliseum', 19000, 1360000, 'Southwest', [612, 393], 'SA', [29.424, 98.494]],
  ['Borealis', 'Toronto', 'Canada', 'Toronto, Canada', 'Lakeshore North Gardens', 20000, 2615000, 'Atlantic', [812, 250], 'TOR', [43.7, 79.416]],
  ['Canyoneers', 'Utah', 'USA', 'Salt Lake City, Utah', 'Wasatch Summit Center', 20000, 190000, 'Northwest', [485, 296], 'UTA', [40.761, 111.891]],
  ['Monuments', 'Washington', 'USA', 'Washincton, D.C', 'Potomac Riverfront Arena', 20000, 618000, 'Southeast', [826, 304], 'WAS', [38.895, 77.036]],
].map(([nickname, city, country, cityState, arena, capacity, population, division, mapPoint, tag,
  cityAt], index) => ({
  nickname, city, country, cityState, arena, capacity, population, index, division, mapPoint, tag,
  cityAt,
}));

// The East conference of the season code (the West is the other 15 rows): the divisions must
// agree with it.
export const EAST_ROWS = [0, 1, 2, 3, 4, 5, 8, 11, 15, 16, 19, 21, 22, 27, 29];
export const EAST_DIVISIONS = ['Atlantic', 'Central', 'Southeast'];
export const WEST_DIVISIONS = ['Northwest', 'Pacific', 'Southwest'];

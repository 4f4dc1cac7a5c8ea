// Builds the map pictures of assets/pictures from Natural Earth 1:50m data:
// map_north_america.png (team and city choice) and map_world.png (the world
// scouting map), then checks the world map's placement of known capitals.
//
//   node build.mjs                 writes both pictures; exits 1 when a
//                                  capital does not land where it should
//   node build.mjs --debug FILE    also writes FILE: the North America map
//                                  with the team map points and formula
//                                  positions of known cities, and reports
//                                  where both maps put their check cities

import { buildNorthAmerica } from "./north_america.mjs";
import { buildWorld } from "./world.mjs";

const debugAt = process.argv.indexOf("--debug");
const debugFile = debugAt > 0 ? process.argv[debugAt + 1] : undefined;
buildNorthAmerica(debugFile);
if (!buildWorld(Boolean(debugFile))) {
  console.error("the world map's placement is off for the capitals above");
  process.exit(1);
}

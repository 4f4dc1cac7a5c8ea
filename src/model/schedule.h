// The regular-season schedule builder: deals the games out level by level, the two teams of
// each game drawn at random, into Schedule in play order.
#pragma once
#include "core/random.h"
#include "core/value.h"
#include "model/league.h"

namespace qx::model {

// Replaces Schedule by SeasonLength x (team records) / 2 unplayed rows and sets
// TeamGamesScheduled of every team record. leagueSize (31 with a founded team, else 30)
// is the range of the draw and decides when the level rises. A league smaller than the draw
// would need, or a season length that is not a positive whole number, builds no rows.
void ScheduleCreate(Value& Schedule, Value& TeamInfo, int leagueSize, int seasonLength,
                    Random& random);

// The same for the running game: SeasonLength and UserTeamIndex from GameVariables. The
// callers set NextGameIndex and SimulationTarget to 0.
void ScheduleCreate(League& league, Random& random);

}  // namespace qx::model

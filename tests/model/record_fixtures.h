// Small records for the model tests: a player with a plain statline, a team table.
#pragma once
#include <string>

#include "core/value.h"
#include "model/player_record.h"
#include "model/team_record.h"

namespace qx::model::testing {

inline void put(Value& record, int column, Value v) {
  record[static_cast<std::size_t>(column)] = std::move(v);
}

// A 26-year-old whose statline gives round figures on every rating scale.
inline Value PlainPlayer() {
  Value p = Value::listOf(PlayerIdentityColumns.size());
  put(p, PlayerFirstName, "Marcus");
  put(p, PlayerLastName, "Hale");
  put(p, PlayerPosition, "SF");
  put(p, PlayerAge, 26);
  put(p, PlayerStatlineGames, 10);
  put(p, PlayerStatlineMinutes, 30);
  put(p, PlayerTeam, 3);
  put(p, PlayerDefence, 50);
  put(p, PlayerStatlineTO, 2);
  put(p, PlayerStatlineFTA, 40);
  put(p, PlayerStatlineFTP, 0.75);
  put(p, PlayerStatlineInsideFGA, 100);
  put(p, PlayerStatlineInsideFGP, 0.5);
  put(p, PlayerStatlineTPA, 20);
  put(p, PlayerStatlineTPP, 0.5);
  put(p, PlayerStatlineOREB, 2);
  put(p, PlayerFlashiness, 50);
  put(p, PlayerStatlineDREB, 5);
  put(p, PlayerFastBreak, 30);
  put(p, PlayerStatlineAST, 4);
  put(p, PlayerPersonality, 60);
  put(p, PlayerPotential, 70);
  put(p, PlayerStatlineSTL, 1);
  put(p, PlayerStatlineBLK, 0.5);
  put(p, PlayerStaminaRating, 60);
  put(p, PlayerID, 0);
  put(p, PlayerSalary, 6.12);
  put(p, PlayerValue, 60);
  put(p, PlayerContractYears, 2);
  put(p, PlayerDesire, 50);
  put(p, PlayerExpectation, 60);
  return p;
}

// A team row with its identity, the rest 0.
inline Value TeamRow(int index, const std::string& city, const std::string& nickname,
                     const std::string& division) {
  Value row = Value::emptyList();
  put(row, TeamNickname, nickname);
  put(row, TeamCity, city);
  put(row, TeamIndex, index);
  put(row, TeamDivision, division);
  ZeroTeamColumns(row);
  return row;
}

// Thirty league rows, plus a founded team in the given division when one is named.
inline Value League30(const std::string& foundedDivision = "") {
  Value info = Value::emptyList();
  for (int t = 0; t < LeagueTeamCount; ++t)
    info.push(TeamRow(t, "City" + std::to_string(t), "Nick" + std::to_string(t), "Atlantic"));
  put(info[0], TeamCity, "Boston");
  if (!foundedDivision.empty())
    info.push(TeamRow(FoundedTeamIndex, "Fresno", "Founders", foundedDivision));
  return info;
}

}  // namespace qx::model::testing

/*
 * Turns the founding choices into a team record: a draw picks the arena suffix, the chosen row
 * supplies the city, and the city's position decides the division. FoundedTeamRow builds the
 * record and FinishFoundedTeamRow resets its later columns once the schedule exists. The functions
 * share no changing state, only the constant tables and borders below.
 */
#include <array>
#include <utility>

#include "model/new_game.h"
#include "model/team_record.h"
#include "tables/tables.h"

namespace qx::model {

namespace {

struct SuffixStep {
  double below;
  std::string_view suffix;
};
constexpr std::array<SuffixStep, 4> kArenaSuffixes = {
    {{25, " Center"}, {50, " Forum"}, {70, " Garden"}, {90, " Arena"}}};
constexpr std::string_view kLastArenaSuffix = " Battle Ground";

// The borders of the divisions, in degrees.
constexpr double kEastWestBorder = 89;
constexpr double kAtlanticWest = 80.532;
constexpr double kAtlanticNorth = 39.741;
constexpr double kSouthNorth = 37.892;
constexpr double kMountainWest = 114.042;
constexpr double kPacificNorth = 41.995;

constexpr int kFoundedCapacity = 15000;
constexpr int kVacantPost = -1;

// FoundedTeamRow starts from an empty list, so this relies on an indexed write growing the row.
void put(Value& row, int column, Value v) {
  row[static_cast<std::size_t>(column)] = std::move(v);
}

}  // namespace

std::string_view ArenaSuffix(double r) {
  // The limits must stay in ascending order, since the first one above r wins: 25 itself is not
  // below 25 and gives " Forum".
  for (const SuffixStep& step : kArenaSuffixes)
    if (r < step.below) return step.suffix;
  return kLastArenaSuffix;
}

std::string_view DivisionOfCity(double west, double north) {
  if (west <= kEastWestBorder) {
    // Borders count as east and south here: a city at 75 west and 40 north is Atlantic, one at 85
    // and 38 Central, and whatever fails both tests is Southeast.
    if (west <= kAtlanticWest && north > kAtlanticNorth) return "Atlantic";
    if (west > kAtlanticWest && north > kSouthNorth) return "Central";
    return "Southeast";
  }
  if (west <= kMountainWest && north < kSouthNorth) return "Southwest";
  if (west > kMountainWest && north < kPacificNorth) return "Pacific";
  return "Northwest";
}

int FoundingCityRow(const Value& u, const Value& USCities) {
  if (!u.isNumber()) return 0;
  const double row = u.num();
  // Negating the whole range test also sends a NaN to row 0; a fraction within range is cut, so
  // 3.7 gives row 3.
  if (!(row >= 0 && row < static_cast<double>(USCities.size()))) return 0;
  return static_cast<int>(row);
}

Value FoundedTeamRow(std::string nickname, const Value& USCities, int cityRow,
                     std::string_view arenaSuffix) {
  using namespace tables;
  const Value& city = USCities.at(static_cast<std::size_t>(cityRow));
  const std::string name = city.at(USCityName).text();
  Value row = Value::emptyList();
  put(row, TeamNickname, std::move(nickname));
  put(row, TeamCity, name);
  // The rows after the United States are Canada, Mexico and the Caribbean.
  put(row, TeamCountry, cityRow > LastUSARow ? "Int" : "USA");
  put(row, TeamCityState, CityAndState(city));
  put(row, TeamArena, name + std::string(arenaSuffix));
  put(row, TeamCapacity, kFoundedCapacity);
  put(row, TeamPopulation, city.at(USCityPopulation));
  put(row, TeamIndex, FoundedTeamIndex);
  ZeroTeamColumns(row);
  return row;
}

void FinishFoundedTeamRow(Value& row) {
  // Zeroing goes first so that the picks and vacant posts written next survive it.
  ZeroTeamColumns(row);
  ResetPickLists(row, FoundedTeamIndex);
  for (int post : {TeamHeadCoach, TeamAssistantCoach, TeamScout}) put(row, post, kVacantPost);
}

}  // namespace qx::model

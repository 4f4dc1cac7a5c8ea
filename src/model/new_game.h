// The rules of a new game that stand on their own: the founded team's arena name, its division
// from the chosen city's position, and its team record.
#pragma once
#include <string>
#include <string_view>

#include "core/value.h"

namespace qx::model {

// The arena suffix for a uniform draw r in [0, 100): " Center" below 25, " Forum" below 50,
// " Garden" below 70, " Arena" below 90, otherwise " Battle Ground".
std::string_view ArenaSuffix(double r);

// The division of a city at `west` degrees west and `north` degrees north: the East's three
// (Atlantic, Central, Southeast) up to 89 degrees west, the West's three beyond.
std::string_view DivisionOfCity(double west, double north);

// The USCities row the founded team takes: `u` when it names a row of the table, otherwise
// row 0, the preset of the founding screen.
int FoundingCityRow(const Value& u, const Value& USCities);

// Team record 30 as the founding creates it: nickname, city, country, location, arena,
// capacity 15000, population, index 30; every column from 9 to 98 holds 0 from the start, so
// no reader ever meets an unset cell. The division (column 8) is left to FindCitysDivision.
Value FoundedTeamRow(std::string nickname, const Value& USCities, int cityRow,
                     std::string_view arenaSuffix);

// The columns the founded team's row must hold after the schedule has been built: 0 in 9-98
// (the builder's games count included), its own picks [30] and three vacant staff posts.
void FinishFoundedTeamRow(Value& row);

}  // namespace qx::model

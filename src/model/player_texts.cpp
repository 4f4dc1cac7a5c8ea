/*
 * Builds display texts from the columns of a player record, with TeamInfo rows for the lines that
 * name a club. The team line and the contract line both reach a club through teamRow, so a stored
 * number that names no row leads to a fallback. No function here changes a record.
 */
#include "model/player_texts.h"

#include <cmath>

#include "model/player_market.h"
#include "model/player_record.h"
#include "model/team_record.h"

namespace qx::model {
namespace {

const Value& cell(const Value& record, int column) {
  return record[static_cast<std::size_t>(column)];
}

// The row of TeamInfo a stored team number names, or none.
const Value* teamRow(const Value& TeamInfo, const Value& team) {
  // The pointer refers to what TeamInfo.at hands out, so use it before TeamInfo changes.
  const Value& row = TeamInfo.at(team);
  return row.isList() ? &row : nullptr;
}

std::string teamCity(const Value& row) {
  return cell(row, TeamCity).text();
}

// The first character of a name, whole even when it takes several bytes.
std::string firstLetter(const std::string& name) {
  if (name.empty()) return "";
  // In UTF-8 the bytes of the form 10xxxxxx continue a character, so the count starts past the
  // lead byte and stops at the next byte of another form: C3 89 gives n = 2.
  std::size_t n = 1;
  while (n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) ++n;
  return name.substr(0, n);
}

}  // namespace

std::string HeightText(double centimetres) {
  double inches = centimetres / 2.54;
  // 201 cm is 79.13 inches: 79.13 / 12 rounds down to 6 feet, and 79.13 - 72 leaves 7 whole
  // inches.
  double feet = std::floor(inches / 12);
  double rest = std::floor(inches - 12 * feet);
  return numberText(feet) + "'" + numberText(rest);
}

std::string ShortName(const Value& firstName, const Value& lastName) {
  return firstLetter(firstName.text()) + ". " + lastName.text();
}

std::string PlayerShortName(const Value& player) {
  return ShortName(cell(player, PlayerFirstName), cell(player, PlayerLastName));
}

std::optional<std::string> TeamLineText(const Value& player, const Value& TeamInfo) {
  const Value& team = cell(player, PlayerTeam);
  double t = team.num();
  if (t == PlayerFreeAgent) return std::string("Free Agent");
  if (t == PlayerRetiredThisOffSeason) return std::string("Retired Player");
  // Written as a negation so that NaN is turned away along with the negative numbers.
  if (!(t >= 0)) return std::nullopt;
  const Value* row = teamRow(TeamInfo, team);
  if (!row) return std::nullopt;
  return teamCity(*row) + " " + cell(*row, TeamNickname).text();
}

std::string ContractLineText(const Value& player, const Value& TeamInfo, ContractTextPlace place) {
  double team = cell(player, PlayerTeam).num();
  if (team == PlayerJoinedStaff && place == ContractTextPlace::ListRow) return "Joined Staff List";
  // Tested before the years, so contract years still in the record do not show for a retired
  // player.
  if (team == PlayerRetiredThisOffSeason) return "Player Retired";
  double years = cell(player, PlayerContractYears).num();
  std::string salary = fixed(cell(player, PlayerSalary).num(), 2) + "mil";
  if (years == 1) return "1 Year, " + salary;
  if (years > 1) return numberText(years) + " Years, " + salary;
  // Reached only when no contract year is left. An offer whose team names no row falls through to
  // the expired text.
  if (team == PlayerFreeAgent && OfferStands(player)) {
    if (const Value* row = teamRow(TeamInfo, cell(player, PlayerOfferTeam))) {
      const Value& offerYears = cell(player, PlayerOfferYears);
      return teamCity(*row) + " " + offerYears.text() +
             (offerYears.num() == 1 ? " Yr, " : " Yrs, ") +
             fixed(cell(player, PlayerOfferSalary).num(), 2) + "m";
    }
  }
  return "Contract Expired";
}

std::string InjuryText(const Value& player) {
  const Value& games = cell(player, PlayerInjuryGames);
  if (!(games.num() > 0)) return "";
  return cell(player, PlayerInjury).text() + ", " + games.text() + " Games";
}

}  // namespace qx::model

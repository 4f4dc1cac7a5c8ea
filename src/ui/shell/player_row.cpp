// The standard player row of the roster, free-agent and off-season lists.
#include <cmath>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"

namespace qx::ui {
namespace {
// The first character of a name, whole even when it takes several bytes.
std::string firstCharacter(const std::string& name) {
  if (name.empty()) return {};
  std::size_t length = 1;
  while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
    ++length;
  return name.substr(0, length);
}

// A cell as the row shows it; a cell never written shows nothing.
std::string shown(const Value& cell) { return cell.isUnset() ? std::string() : cell.text(); }
}  // namespace

std::string Shell::ContractText(int player) const {
  using namespace model;
  const Value& record = app.players.at(static_cast<std::size_t>(player));
  const double team = num(record.at(PlayerTeam));
  if (team == PlayerJoinedStaff) return "Joined Staff List";
  if (team == PlayerRetiredThisOffSeason) return "Player Retired";
  const double years = num(record.at(PlayerContractYears));
  const std::string salary = fixed(num(record.at(PlayerSalary)), 2);
  if (years == 1) return numberText(years) + " Year, " + salary + "mil";
  if (years > 1) return numberText(years) + " Years, " + salary + "mil";
  if (years <= 0) {
    // A free agent shows the offer that stands for him; an offer from a team that is not in
    // the league any more is no offer.
    const double offerTeam = num(record.at(PlayerOfferTeam));
    if (team == PlayerFreeAgent && offerTeam > -1 && offerTeam == std::floor(offerTeam) &&
        offerTeam < static_cast<double>(app.TeamInfo.size())) {
      const Value& offerYears = record.at(PlayerOfferYears);
      return app.TeamInfo.at(static_cast<std::size_t>(offerTeam)).at(TeamCity).text() + " " +
             offerYears.text() + (num(offerYears) == 1 ? " Yr, " : " Yrs, ") +
             fixed(num(record.at(PlayerOfferSalary)), 2) + "m";
    }
    return "Contract Expired";
  }
  // No contract length at all: the row keeps its drawn text.
  return {};
}

void Shell::DisplayPlayer(int row, int player) {
  using namespace model;
  display::ElementPtr line = display::create("RosterPlayerDisp");
  std::vector<display::ElementPtr>& rows = app.ArrayDisp1;
  if (row < 0) row = static_cast<int>(rows.size());
  const std::size_t index = static_cast<std::size_t>(row);
  if (index < rows.size()) {
    // The row it replaces leaves the stage with it, so no row is left over without its array.
    if (rows[index] && app.stage.contains(rows[index].get())) app.stage.remove(rows[index].get());
    rows[index] = line;
  } else {
    if (index > rows.size()) app.trace("DisplayPlayer: row " + std::to_string(row) + " out of order");
    rows.push_back(line);
  }
  line->x = 10;
  line->y = 90 + 60 * static_cast<double>(row);

  static const Value kNoRecord;
  const Value& record = player >= 0 ? app.players.at(static_cast<std::size_t>(player)) : kNoRecord;
  line->child("Name").setText(firstCharacter(shown(record.at(PlayerFirstName))) + ". " +
                              shown(record.at(PlayerLastName)));
  line->child("Age").setText(shown(record.at(PlayerAge)));
  if (num(record.at(PlayerNewTraits)) == 1) line->child("PlusSign").setText("+");
  if (num(record.at(PlayerDraftYear)) == num(app.GameVariables.at(gv::SeasonYear)) - 1)
    line->child("Rookie").setText("R");
  // Two pixels a point; a rating below 0 draws no bar.
  const double value = num(record.at(PlayerValue));
  line->child("Value").width = value > 0 ? 2 * value : 0;
  if (player >= 0) {
    if (std::string contract = ContractText(player); !contract.empty())
      line->child("Contract").setText(contract);
  }
  line->child("Position").setText(shown(record.at(PlayerPosition)));
  (*line)["Ident"] = record.at(PlayerID);
  app.stage.add(line);
}

}  // namespace qx::ui

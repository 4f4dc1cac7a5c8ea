// The standard player row of the roster, free-agent and off-season lists.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/player_market.h"
#include "model/player_ratings.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "platform/display/catalogue.h"

namespace qx::ui {
namespace {
// A cell as the row shows it; a cell never written shows nothing.
std::string shown(const Value& cell) {
  return cell.isUnset() ? std::string() : cell.text();
}
}  // namespace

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
    if (index > rows.size())
      app.trace("DisplayPlayer: row " + std::to_string(row) + " out of order");
    rows.push_back(line);
  }
  line->x = 10;
  line->y = 90 + 60 * static_cast<double>(row);

  static const Value kNoRecord;
  const Value& record = player >= 0 ? app.players.at(static_cast<std::size_t>(player)) : kNoRecord;
  line->child("Name").setText(PlayerShortName(record));
  line->child("Age").setText(shown(record.at(PlayerAge)));
  // Only a single new trait earns the mark; a count of two or more does not.
  if (num(record.at(PlayerNewTraits)) == 1) line->child("PlusSign").setText("+");
  if (IsRookieIn(record, num(app.GameVariables.at(gv::SeasonYear))))
    line->child("Rookie").setText("R");
  // Two pixels a point; a value above 100 (an All-Star's bonus) fills the bar and no more, one
  // below 0 draws no bar.
  const double value = ShownCapped(num(record.at(PlayerValue)));
  line->child("Value").width = value > 0 ? 2 * value : 0;
  line->child("Contract")
      .setText(ContractLineText(record, app.TeamInfo, ContractTextPlace::ListRow));
  line->child("Position").setText(shown(record.at(PlayerPosition)));
  (*line)["Ident"] = record.at(PlayerID);
  app.stage.add(line);
}

}  // namespace qx::ui

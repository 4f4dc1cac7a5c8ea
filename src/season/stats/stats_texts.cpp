// The texts of the statistics screen: averages, shooting rates, totals, record-book entries and
// news cells. Stored data is outside input, so every text is made from whatever a cell holds.
#include <cmath>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "season/stats/stats_screen.h"

namespace qx::season::stats {

int TotalsBlock(bool playoffs) {
  return playoffs ? model::PlayerPlayoffSeconds : model::PlayerSeasonSeconds;
}

int GamesColumn(bool playoffs) {
  return playoffs ? model::PlayerPlayoffGP : model::PlayerSeasonGP;
}

std::string AverageText(double total, double games) {
  if (!(games > 0)) return "--";
  const double average = total / games;
  if (!std::isfinite(average)) return "--";
  return fixed(average, 1);
}

std::string RateText(double made, double attempted) {
  // No attempt leaves the rate undefined: it is no more a miss than a make.
  if (!(attempted > 0)) return "--";
  const double rate = made / attempted;
  if (!std::isfinite(rate)) return "--";
  std::string shown = fixed(rate, 3);
  if (shown.starts_with("0.")) shown.erase(0, 1);
  return shown;
}

std::string TotalText(const Value& cell) {
  const double total = cell.num();
  if (!std::isfinite(total)) return "--";
  return numberText(roundHalfUp(total));
}

std::string CellText(const Value& cell) {
  if (cell.isUnset() || cell.isList()) return "";
  return cell.text();
}

std::string RecordEntryText(const Value& entry, bool playoffs) {
  const std::size_t first = playoffs ? gv::RecordPlayoffHigh : gv::RecordSeasonHigh;
  const Value& high = entry.at(first);
  const Value& holder = entry.at(first + 1);
  const Value& year = entry.at(first + 2);
  const bool readable =
      high.isNumber() && std::isfinite(high.num()) && (holder.isText() || holder.isNumber());
  if (!readable) return "0  ---";
  std::string shown = numberText(high.num()) + "  " + holder.text();
  if (year.isNumber() || year.isText()) shown += " - " + year.text();
  return shown;
}

bool PlayoffsStarted(const FranchiseApp& app) {
  return !model::holdsText(app.playoffsStarted, model::playoffs_started::Nope);
}

bool ShowsPlayoffs(const FranchiseApp& app) {
  return app.GameVariables.at(gv::StatsShowPlayoffs).truthy();
}

void SetShowsPlayoffs(FranchiseApp& app, bool playoffs) {
  app.GameVariables[gv::StatsShowPlayoffs] = playoffs;
}

int StatsView(const FranchiseApp& app) {
  return static_cast<int>(app.GameVariables.at(gv::StatsView).whole());
}

}  // namespace qx::season::stats

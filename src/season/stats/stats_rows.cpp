// The rows of the team views: one per entry of the shown team's roster in slot order, averages
// or shooting, laid one under the other without scrolling or taps.
#include <array>

#include "app/franchise_app.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "platform/display/catalogue.h"
#include "season/season.h"
#include "season/stats/stats_screen.h"

namespace qx::season {
namespace {

// Pairs a text child of the averages row with the offset of its statistic inside a totals block;
// the offset is no column by itself until a block's first column is added.
struct Field {
  std::string_view name;
  int stat;
};

// The averages row's fields over one statistic each; rebounds add the two rebound columns.
constexpr std::array<Field, 5> kAverageFields = {{{"PTS", model::StatPTS},
                                                  {"AST", model::StatAST},
                                                  {"STL", model::StatSTL},
                                                  {"BLK", model::StatBLK},
                                                  {"TO", model::StatTO}}};

// One made/attempted pair and the rate derived from it: three child names of the shooting row, and
// two offsets that hold for both the regular-season and the playoff block.
struct Shooting {
  std::string_view made, attempted, rate;
  int madeStat, attemptedStat;
};
constexpr std::array<Shooting, 3> kShooting = {
    {{"FGM", "FGA", "FGP", model::StatFGM, model::StatFGA},
     {"THREEPTM", "THREEPTA", "THREEPTP", model::StatTPM, model::StatTPA},
     {"FTM", "FTA", "FTP", model::StatFTM, model::StatFTA}}};

double total(const Value& player, int block, int stat) {
  return player.at(static_cast<std::size_t>(block + stat)).num();
}

// The pointer leads into app.players itself, so it must not be kept across anything that resizes
// or replaces that list.
const Value* playerRecord(const FranchiseApp& app, int player) {
  if (player < 0 || static_cast<std::size_t>(player) >= app.players.size()) return nullptr;
  return &app.players.at(static_cast<std::size_t>(player));
}

display::ElementPtr layRow(FranchiseApp& app, std::string_view symbol, std::size_t row) {
  display::ElementPtr clip = display::create(symbol);
  clip->x = stats::RowsX;
  // Row 0 lies at y 128 and row 3 at 128 + 32 * 3 = 224.
  clip->y = stats::RowsY + stats::RowSpacing * static_cast<double>(row);
  app.ArrayDisp1.push_back(clip);
  app.stage.add(clip);
  return clip;
}

void layShootingRow(FranchiseApp& app, std::size_t row, const Value& player, bool playoffs) {
  display::ElementPtr clip = layRow(app, "PlayerShootingStatsMC", row);
  clip->child("player").setText(model::PlayerShortName(player));
  const int block = stats::TotalsBlock(playoffs);
  for (const Shooting& s : kShooting) {
    const Value& made = player.at(static_cast<std::size_t>(block + s.madeStat));
    const Value& attempted = player.at(static_cast<std::size_t>(block + s.attemptedStat));
    clip->child(s.made).setText(stats::TotalText(made));
    clip->child(s.attempted).setText(stats::TotalText(attempted));
    // The rate comes from the stored numbers, not the rounded texts beside it: 1 of 2 reads
    // ".500", and 0 of 0 reads "--".
    clip->child(s.rate).setText(stats::RateText(made.num(), attempted.num()));
  }
}

// The shown team's roster in slot order; a stored id that names no player draws no row.
template <typename LayOne>
void layTeamRows(FranchiseApp& app, int team, LayOne layOne) {
  // Counts drawn rows, not roster slots: it advances only when a record is found, so a skipped id
  // in slot 1 puts the player of slot 2 on row 1 and leaves no gap.
  std::size_t row = 0;
  for (int id : model::rosterIds(app.Roster.at(static_cast<std::size_t>(team))))
    if (const Value* player = playerRecord(app, id)) layOne(row++, id, *player);
}
}  // namespace

namespace stats {
// The record is looked up before any clip is created, so a nullptr result leaves the stage and
// ArrayDisp1 untouched; drawLeaders relies on this to reuse the same row for the next player.
display::ElementPtr LayAveragesRow(FranchiseApp& app, std::size_t row, int player, bool playoffs) {
  const Value* record = playerRecord(app, player);
  if (!record) return nullptr;
  display::ElementPtr clip = layRow(app, "PlayerSeasonStatsMC", row);
  clip->child("player").setText(model::PlayerShortName(*record));
  const int block = TotalsBlock(playoffs);
  const double games = record->at(static_cast<std::size_t>(GamesColumn(playoffs))).num();
  for (const Field& f : kAverageFields)
    clip->child(f.name).setText(AverageText(total(*record, block, f.stat), games));
  // Both rebound totals are summed before the division, so rounding happens once.
  clip->child("REB").setText(AverageText(
      total(*record, block, model::StatOREB) + total(*record, block, model::StatDREB), games));
  // The total is stored in seconds: 14400 over 8 games is 240 minutes, shown as "30.0".
  clip->child("MINS").setText(AverageText(total(*record, block, model::StatSeconds) / 60, games));
  return clip;
}
}  // namespace stats

// Rows start again at 0 on each call, so the caller clears the stage first, and StatsShownTeam
// must already index a roster.
void Season::DisplayPlayerStatsbyTeam() {
  layTeamRows(app, StatsShownTeam, [this](std::size_t row, int id, const Value&) {
    stats::LayAveragesRow(app, row, id, false);
  });
}

void Season::DisplayPlayerStatsbyTeamPlayoffs() {
  layTeamRows(app, StatsShownTeam, [this](std::size_t row, int id, const Value&) {
    stats::LayAveragesRow(app, row, id, true);
  });
}

void Season::DisplayMinorStats() {
  layTeamRows(app, StatsShownTeam, [this](std::size_t row, int, const Value& player) {
    layShootingRow(app, row, player, false);
  });
}

void Season::DisplayMinorStatsPlayoffs() {
  layTeamRows(app, StatsShownTeam, [this](std::size_t row, int, const Value& player) {
    layShootingRow(app, row, player, true);
  });
}

}  // namespace qx::season

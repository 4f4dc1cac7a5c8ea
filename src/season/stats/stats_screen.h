// The pieces the views of the statistics screen share: the panel, the texts of averages, rates,
// record-book entries and news cells, and the averages row that the team view and the leaders
// both draw.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "core/value.h"
#include "platform/display/element.h"

namespace qx {
class FranchiseApp;
}

namespace qx::season::stats {

// The rows lie in the panel's well under the column labels; news rows have no labels above them.
inline constexpr double RowsX = 10;
inline constexpr double RowsY = 128;
inline constexpr double NewsRowsY = 100;
inline constexpr double RowSpacing = 32;
inline constexpr std::size_t LeaderRows = 15;
inline constexpr std::size_t LeaderPlaces = 50;
inline constexpr std::uint32_t UserTeamColour = 0x00CCFF;

// The first column of the regular-season or the playoff totals; a statistic is that plus its
// offset (model::StatPTS ...).
int TotalsBlock(bool playoffs);
// Games played of a block.
int GamesColumn(bool playoffs);

// A per-game average with one decimal; "--" without games (or without a readable total).
std::string AverageText(double total, double games);
// A shooting rate as ".456", "1.000" or ".000"; "--" without an attempt.
std::string RateText(double made, double attempted);
// A whole total; "--" for a cell that holds no number.
std::string TotalText(const Value& cell);
// One half of a record-book entry: the high, two blanks, the holder and, once the record has
// been set, " - " and the year. An entry never set, or of a shape the book does not hold,
// reads "0  ---".
std::string RecordEntryText(const Value& entry, bool playoffs);
// A stored cell as the screen shows it: numbers in plain decimal, nothing for unset or a list.
std::string CellText(const Value& cell);

// The playoffs have started: playoffsStarted is not "Nope".
bool PlayoffsStarted(const FranchiseApp& app);
// StatsShowPlayoffs as a flag.
bool ShowsPlayoffs(const FranchiseApp& app);
void SetShowsPlayoffs(FranchiseApp& app, bool playoffs);
int StatsView(const FranchiseApp& app);

// Creates StatisticsMC as the overlay page with its eight buttons wired.
display::Element& BuildStatisticsPanel(FranchiseApp& app);
// The panel's heading (the views without a team), the small caption above it, and the glow on
// the button of the view on show.
void ShowTitle(FranchiseApp& app, std::string_view heading, const std::string& caption,
               std::string_view viewButton);
// The block on show, for captions: "REGULAR SEASON" or "PLAYOFFS".
std::string BlockCaption(bool playoffs);
// Row `row` of ArrayDisp1 with player `player`'s averages from regular-season or playoff
// totals; a player index outside players draws nothing. Returns the row, or nullptr.
display::ElementPtr LayAveragesRow(FranchiseApp& app, std::size_t row, int player, bool playoffs);

}  // namespace qx::season::stats

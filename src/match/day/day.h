// What the match-day steps share: the match screen while it is up, the records a lineup
// names, and whose game it is.
#pragma once
#include <optional>
#include <string_view>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"

namespace qx::match::day {

// The match screen InGameStats while it is on the stage, or nullptr (a test driving one step
// alone, or a page that replaced it).
display::Element* matchScreen(FranchiseApp& app);
// A child of the match screen, or nullptr while no match screen is up.
display::Element* screenPart(FranchiseApp& app, std::string_view path);
void setScreenText(FranchiseApp& app, std::string_view path, const std::string& text);
void showScreenPart(FranchiseApp& app, std::string_view path, bool shown);

inline constexpr std::uint32_t kUserTeamColour = 0x00CCFF;
inline constexpr std::uint32_t kPlainColour = 0xFFFFFF;

// HomeTeamName and AwayTeamName: the two teams' cities, the user's in his colour.
void showTeamNames(FranchiseApp& app);
void showSideName(FranchiseApp& app, bool home, const std::string& name, bool users);

// The index of the players record a lineup entry names, when it names one.
inline std::optional<std::size_t> playerIndex(const FranchiseApp& app, const Value& id) {
  const double n = id.num();
  if (!(n >= 0 && n < static_cast<double>(app.players.size())) || n != static_cast<long long>(n))
    return std::nullopt;
  return static_cast<std::size_t>(n);
}
// The index of the TeamInfo row a team entry names, when it names one.
std::optional<std::size_t> teamIndex(const FranchiseApp& app, const Value& team);

// The team of one side of todaysGames.
inline const Value& sideTeamOf(const FranchiseApp& app, bool home) {
  return app.todaysGames.at(home ? model::TodaysGameHomeTeam : model::TodaysGameAwayTeam);
}
// The user's team is one of todaysGames (the All-Star game counts as one of his).
bool userPlays(const FranchiseApp& app);
inline bool inPlayoffs(const FranchiseApp& app) {
  return !model::holdsText(app.playoffsStarted, model::playoffs_started::Nope);
}

// The minutes of a box row: "0", "1" for less than a minute, else seconds / 60 + 0.49
// rounded, halves up.
std::string MinutesText(double seconds);

}  // namespace qx::match::day

// The perks the user buys for his own players, and their countdown after each of his games.
#include <array>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "people/profile/player_profile.h"

namespace qx::people::profile {
namespace {

inline constexpr const char* NotEnoughFundsTitle = "Not Enough Funds";
inline constexpr const char* NotEnoughFundsText =
    "You do not have the Funds needed to purchase this Perk.";

// One change a running perk makes after a game: `perGame` points every game, and `perSeason`
// points spread over the season (divided by its length).
struct PerkChange {
  int column;
  double perGame;
  double perSeason;
};
using PerkEffect = std::array<PerkChange, 3>;

using namespace model;
// Fills the unused places of a perk with fewer than three changes. Both amounts are zero, so the
// countdown skips it and the column named here is never touched through it.
constexpr PerkChange None = {PlayerMorale, 0, 0};
// In perk order: the changes of perks 1 to 8.
constexpr std::array<PerkEffect, 8> PerkEffects = {{
    {{{PlayerMorale, 3, 0}, {PlayerFatigue, 3, 0}, {PlayerExpectation, 0, 10}}},
    {{{PlayerPersonality, 0, 20}, {PlayerMorale, -3, 0}, {PlayerFlashiness, 0, -20}}},
    {{{PlayerPersonality, 0, 20}, {PlayerFlashiness, 0, 20}, {PlayerFatigue, -3, 0}}},
    {{{PlayerFatigue, 3, 0}, {PlayerFlashiness, 0, 20}, {PlayerExpectation, 0, 10}}},
    {{{PlayerFlashiness, 0, 20}, {PlayerExpectation, 0, 10}, {PlayerPersonality, 0, -20}}},
    {{{PlayerFatigue, 6, 0}, {PlayerPersonality, 0, -20}, {PlayerMorale, -3, 0}}},
    {{{PlayerFatigue, -6, 0}, None, None}},
    {{{PlayerPersonality, 0, 40}, {PlayerFatigue, -3, 0}, {PlayerExpectation, 0, -10}}},
}};

// The meters every roster player's countdown keeps within 0..100.
constexpr std::array<int, 5> PerkMeters = {PlayerFlashiness, PlayerPersonality, PlayerExpectation,
                                           PlayerFatigue, PlayerMorale};

}  // namespace

void PlayerProfile::FncBtnPerks(int k) {
  Value* player = shownPlayer();
  if (!player || k < 0 || k >= PlayerPerks.size()) return;
  Value& counter = (*player)[static_cast<std::size_t>(PlayerPerks[k])];
  // This comes before the funds check, so a refused purchase still leaves -1 in a counter that was
  // unset.
  if (counter.isUnset()) counter = -1;
  const double cost = PlayerPerkPrices[static_cast<std::size_t>(k)];
  Value& funds = app.GameVariables[gv::AvailableFunds];
  // Funds equal to the price are enough. The negated comparison also refuses funds that are not a
  // number, which a plain "less than" would let through.
  if (!(num(funds) >= cost)) {
    app.shell.AddAlertPage(NotEnoughFundsTitle, NotEnoughFundsText);
    return;
  }
  funds = num(funds) - cost;
  // A purchase lasts a tenth of the season, and the result is not rounded. For 82 games it is 8.2,
  // and since a perk acts while its counter is above 0, it acts nine times and ends at -0.8.
  const double games = num(app.GameVariables.at(gv::SeasonLength)) / 10;
  // A running perk is extended: 3.2 left plus 8.2 gives 11.4. One that has run out starts from the
  // full amount, so a leftover such as -0.8 does not shorten it.
  counter = num(counter) <= 0 ? games : num(counter) + games;
  UpdatePlayerBioDisplay();
}

void PlayerProfile::ProgressYourPlayersPerks() {
  const double G = num(app.GameVariables.at(gv::SeasonLength));
  const Value& roster = app.Roster.at(app.GameVariables.at(gv::UserTeamIndex));
  for (int id : rosterIds(roster)) {
    if (static_cast<std::size_t>(id) >= app.players.size()) continue;
    Value& player = app.players[static_cast<std::size_t>(id)];
    for (int k = 0; k < PlayerPerks.size(); ++k) {
      Value& counter = player[static_cast<std::size_t>(PlayerPerks[k])];
      if (!(num(counter) > 0)) continue;
      counter = num(counter) - 1;
      for (const PerkChange& c : PerkEffects[static_cast<std::size_t>(k)]) {
        if (c.perGame == 0 && c.perSeason == 0) continue;
        Value& meter = player[static_cast<std::size_t>(c.column)];
        // In an 80-game season a perSeason of 20 adds 0.25 after each game, while a perGame of 3
        // adds the full 3.
        meter = num(meter) + c.perGame + c.perSeason / G;
      }
    }
    // The limits are applied once, after all perks have acted, so opposite changes cancel first.
    // Morale 99 with perks 1 and 2 running goes to 102 and back to 99; limiting after each perk
    // would give 97.
    for (int column : PerkMeters) {
      Value& meter = player[static_cast<std::size_t>(column)];
      if (num(meter) > 100) meter = 100;
      if (num(meter) < 0) meter = 0;
    }
  }
}

}  // namespace qx::people::profile

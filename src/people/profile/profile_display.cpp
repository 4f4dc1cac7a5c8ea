// The main display of the player profile: identity, meters, ratings, the season on the Stats
// page and the perk counters, filled afresh from the record after every change.
#include <array>
#include <string>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_ratings.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "people/profile/player_profile.h"
#include "people/profile/profile_texts.h"

namespace qx::people::profile {
namespace {

using model::Rating;

// Ties a bar on the overlay to the record column behind it. showBar also derives the figure's
// child from this name, so "Morale" needs both "Morale" and "MoraleDisp" to exist.
struct Meter {
  const char* bar;
  int column;
};
constexpr std::array<Meter, 5> Meters = {{{"Value", model::PlayerValue},
                                          {"Morale", model::PlayerMorale},
                                          {"Fatigue", model::PlayerFatigue},
                                          {"Expectation", model::PlayerExpectation},
                                          {"Personality", model::PlayerPersonality}}};

// Like Meter, but the value comes through model::RatingFrom instead of being read straight from a
// column.
struct RatingBar {
  const char* bar;
  Rating rating;
};
constexpr std::array<RatingBar, 14> Ratings = {{
    {"ShootingTendency", Rating::ShootingTendency},
    {"InsideAttempts", Rating::InsideAttempts},
    {"LongRangeAttempts", Rating::LongRangeAttempts},
    {"InsideAccuracy", Rating::InsideAccuracy},
    {"OutsideAccuracy", Rating::OutsideAccuracy},
    {"Rebounding", Rating::Rebounding},
    {"Passing", Rating::Passing},
    {"Steals", Rating::Steals},
    {"Blocks", Rating::Blocks},
    {"Stamina", Rating::Stamina},
    {"Defence", Rating::Defence},
    {"FastBreak", Rating::FastBreak},
    {"BallSecurity", Rating::BallSecurity},
    {"Flashiness", Rating::Flashiness},
}};

// The per-game texts of the Stats page and the season column each divides by the games.
struct PerGame {
  const char* text;
  int column;
};
// Rebounds are not in this table because they are the sum of two columns; ShowSeasonLine writes
// them separately.
constexpr std::array<PerGame, 5> PerGameTexts = {{{"AST", model::PlayerSeasonAST},
                                                  {"STL", model::PlayerSeasonSTL},
                                                  {"BLK", model::PlayerSeasonBLK},
                                                  {"TO", model::PlayerSeasonTO},
                                                  {"PPG", model::PlayerSeasonPTS}}};
struct Shooting {
  const char* made;
  const char* attempted;
  const char* fraction;
  int madeColumn;
  int attemptedColumn;
};
constexpr std::array<Shooting, 3> ShootingTexts = {{
    {"FGM", "FGA", "FGP", model::PlayerSeasonFGM, model::PlayerSeasonFGA},
    {"TPTM", "TPTA", "TPP", model::PlayerSeasonTPM, model::PlayerSeasonTPA},
    {"FTM", "FTA", "FTP", model::PlayerSeasonFTM, model::PlayerSeasonFTA},
}};

double cellNum(const Value& player, int column) {
  return num(player.at(static_cast<std::size_t>(column)));
}

// Sets the bar's width and its figure together. Capped, a value of 120 at 3 px gives 300 px and
// "100"; uncapped, it gives 360 px and "120".
void showBar(display::Element& bio, const std::string& bar, double value, double pixels,
             bool capped) {
  const ShownBar shown = capped ? BarFor(value, pixels) : UncappedBarFor(value, pixels);
  bio.child(bar).width = shown.width;
  bio.child(bar + "Disp").setText(shown.text);
}

}  // namespace

void ShowMetersAndRatings(display::Element& bio, const Value& player, bool capped) {
  for (const Meter& m : Meters) showBar(bio, m.bar, cellNum(player, m.column), 2, capped);
  for (const RatingBar& r : Ratings)
    showBar(bio, r.bar, model::RatingFrom(player, r.rating), 3, capped);
}

void ShowSeasonLine(display::Element& stats, const Value& player) {
  using namespace model;
  const double games = cellNum(player, PlayerSeasonGP);
  // Written as a negation so that a games cell that is not a number also ends here, before any
  // division.
  if (!(games >= 1)) {
    // This list has to name every text the lower half writes. One left out would keep the figure
    // of the player shown before when the profile cycles.
    for (const char* name : {"PPG", "REB", "AST", "STL", "BLK", "TO", "FGM", "FGA", "TPTM", "TPTA",
                             "FTM", "FTA", "FGP", "TPP", "FTP"})
      stats.child(name).setText("--");
    return;
  }
  for (const PerGame& t : PerGameTexts)
    stats.child(t.text).setText(PerGameText(cellNum(player, t.column), games));
  // 30 offensive and 90 defensive rebounds in 20 games are 120 / 20, shown as "6.0".
  stats.child("REB").setText(
      PerGameText(cellNum(player, PlayerSeasonOREB) + cellNum(player, PlayerSeasonDREB), games));
  // Made and attempted stay season totals. 45 of 100 gives "45", "100" and "0.450"; no attempt at
  // all gives "0", "0" and "--".
  for (const Shooting& s : ShootingTexts) {
    const double made = cellNum(player, s.madeColumn);
    const double attempted = cellNum(player, s.attemptedColumn);
    stats.child(s.made).setText(numberText(made));
    stats.child(s.attempted).setText(numberText(attempted));
    stats.child(s.fraction).setText(ShootingText(made, attempted, true));
  }
}

// Refills the overlay in place without changing which page is up, so cycleTo can reuse it for
// another player. It is more than a display routine, since it also writes to the record.
void PlayerProfile::UpdatePlayerBioDisplay() {
  using namespace model;
  Value* record = shownPlayer();
  // bio() dereferences SplashPage3 unchecked, so bioOpen() has to pass before it is used.
  if (!bioOpen() || !record) return;
  Value& player = *record;
  display::Element& page = bio();

  // Perks and training are offered for the user's own players only, injury reserve included.
  const Value& roster = app.Roster.at(app.GameVariables.at(gv::UserTeamIndex));
  const bool own = rosterContains(roster, static_cast<int>(num(app.PID)));
  page.child("Btn2").visible = own;
  page.child("Form/Btn2").visible = own;
  page.child("Form/minus").visible = own;

  // shownPlayer() returns a pointer into app.players, so this clears the cell in the record
  // itself, on opening and on each cycle step.
  player[PlayerNewTraits] = 0;

  page.child("Name").setText(player.at(PlayerFirstName).text() + " " +
                             player.at(PlayerLastName).text());
  page.child("Age").setText(player.at(PlayerAge).text());
  page.child("Height").setText("H." + player.at(PlayerHeight).text() + " W." +
                               player.at(PlayerWeight).text());
  page.child("Position").setText(player.at(PlayerPosition).text());
  page.child("Team").setText(TeamLineText(player, app.TeamInfo).value_or(""));
  page.child("Stats/Injury").setText(InjuryText(player));

  page.child("Contract")
      .setText(ContractLineText(player, app.TeamInfo, ContractTextPlace::Profile));
  ShowMetersAndRatings(page, player, true);
  ShowSeasonLine(page.child("Stats"), player);

  // Children count from 1 and perks from 0: k = 0 fills "Games1", in step with "Btn1", which calls
  // FncBtnPerks(0).
  for (int k = 0; k < PlayerPerks.size(); ++k) {
    const Value& counter = player.at(static_cast<std::size_t>(PlayerPerks[k]));
    display::Element& games = page.child("Perks/Games" + std::to_string(k + 1));
    games.setText(PerkGamesText(counter));
    // Set in both cases, since the text may still have the colour left by the previous player. The
    // test is the one in PerkGamesText, so "0 games" is never green.
    games.setTextColour(num(counter) > 0 ? PerkRunningColour : PerkIdleColour);
  }
  app.stage.markDirty();
}

}  // namespace qx::people::profile

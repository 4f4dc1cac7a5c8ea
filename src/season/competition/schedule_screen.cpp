// The schedule screen: a card over the hub's backdrop that pages through the user's games one
// at a time, with the venue, the score once played and both starting fives.
#include <algorithm>
#include <array>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"
#include "season/competition/competition.h"
#include "season/season.h"

namespace qx::season {
namespace {

using namespace model;

// The card lies below the header and left of the side menu, which stay the way off the screen.
constexpr double kCardX = 8;
constexpr double kCardY = 96;
// Home starters in the left column, away starters in the right, laid inside the card's well.
constexpr std::array<double, 2> kLineupX = {kCardX + 16, kCardX + 400};
// The lineup rows are placed on the stage, not inside the card, so the card's own offset is part
// of the sum: 96 + 268 = 364.
constexpr double kLineupY = kCardY + 268;
constexpr double kLineupSpacing = 40;
// Labels go by place in the roster, not by the player's own record, and the length of this list
// caps the starters shown per side.
constexpr std::array<const char*, 5> kSlotPositions = {"C", "PF", "SF", "SG", "PG"};

// Valid only once ViewSchedule has stored the card in SplashPage.
display::Element& card(FranchiseApp& app) {
  return *app.SplashPage;
}

// The negated test sends zero games, and NaN, to the dashes before the division. 50 points in 4
// games read "12.5ppg".
std::string pointsText(const Value& player) {
  const double games = num(player.at(PlayerSeasonGP));
  if (!(games > 0)) return "--  ";
  return fixed(num(player.at(PlayerSeasonPTS)) / games, 1) + "ppg";
}

}  // namespace

// The screen is cleared before anything is added, and the card goes on the stage after the
// backdrop, header and menu.
void Season::ViewSchedule() {
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  app.menu.LoadHeaderDisplay();
  app.menu.LoadMenu();

  display::ElementPtr page = display::create("ScheduleMC");
  page->x = kCardX;
  page->y = kCardY;
  // Stored before ScheduleDisplayFunction runs, because the drawing below reaches the card through
  // this pointer.
  app.SplashPage = page;
  app.stage.add(page);
  // The handlers capture this Season, so it has to outlive the card's buttons.
  competition::OnPress(*page, "Simulate", [this] { FncSimulate(); });
  competition::OnPress(*page, "Watch", [this] { FncWatch(); });
  competition::OnPress(*page, "NextGame", [this] { FncScheduleMCNextGame(); });
  competition::OnPress(*page, "PrevGame", [this] { FncScheduleMCPrevGame(); });
  ScheduleDisplayFunction();
}

// Puts the cursor on the user's next game, or on his last one when all are played. Ordinal and row
// are set as a pair here and in both paging methods; changing one alone would show a game under
// the wrong number.
void Season::ScheduleDisplayFunction() {
  ScheduleShownOrdinal = UsersNextGameOrdinal();
  ScheduleShownRow = FindGameNumber(ScheduleShownOrdinal);
  UpdateScheduleDisplay();
}

// Redraws the card from the cursor alone. Every text is set on each call, with blanks for an
// unplayed game, so paging from a played game to a coming one leaves no old score behind.
void Season::UpdateScheduleDisplay() {
  display::Element& page = card(app);
  const Value& row = app.Schedule.at(static_cast<std::size_t>(ScheduleShownRow));
  const Value& user = app.GameVariables.at(gv::UserTeamIndex);
  const Value& homeId = row.at(ScheduleHomeTeam);
  const Value& awayId = row.at(ScheduleAwayTeam);
  const Value& home = app.TeamInfo.at(homeId);
  const Value& away = app.TeamInfo.at(awayId);
  const bool unplayed = ScheduleRowUnplayed(row);

  page.child("AllstarGame").setText("");
  page.child("Home").setText(home.at(TeamCity).text());
  page.child("City").setText(home.at(TeamCityState).text());
  page.child("Arena").setText(home.at(TeamArena).text());
  page.child("Away").setText(away.at(TeamCity).text());
  page.child("HomeScore").setText(unplayed ? "" : row.at(ScheduleHomeScore).text());
  page.child("AwayScore").setText(unplayed ? "" : row.at(ScheduleAwayScore).text());
  page.child("Attendance").setText(unplayed ? "" : row.at(ScheduleAttendance).text());
  // The ordinal counts from 0, so ordinal 0 reads "Game 1".
  page.child("GameNumber").setText("Game " + numberText(ScheduleShownOrdinal + 1));
  // The user's club in light blue, as everywhere.
  for (const auto& [child, id] : {std::pair{"Home", &homeId}, std::pair{"Away", &awayId}})
    page.child(child).setTextColour(looseEquals(*id, user) ? competition::UserTeamColour
                                                           : competition::PlainColour);
  // The starting fives are separate stage elements, so they have to be rebuilt whenever the card
  // shows another game.
  DisplayMatchupTeams();
}

// Clears the lines of the game shown before, then builds one line per starter: the home side
// first, in the left column.
void Season::DisplayMatchupTeams() {
  app.shell.ClearDisplayArray2();
  const Value& row = app.Schedule.at(static_cast<std::size_t>(ScheduleShownRow));
  for (std::size_t side = 0; side < 2; ++side) {
    const Value& team = row.at(side == 0 ? ScheduleHomeTeam : ScheduleAwayTeam);
    // Roster order decides who starts: the first five ids are taken, or fewer when the roster is
    // shorter.
    const std::vector<int> ids = rosterIds(app.Roster.at(team));
    const std::size_t starters = std::min(ids.size(), kSlotPositions.size());
    for (std::size_t slot = 0; slot < starters; ++slot) {
      // A negative id becomes a huge index in the cast, so this one test passes over ids off
      // either end of the player list. The skipped slot stays as a gap.
      if (static_cast<std::size_t>(ids[slot]) >= app.players.size()) continue;
      const Value& player = app.players.at(static_cast<std::size_t>(ids[slot]));
      display::ElementPtr line = display::create("ShedulePlayersMC");
      line->x = kLineupX[side];
      // The height follows the slot, not the number of lines drawn, which keeps both columns
      // level: slot 2 lies at 364 + 2 x 40 = 444.
      line->y = kLineupY + static_cast<double>(slot) * kLineupSpacing;
      line->child("Name").setText(PlayerShortName(player));
      line->child("Position").setText(kSlotPositions[slot]);
      line->child("PTS").setText(pointsText(player));
      app.stage.add(line);
      // Kept in the list so that the next redraw can find the line and clear it.
      app.ArrayDisp2.push_back(line);
    }
  }
}

// Paging stops at the user's last game instead of wrapping round; a further press redraws the same
// game.
void Season::FncScheduleMCNextGame() {
  ScheduleShownOrdinal = std::min(ScheduleShownOrdinal + 1, UsersLastGameOrdinal());
  ScheduleShownRow = FindGameNumber(ScheduleShownOrdinal);
  UpdateScheduleDisplay();
}

// Stops at ordinal 0 in the same way.
void Season::FncScheduleMCPrevGame() {
  ScheduleShownOrdinal = std::max(ScheduleShownOrdinal - 1, 0);
  ScheduleShownRow = FindGameNumber(ScheduleShownOrdinal);
  UpdateScheduleDisplay();
}

}  // namespace qx::season

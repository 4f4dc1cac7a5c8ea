// The hub of a running game and its header bar. Every match day, closed screen and loaded save
// of the season comes back here; the header shows the user's team and its money and offers a
// save and the way back to the main menu.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"
#include "storage/slots.h"
#include "ui/menu/menu_texts.h"

namespace qx::ui {
namespace {
constexpr std::uint32_t kSavedColour = 0x009900;
constexpr std::uint32_t kSaveFailedColour = 0xFF5A5F;

// A rate with three decimals, "--" before the first game.
std::string winFraction(double wins, double losses) {
  const double games = wins + losses;
  if (!(games > 0)) return "--";
  return fixed(wins / games, 3);
}
}  // namespace

void Menu::MainGame() {
  using namespace model;
  const Value& user = app.GameVariables.at(gv::UserTeamIndex);

  // 1. Fouls are counted per game.
  for (int id : rosterIds(app.Roster.at(user)))
    if (static_cast<std::size_t>(id) < app.players.size())
      app.players[static_cast<std::size_t>(id)][PlayerGameFouls] = 0;

  // 2. The first visit after the off-season starts the regular season with a save.
  bool saveFailed = false;
  if (holdsText(app.GameVariables.at(gv::SeasonStage), gv::season_stage::SaveSeason)) {
    app.GameVariables[gv::SeasonStage] = gv::season_stage::RegularSeason;
    saveFailed = !app.saveData();
  }

  app.NowInGame = false;
  app.office.UpdateHype();

  // 3. After the finals the season end takes over; the hub is not drawn.
  if (holdsText(app.playoffsStarted, playoffs_started::EndOfYear)) {
    app.season.EndSeasonResetStats();
    if (saveFailed) app.shell.AddAlertPage(kSaveFailedTitle, storage::SaveFailedAlert);
    return;
  }

  // 4. The roster with the header and the side menu; the header above the list.
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::DisplayRoster;
  app.office.RefreshPlayerDisplay();
  app.shell.MoveFGImageToFront();

  // 5. A computer team may propose a trade after games were played.
  if (app.TradesPossible) app.office.CheckCPUTrade();
  if (saveFailed) app.shell.AddAlertPage(kSaveFailedTitle, storage::SaveFailedAlert);
}

void Menu::LoadHeaderDisplay() {
  using namespace model;
  display::ElementPtr header = display::create("HeaderDisplay");
  app.FGImage = header;
  app.stage.add(header);

  const Value& vars = app.GameVariables;
  const Value& team = app.TeamInfo.at(vars.at(gv::UserTeamIndex));
  const double wins = num(team.at(TeamWins));
  const double losses = num(team.at(TeamLosses));
  const double homeGames = num(vars.at(gv::RegularSeasonHomeGames));
  const double salary = num(team.at(TeamSalary));

  header->child("Team").setText(team.at(TeamCity).text() + " " + team.at(TeamNickname).text());
  header->child("City").setText(team.at(TeamCityState).text());
  header->child("Year").setText(vars.at(gv::SeasonYear).text());
  header->child("Win").setText(team.at(TeamWins).text());
  header->child("Loss").setText(team.at(TeamLosses).text());
  header->child("WinLoss").setText(winFraction(wins, losses));
  header->child("Attendance")
      .setText(homeGames > 0 ? fixed(num(vars.at(gv::RegularSeasonAttendance)) / homeGames, 0)
                             : std::string("--"));
  header->child("SaveBtn/SaveTxt").setText("Save");
  header->child("Salary").setText(millions(salary));
  header->child("Cap").setText(millions(app.office.CapRoom()));
  header->child("Funds").setText(millions(num(vars.at(gv::AvailableFunds))));

  header->child("MainMenu").onPress = [this](const display::PointerEvent&) { FncMMBtn10(); };
  header->child("SaveBtn").onPress = [this](const display::PointerEvent&) { SaveBtn(); };
}

void Menu::SaveBtn() {
  display::ElementPtr header = app.FGImage;
  const bool saved = static_cast<bool>(app.saveData());
  if (header && header->symbol == "HeaderDisplay") showSaveOutcome(*header, saved);
}

void Menu::showSaveOutcome(display::Element& header, bool saved) {
  display::Element& label = header.child("SaveBtn/SaveTxt");
  if (saved) {
    label.setText("Save OK");
    label.setTextColour(kSavedColour);
    return;
  }
  // The last save stays whole in the store; the player is told this one did not happen.
  label.setText(std::string(storage::SaveFailedLabel));
  label.setTextColour(kSaveFailedColour);
  app.shell.AddAlertPage(kSaveFailedTitle, storage::SaveFailedAlert);
}

void Menu::FncMMBtn10() {
  // Nothing is saved; until a slot is chosen again a save writes only the shared keys.
  app.GameVariables[gv::ActiveSaveSlot] = 0;
  MainMenu();
}

}  // namespace qx::ui

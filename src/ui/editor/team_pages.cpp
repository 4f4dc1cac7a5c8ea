// The editor's team pages: paging over the 30 teams and the free agents, the nickname field,
// the page's list, and the moving of players between the lists.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_ratings.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"
#include "ui/editor/editor_lists.h"
#include "ui/menu/menu_texts.h"

namespace qx::ui {
namespace {
// A source list may not be left with fewer players than this.
constexpr int kMinimumListSize = 9;
// Done whose save failed: the edits stay in memory and go with the next save that succeeds.
constexpr std::string_view kEditsNotSavedAlert =
    "Your league changes could not be saved. They are kept for now and go with the next save.";
}  // namespace

void Editor::CustomizeGame() {
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::Customise;
  CustomisePage = 0;
  CustomizeHomeScreen();
}

void Editor::CustomizeHomeScreen() {
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  CustomizeMenu();
  UpdateRosterCustomize();
  app.shell.DisplayPlayerCustomzieListen();
}

void Editor::CustomizeMenu() {
  display::ElementPtr panel = display::create("EditTeams");
  app.MGImage = panel;
  panel->x = 528;
  panel->y = 20;
  app.stage.add(panel);
  display::Element& nickname = panel->child("CustTeamName");
  if (CustomisePage == FreeAgentPage) {
    panel->child("CustCityName").setText("Free Agents");
    nickname.setText("");
  } else {
    const Value& team = app.DefaultTeam.at(static_cast<std::size_t>(CustomisePage));
    panel->child("CustCityName").setText(team.at(model::TeamCity).text());
    nickname.setText(team.at(model::TeamNickname).text());
  }
  panel->child("Next").onPress = [this](const display::PointerEvent&) { PlayerCustomNext(); };
  panel->child("Prev").onPress = [this](const display::PointerEvent&) { PlayerCustomPrev(); };
  panel->child("Done").onPress = [this](const display::PointerEvent&) { PlayerCustomDone(); };
}

void Editor::UpdateRosterCustomize() {
  const Value& list = editor::pageList(app, CustomisePage);
  int row = 0;
  for (int id : model::rosterIds(list)) DisplayPlayerCustomize(row++, id);
}

void Editor::DisplayPlayerCustomize(int row, int player) {
  using namespace model;
  display::ElementPtr line = display::create("RosterPlayerDisp");
  app.ArrayDisp1.push_back(line);
  line->x = 10;
  line->y = 60 * static_cast<double>(row);
  const Value& record = app.DefaultPlayers.at(static_cast<std::size_t>(player));
  line->child("Name").setText(record.at(PlayerFirstName).text() + " " +
                              record.at(PlayerLastName).text());
  line->child("Age").setText(record.at(PlayerAge).text());
  // The bar ends with its track, at 100.
  const double value = ShownCapped(num(record.at(PlayerValue)));
  line->child("Value").width = value > 0 ? 2 * value : 0;
  line->child("Position").setText(record.at(PlayerPosition).text());
  // The id as the list holds it, which is the record's PlayerID and its place in DefaultPlayers.
  (*line)["Ident"] = player;
  app.stage.add(line);
}

void Editor::storeNickname() {
  // The free-agent page has no nickname.
  if (CustomisePage == FreeAgentPage || !app.MGImage || app.MGImage->symbol != "EditTeams") return;
  app.DefaultLeagueChanged = true;
  app.DefaultTeam[static_cast<std::size_t>(CustomisePage)][model::TeamNickname] =
      app.MGImage->child("CustTeamName").text();
}

void Editor::PlayerCustomNext() {
  storeNickname();
  CustomisePage = CustomisePage >= FreeAgentPage ? 0 : CustomisePage + 1;
  CustomizeHomeScreen();
}

void Editor::PlayerCustomPrev() {
  storeNickname();
  CustomisePage = CustomisePage <= 0 ? FreeAgentPage : CustomisePage - 1;
  CustomizeHomeScreen();
}

void Editor::PlayerCustomDone() {
  storeNickname();
  // Whatever the editor changed of the default league is stored.
  app.DefaultLeagueChanged = true;
  // Only the main menu opens the editor, where no slot is active: this writes the shared keys,
  // the default league among them.
  store::Status saved = app.saveData();
  app.menu.MainMenu();
  if (!saved) app.shell.AddAlertPage(kSaveFailedTitle, kEditsNotSavedAlert);
}

bool Editor::MovePlayersCustom(bool cardNow) {
  using namespace model;
  app.DefaultLeagueChanged = true;
  Value& record = app.DefaultPlayers[static_cast<std::size_t>(num(app.PID))];
  const Value listTeam = app.GameVariables.at(gv::CustomiseListTeam);
  if (looseEquals(record.at(PlayerTeam), listTeam)) return false;
  app.GameVariables[gv::CustomiseListIndex] = -1;
  Value& source = editor::clubList(app, listTeam);
  if (rosterCount(source) < kMinimumListSize + 1) {
    record[PlayerTeam] = listTeam;
    if (cardNow) editor::showTooFewPlayers(app);
    return true;
  }
  Value& destination = editor::clubList(app, record.at(PlayerTeam));
  const int id = static_cast<int>(num(app.PID));
  rosterRemove(source, id);
  rosterAdd(destination, id);
  return false;
}

void Editor::MovePlayersSaveNames() {
  if (!app.SplashPage) return;
  app.DefaultLeagueChanged = true;
  Value& record = app.DefaultPlayers[static_cast<std::size_t>(num(app.PID))];
  record[model::PlayerFirstName] = app.SplashPage->child("FirstName").text();
  record[model::PlayerLastName] = app.SplashPage->child("LastName").text();
}

}  // namespace qx::ui

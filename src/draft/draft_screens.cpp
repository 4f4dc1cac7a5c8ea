// The two screens of the draft: the board of the first round's order, and the draft itself with
// the class and the header of the pick on the clock. Neither carries the header bar, the menus
// or the task bar: the draft is left only by its end.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"

namespace qx::draft {
namespace {
// The board's two columns: picks 1-16 and 17-31.
constexpr int kBoardRowsPerColumn = 16;
constexpr double kBoardColumnX[] = {28, 502};
constexpr double kBoardTopY = 108;
constexpr double kBoardPitch = 32;

constexpr std::uint32_t kUserColour = 0x00CCFF;
constexpr std::uint32_t kOnTheClockColour = 0xF5862B;

std::string cityOf(const FranchiseApp& app, int team) {
  if (team < 0 || static_cast<std::size_t>(team) >= app.TeamInfo.size()) return "";
  return app.TeamInfo.at(static_cast<std::size_t>(team)).at(model::TeamCity).text();
}
}  // namespace

void Draft::ShowDraftBoard() {
  app.shell.ClearScreen();
  app.BGImage = display::create("Background2");
  app.stage.add(app.BGImage);
  display::Element& board = *app.BGImage;
  board.child("Draft").setText(app.GameVariables.at(gv::SeasonYear).text() + "  Draft Selection");
  board.child("Next").onPress = [this](const display::PointerEvent&) { TheDraft(); };

  const int user = userTeam();
  for (int s = 0; s < slotCount(); ++s) {
    const int owner =
        static_cast<int>(num(app.TempLLS.at(static_cast<std::size_t>(s)).at(DraftSlotOwner)));
    display::ElementPtr line = display::create("TextLineMCDraft");
    line->x = kBoardColumnX[s < kBoardRowsPerColumn ? 0 : 1];
    line->y = kBoardTopY + kBoardPitch * (s % kBoardRowsPerColumn);
    display::Element& text = line->child("DisplayHere");
    text.setText(std::to_string(s + 1) + ". " + cityOf(app, owner));
    if (owner == user) {
      text.setTextColour(kUserColour);
      line->look.glowColour = 0x00CCFFFF;
      line->setGlow(true);
    }
    app.ArrayDisp2.push_back(line);
    app.stage.add(line);
  }
}

void Draft::TheDraft() {
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::TheDraft;
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  for (int j = 0; j < static_cast<int>(app.Rookies.size()); ++j) DisplayRookies(j, j);
  app.shell.DisplayPlayerDragListen();
  app.FGImage = display::create("DraftHeader");
  app.stage.add(app.FGImage);
  showDraftHeader();
  // Every draft starts the timer afresh, however many drafts came before.
  if (app.DraftTimer) {
    app.DraftTimer->reset();
    app.DraftTimer->start();
  }
}

void Draft::showDraftHeader() {
  if (!app.FGImage || app.FGImage->symbol != "DraftHeader") return;
  display::Element& header = *app.FGImage;
  header.child("Round").setText(app.GameVariables.at(gv::CurrentDraftRound).text());
  header.child("Pick").setText(app.GameVariables.at(gv::CurrentDraftPick).text());
  const int owner = ownerOnTheClock();
  display::Element& team = header.child("Team");
  team.setText(cityOf(app, owner));
  team.setTextColour(owner == userTeam() ? kUserColour : kOnTheClockColour);
  header.touch();
}

}  // namespace qx::draft

// The rows of the line-up view: who plays in which slot, how fresh and how hot he is, his fouls,
// his planned minutes and his two intensities.
#include "app/franchise_app.h"
#include "match/engine/rotation.h"
#include "match/gameplan/gameplan.h"
#include "model/game_variables.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "platform/display/catalogue.h"

namespace qx::match {

namespace {

// Turns one player record at a time into a row of the line-up list. DisplaySubsRoster builds a
// fresh row, stores it in ArrayDisp1, wires its buttons and puts it on the stage, while
// fillLineupRow writes everything the row shows. UpdateArrayChangesSubs reuses that filling to
// repaint standing rows after a change. The rows are placed from the top in the order lineupRowIds
// gives, so a row's index is also the player's slot.
constexpr std::array<std::string_view, 5> StarterLabels = {"C", "PF", "SF", "SG", "PG"};
// Rows from this one on show the injured-reserve slots.
constexpr int FirstIRRow = 12;
// The energy bar's pixels a point, and its track.
constexpr double EnergyPixels = 3.3;
constexpr double EnergyTrack = 330;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t FouledOutRed = 0xFF0000;

std::string slotLabel(int row) {
  if (row < static_cast<int>(StarterLabels.size()))
    return std::string(StarterLabels[static_cast<std::size_t>(row)]);
  // Rows count from 0 but labels from 1: row 5, the first on the bench, reads "6" and row 11 reads
  // "12". A match list is cut to 12 rows, so "IR" appears only outside a match.
  if (row < FirstIRRow) return std::to_string(row + 1);
  return "IR";
}

// A streak icon shown from 50 and glowing from the stronger mark.
void streak(display::Element& icon, bool shown, bool glowing) {
  icon.visible = shown;
  icon.setGlow(shown && glowing);
}

}  // namespace

void GamePlan::DisplaySubsRoster(int row, int player) {
  display::ElementPtr line = display::create("RosterStarters");
  std::vector<display::ElementPtr>& rows = app.ArrayDisp1;
  const std::size_t index = static_cast<std::size_t>(row);
  if (index < rows.size()) {
    // The old row must leave the stage before its pointer is overwritten, or it would stay drawn
    // under the new one with nothing in the list to remove it by.
    if (rows[index] && app.stage.contains(rows[index].get())) app.stage.remove(rows[index].get());
    rows[index] = line;
  } else {
    // Appends whatever the row number, so after the list is cleared the rows must be built from 0
    // upwards without gaps, as UpdateSubsScreen does.
    rows.push_back(line);
  }
  line->x = 10;
  // The same start and 60-pixel spacing that page.cpp gives the touch area, so the two must change
  // together. Row 3 stands at 270.
  line->y = 90 + 60 * static_cast<double>(row);

  const Value& record = app.players.at(static_cast<std::size_t>(player));
  const Value& id = record.at(model::PlayerID);
  (*line)["Ident"] = id;
  for (std::string_view button : {"SelectorOff", "SelectorDef", "plus/HitArea", "minus/HitArea"})
    line->child(button)["Ident"] = id;

  // In the All-Star game only the user's own players can be set, and nobody's minutes.
  const bool allStar = app.AllStarWeekend;
  if (!allStar || userPlayer(record)) {
    line->child("SelectorOff").onPress = [this](const display::PointerEvent& e) {
      FncSelectorOff(e);
    };
    line->child("SelectorDef").onPress = [this](const display::PointerEvent& e) {
      FncSelectorDef(e);
    };
  }
  if (!allStar) {
    line->child("plus/HitArea").onPress = [this](const display::PointerEvent& e) {
      FncPlusMinutes(e);
    };
    line->child("minus/HitArea").onPress = [this](const display::PointerEvent& e) {
      FncMinusMinutes(e);
    };
  }
  fillLineupRow(*line, row, player);
  app.stage.add(line);
}

// Also runs on rows that showed another player before, so each property has to be set both ways,
// never only switched on.
void GamePlan::fillLineupRow(display::Element& line, int row, int player) {
  using namespace model;
  const Value& record = app.players.at(static_cast<std::size_t>(player));
  display::Element& name = line.child("Name");
  name.setText(PlayerShortName(record));
  line.child("Position")
      .setText(record.at(PlayerPosition).isUnset() ? std::string()
                                                   : record.at(PlayerPosition).text());

  const bool allStar = app.AllStarWeekend;
  for (auto [label, column] : {std::pair{"Off", PlayerOffIntensity}, {"Def", PlayerDefIntensity}}) {
    display::Element& text = line.child(label);
    if (allStar && !userPlayer(record)) {
      text.setText("--");
      text.setTextColour(White);
    } else {
      const IntensityLook look = IntensityLookOf(record.at(column));
      text.setText(std::string(look.label));
      text.setTextColour(look.colour);
    }
  }
  line.child("Starting/Position").setText(slotLabel(row));

  const double energy = num(record.at(PlayerFatigue));
  // Energy 50 gives 165 pixels and 100 fills the track; more is capped, and zero, negative or
  // non-numeric energy gives an empty bar.
  line.child("Value").width = energy > 0 ? std::min(energy * EnergyPixels, EnergyTrack) : 0;
  const double fouls = num(record.at(PlayerGameFouls));
  line.child("Fouls").setText(numberText(std::isnan(fouls) ? 0 : fouls));
  line.child("Mins").setText(allStar ? std::string("--")
                                     : std::to_string(PlannedMins(record.at(PlayerMins))));

  line.child("Tired").visible = energy < 60;
  line.child("Injured").visible = num(record.at(PlayerInjuryGames)) >= 1;
  for (std::string_view icon :
       {"OnFire", "ColdStreak", "onfromthree", "coldfromthree", "Tired", "Injured"})
    line.child(icon).setGlow(false);
  const double outside = num(record.at(PlayerOutsideHotCold));
  const double inside = num(record.at(PlayerInsideHotCold));
  // The glow marks are uneven: 160 shows the hot icon without glow, while -160 shows the cold one
  // glowing.
  streak(line.child("onfromthree"), outside >= 50, outside >= 200);
  streak(line.child("coldfromthree"), outside <= -50, outside <= -150);
  // Has to come before the outside test below, since this call would clear the glow that test
  // sets.
  streak(line.child("OnFire"), inside >= 50, inside >= 200);
  streak(line.child("ColdStreak"), inside <= -50, inside <= -150);
  // A hot hand from three lights the inside flame too.
  if (outside >= 200) line.child("OnFire").setGlow(true);

  name.setTextColour(fouls >= 6 ? FouledOutRed : White);
}

void GamePlan::UpdateArrayChangesSubs() {
  const std::vector<int> ids = lineupRowIds();
  // The roster and the drawn rows can differ in length; the shorter one bounds the loop, and no
  // row is added or removed here.
  const std::size_t n = std::min(ids.size(), app.ArrayDisp1.size());
  for (std::size_t k = 0; k < n; ++k)
    if (app.ArrayDisp1[k]) fillLineupRow(*app.ArrayDisp1[k], static_cast<int>(k), ids[k]);
}

}  // namespace qx::match

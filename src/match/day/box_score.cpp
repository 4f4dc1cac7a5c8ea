// The box score of the side on show: one row per player, then the team totals.
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "match/day/day.h"
#include "model/player_match.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"

namespace qx::match {
namespace {

using namespace model;

constexpr std::size_t kShownRows = 12;
constexpr int kOnCourt = 5;
constexpr std::uint32_t kFouledOut = 0xFF0000;
constexpr double kFoulOut = 6;
constexpr double kStaminaScale = 9.5;
// Where the rows lie on the match screen.
constexpr double kRowX = 16;
constexpr double kRowY = 212;
constexpr double kRowSpacing = 28;

// A row's statistic texts and the game column each shows; REB shows the defensive rebounds.
struct Shown {
  const char* name;
  int column;
};
constexpr std::array<Shown, 13> kShown = {{{"FGA", PlayerGameFGA},
                                           {"FGM", PlayerGameFGM},
                                           {"THREEPTA", PlayerGameTPA},
                                           {"THREEPTM", PlayerGameTPM},
                                           {"FTA", PlayerGameFTA},
                                           {"FTM", PlayerGameFTM},
                                           {"OREB", PlayerGameOREB},
                                           {"REB", PlayerGameDREB},
                                           {"AST", PlayerGameAST},
                                           {"BLK", PlayerGameBLK},
                                           {"STL", PlayerGameSTL},
                                           {"TO", PlayerGameTO},
                                           {"FLS", PlayerGameFouls}}};
enum Icon { Tired, Injured, Padlock, KeyD, OnFire, ColdStreak, OnFromThree, ColdFromThree };
constexpr std::array<const char*, 8> kIcons = {
    "Tired", "Injured", "Padlock", "KeyD", "OnFire", "ColdStreak", "onfromthree", "coldfromthree"};

double c(const Value& p, int column) {
  return p.at(static_cast<std::size_t>(column)).num();
}
std::string whole(double v) {
  return numberText(v);
}

}  // namespace

// A box row and its parts, looked up once when the row is built.
struct BoxRow {
  display::ElementPtr row;
  display::Element* player = nullptr;
  std::array<display::Element*, kShown.size()> stats{};
  display::Element* points = nullptr;
  display::Element* minutes = nullptr;
  display::Element* stamina = nullptr;
  std::array<display::Element*, kIcons.size()> icons{};
};

// The rows the last redraw laid, and those of the one before that the redraw in progress may
// fill again.
struct BoxRows {
  std::vector<BoxRow> rows;
  std::vector<BoxRow> spare;
};

namespace {

BoxRow buildRow() {
  BoxRow r;
  r.row = display::create("PlayerStatsMC");
  display::Element& row = *r.row;
  r.player = &row.child("player");
  for (std::size_t k = 0; k < kShown.size(); ++k) r.stats[k] = &row.child(kShown[k].name);
  r.points = &row.child("PTS");
  r.minutes = &row.child("Min");
  r.stamina = &row.child("PlayerStamina");
  for (std::size_t k = 0; k < kIcons.size(); ++k) r.icons[k] = &row.child(kIcons[k]);
  return r;
}

void showIcon(const BoxRow& row, Icon icon, bool glowing) {
  display::Element& e = *row.icons[icon];
  e.visible = true;
  e.setGlow(glowing);
}

// The eight status icons of a row; `marker` is the opponent in the same slot, for rows 0-4.
void fillIcons(const BoxRow& row, const Value& p, const Value* marker) {
  for (display::Element* e : row.icons) {
    e->visible = false;
    e->setGlow(false);
  }
  if (c(p, PlayerFatigue) < 60) showIcon(row, Tired, false);
  if (marker) {
    const double defence = c(*marker, PlayerDefence);
    if (defence > 80)
      showIcon(row, Padlock, defence > 90);
    else if (defence < 60)
      showIcon(row, KeyD, defence < 50);
  }
  const double outside = c(p, PlayerOutsideHotCold);
  if (outside >= 50) {
    showIcon(row, OnFromThree, outside >= 200);
    if (outside >= 200) row.icons[OnFire]->setGlow(true);
  } else if (outside <= -50) {
    showIcon(row, ColdFromThree, outside <= -150);
  }
  const double inside = c(p, PlayerInsideHotCold);
  if (inside >= 50)
    showIcon(row, OnFire, inside >= 200 || row.icons[OnFire]->glow);
  else if (inside <= -50)
    showIcon(row, ColdStreak, inside <= -150);
  if (c(p, PlayerInjuryGames) >= 1) {
    showIcon(row, Injured, false);
    row.icons[Padlock]->visible = false;
    row.icons[KeyD]->visible = false;
  }
}

}  // namespace

std::string day::MinutesText(double seconds) {
  if (seconds == 0) return "0";
  if (seconds > 0 && seconds < 60) return "1";
  return numberText(roundHalfUp(seconds / 60 + 0.49));
}

void Match::UpdateBoxScores() {
  UpdateTeamScores();
  // The rows of the last redraw are filled again rather than built anew, also in a later game:
  // nothing but the box writes into them, and once the list lets them go only the box holds
  // them. Every redraw sets each part a row shows, so a refilled row reads as a new one.
  if (!box_) box_ = std::make_shared<BoxRows>();
  BoxRows& box = *box_;
  app.shell.ClearDisplayArray2();
  if (app.SubsScreenUp || !app.DisplayBoxScores) return;
  box.spare = std::move(box.rows);
  box.rows.clear();
  const bool home = app.DisplayBoxScores == &app.Home;
  const Value& shown = *app.DisplayBoxScores;
  const Value& other = home ? app.Away : app.Home;
  const bool drawn = day::matchScreen(app) != nullptr;

  const std::size_t rows = std::min(kShownRows, shown.size());
  std::size_t refilled = 0;
  for (std::size_t slot = 0; slot < rows && drawn; ++slot) {
    const auto index = day::playerIndex(app, shown.at(slot));
    if (!index) continue;
    Value& p = app.players[*index];
    const BoxRow& row = box.rows.emplace_back(
        refilled < box.spare.size() ? std::move(box.spare[refilled++]) : buildRow());
    row.row->x = kRowX;
    row.row->y = kRowY + static_cast<double>(slot) * kRowSpacing;
    app.stage.add(row.row);
    app.ArrayDisp2.push_back(row.row);

    row.player->setText(PlayerShortName(p));
    row.player->setTextColour(c(p, PlayerGameFouls) >= kFoulOut ? kFouledOut : day::kPlainColour);
    p[PlayerGamePTS] = GamePoints(p);
    for (std::size_t k = 0; k < kShown.size(); ++k)
      row.stats[k]->setText(whole(c(p, kShown[k].column)));
    row.points->setText(whole(c(p, PlayerGamePTS)));
    row.minutes->setText(day::MinutesText(c(p, PlayerGameSeconds)));
    row.stamina->scaleX = c(p, PlayerFatigue) * kStaminaScale;
    const Value* marker = nullptr;
    if (slot < kOnCourt)
      if (const auto m = day::playerIndex(app, other.at(slot))) marker = &app.players.at(*m);
    fillIcons(row, p, marker);
  }
  box.spare.clear();

  // Totals over everyone of the side who took part, so that they add up to the score.
  const auto team = day::teamIndex(app, day::sideTeamOf(app, home));
  if (!team) return;
  Value& totals = app.TeamInfo[*team];
  for (int col = TeamGameFGA; col <= TeamGamePTS; ++col) totals[static_cast<std::size_t>(col)] = 0;
  const Value players = TookPart(home);
  for (const Value& id : players.items()) {
    const auto index = day::playerIndex(app, id);
    if (!index) continue;
    Value& p = app.players[*index];
    p[PlayerGamePTS] = GamePoints(p);
    for (int col = TeamGameFGA; col <= TeamGamePTS; ++col)
      totals[static_cast<std::size_t>(col)] = c(totals, col) + c(p, col - TeamBoxFromPlayerBox);
  }
  display::Element* group = day::screenPart(app, "TeamTotalsInGame");
  if (!group) return;
  for (const Shown& s : kShown)
    if (s.column != PlayerGameFouls)
      group->child(s.name).setText(whole(c(totals, s.column + TeamBoxFromPlayerBox)));
  group->child("PTS").setText(whole(c(totals, TeamGamePTS)));
  group->child("FLS").setText(whole(c(totals, TeamFouls)));
}

void Match::SwitchBoxScoresFNC() {
  if (app.DisplayBoxScores == &app.Home)
    app.DisplayBoxScores = &app.Away;
  else if (app.DisplayBoxScores == &app.Away)
    app.DisplayBoxScores = &app.Home;
  UpdateBoxScores();
}

}  // namespace qx::match

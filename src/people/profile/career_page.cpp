// The career lists of a player and the Career page: home town, single-game highs, the last
// seven regular seasons and the draft and awards line.
#include <algorithm>
#include <array>
#include <string>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "people/profile/player_profile.h"
#include "people/profile/profile_texts.h"
#include "platform/display/catalogue.h"

namespace qx::people::profile {
namespace {

using namespace model;

// The statistic of a block (season or playoffs) behind each career list, in list order; the
// rebounds add two statistics, the team and the year are written apart.
constexpr std::array<int, 14> CareerFromBlock = {StatSeconds, StatPTS, StatOREB, StatAST, StatSTL,
                                                 StatBLK,     StatTO,  StatFGM,  StatFGA, StatTPM,
                                                 StatTPA,     StatFTM, StatFTA,  StatGP};

// Entry i labels the i-th column of both PlayerHighs and PlayerPlayoffHighs, so the order must
// match those ranges. Each name is also a page child: "CPTS" shows the regular-season high and
// "PTS" the playoff one.
constexpr std::array<const char*, 12> HighNames = {"PTS", "REB", "AST", "STL", "BLK", "TO",
                                                   "FGM", "FGA", "TPM", "TPA", "FTM", "FTA"};

constexpr double CareerRowsTop = 350;
constexpr double CareerRowStep = 30;
constexpr int CareerRowsShown = 7;

// Appends one season to the sixteen lists that start at `lists`, from the block at `block`.
void pushSeason(Value& player, int lists, int block, const Value& team, const Value& year) {
  std::array<Value, 16> entry;
  for (std::size_t i = 0; i < CareerFromBlock.size(); ++i)
    entry[i] = num(player.at(static_cast<std::size_t>(block + CareerFromBlock[i])));
  // This must follow the loop, which puts offensive rebounds alone into the rebound slot by its
  // table position; the sum with defensive rebounds replaces them.
  entry[CareerREB] = num(player.at(static_cast<std::size_t>(block + StatOREB))) +
                     num(player.at(static_cast<std::size_t>(block + StatDREB)));
  entry[CareerTeam] = team;
  entry[CareerYear] = year;
  const Value& games = player.at(static_cast<std::size_t>(lists + CareerGP));
  const bool first = games.isUnset();
  // The length is read once, before any list is written, because the loop also lengthens the games
  // list it comes from. With three seasons stored, n is 3 and all sixteen lists get their new
  // entry at index 3, which keeps one season at one index across the lists.
  const std::size_t n = games.size();
  for (std::size_t i = 0; i < entry.size(); ++i) {
    Value& list = player[static_cast<std::size_t>(lists) + i];
    // Without a games list the player has no career yet, so each of the sixteen lists is started
    // afresh with this season as its single entry.
    if (first)
      list = Value(List{entry[i]});
    else
      list[n] = entry[i];
  }
}

std::string careerNumber(const Value& player, int column, std::size_t k) {
  return player.at(static_cast<std::size_t>(column)).at(k).text();
}

}  // namespace

void PlayerProfile::PushStatsToCareer(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= app.players.size()) return;
  Value& player = app.players[static_cast<std::size_t>(index)];
  // Held as a Value of its own, not as a reference into the record, because pushSeason writes to
  // that same record and a write past its end can grow it.
  const Value team = player.at(PlayerTeam);
  const Value year = app.GameVariables.at(gv::SeasonYear);
  pushSeason(player, PlayerCareerLists.first, PlayerSeasonBlock.first, team, year);
  // A playoff entry is added only after at least one playoff game. The playoff lists can therefore
  // be shorter than the regular ones, and the same index may mean another season there; each set
  // carries its own year list.
  if (num(player.at(PlayerPlayoffGP)) > 0)
    pushSeason(player, PlayerPlayoffCareerLists.first, PlayerPlayoffBlock.first, team, year);
}

void PlayerProfile::UpdateCareerHighsDisp() {
  const Value* record = shownPlayer();
  if (!bioOpen() || !record) return;
  const Value& player = *record;
  display::Element& page = bio().child("Career");

  const Value& city = player.at(PlayerHomeCity);
  const bool noTown = city.isUnset() || (city.isNumber() && num(city) == 0);
  page.child("From").setText(noTown ? std::string()
                                    : city.text() + ", " + player.at(PlayerHomeState).text() +
                                          ", " + player.at(PlayerHomeCountry).text());

  for (std::size_t i = 0; i < HighNames.size(); ++i) {
    const Value& season = player.at(static_cast<std::size_t>(PlayerHighs.first) + i);
    const Value& playoffs = player.at(static_cast<std::size_t>(PlayerPlayoffHighs.first) + i);
    page.child(std::string("C") + HighNames[i]).setText(num(season) > 0 ? season.text() : "--");
    page.child(HighNames[i]).setText(num(playoffs) > 0 ? playoffs.text() : "--");
  }

  const Value& seasons = player.at(PlayerCareerGP);
  if (!seasons.isUnset()) {
    const int n = static_cast<int>(seasons.size());
    // Rows run from oldest to newest. With ten seasons k goes from 3 to 9; with four it goes from
    // 0 to 3.
    for (int k = std::max(0, n - CareerRowsShown); k < n; ++k) AddCareerStats(k);
  }
  UpdateAwards();
}

// Builds the row for entry k of the regular-season lists. Only a negative k is turned away here,
// so the caller keeps k below the list length.
void PlayerProfile::AddCareerStats(int k) {
  const Value* record = shownPlayer();
  if (!record || k < 0) return;
  const Value& player = *record;
  const std::size_t entry = static_cast<std::size_t>(k);
  auto value = [&](int offset) {
    return num(player.at(static_cast<std::size_t>(PlayerCareerLists.first + offset)).at(entry));
  };
  display::ElementPtr row = display::create("PlayerStatsBioCareerStats");
  row->x = 0;
  // The row's place comes from how many elements ArrayDisp3 already holds: with two in it, y is
  // 350 + 30 * 2 = 410. Anything else left in that list would push the rows down.
  row->y = CareerRowsTop + CareerRowStep * static_cast<double>(app.ArrayDisp3.size());

  // A season ended as a free agent, or a team that names no row, has no city to show.
  const Value& team = player.at(PlayerCareerTeam).at(entry);
  // The conditional yields a temporary, because one of its branches is one; binding it to this
  // const reference keeps it alive until the function ends.
  const Value& teamRow = num(team) >= 0 ? app.TeamInfo.at(team) : Value();
  const std::string club = teamRow.isList() ? teamRow.at(TeamCity).text() : "Free Agent";
  row->child("player").setText(careerNumber(player, PlayerCareerYear, entry) + " " + club);

  const double games = value(CareerGP);
  row->child("GP").setText(careerNumber(player, PlayerCareerGP, entry));
  struct Shooting {
    const char* made;
    const char* attempted;
    const char* fraction;
    int madeOffset;
  };
  // Only the offset of the made shots is stored. The attempts are read at madeOffset + 1, so each
  // attempts list must directly follow its made list.
  for (const Shooting& s :
       {Shooting{"FGM", "FGA", "FGP", CareerFGM}, Shooting{"TPM", "TPA", "TPP", CareerTPM},
        Shooting{"FTM", "FTA", "FTP", CareerFTM}}) {
    row->child(s.made).setText(numberText(value(s.madeOffset)));
    row->child(s.attempted).setText(numberText(value(s.madeOffset + 1)));
    row->child(s.fraction)
        .setText(ShootingText(value(s.madeOffset), value(s.madeOffset + 1), false));
  }
  for (auto [name, offset] :
       {std::pair{"PTS", CareerPTS}, std::pair{"REB", CareerREB}, std::pair{"AST", CareerAST},
        std::pair{"TO", CareerTO}, std::pair{"STL", CareerSTL}, std::pair{"BLK", CareerBLK}})
    row->child(name).setText(PerGameText(value(offset), games));

  app.stage.add(row);
  app.ArrayDisp3.push_back(row);
}

void PlayerProfile::UpdateAwards() {
  const Value* player = shownPlayer();
  if (!bioOpen() || !player) return;
  bio().child("Career/Awards").setText(AwardsText(*player));
}

}  // namespace qx::people::profile

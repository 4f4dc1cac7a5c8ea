/*
 * Holds the records of a save slot against layouts that say which columns must be a finite number,
 * a text or a flag, which of them may be unset, and how many cells a record may have. Each check
 * writes its layout as a braced list in its call to checkRow, which compares the cells through
 * fits and words a failure with nameOf. checkSlotCells runs the checks in turn and stops at the
 * first failure. It relies on checkSlot having proven the outer lists and their rows to be lists;
 * whether an index points inside its records is settled there as well.
 */
#include "storage/validate_cells.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"

namespace qx::storage {
namespace {

using store::Status;

// What a cell may hold.
enum class Cell { Number, NumberOrUnset, Text, TextOrUnset, Flag, FlagOrUnset, NumberOrText };

bool fits(const Value& v, Cell kind) {
  // NaN and the infinities are numbers by kind but fit no cell, so sums and comparisons in the
  // game never start from one of them.
  const bool finite = v.isNumber() && std::isfinite(v.num());
  switch (kind) {
    case Cell::Number:
      return finite;
    case Cell::NumberOrUnset:
      return finite || v.isUnset();
    case Cell::Text:
      return v.isText();
    case Cell::TextOrUnset:
      return v.isText() || v.isUnset();
    case Cell::Flag:
      return v.isFlag();
    case Cell::FlagOrUnset:
      return v.isFlag() || v.isUnset();
    case Cell::NumberOrText:
      return finite || v.isText();
  }
  // Reached only by a value outside the enumerators, which then fits nothing. A new kind needs its
  // case here and in nameOf.
  return false;
}

// The kinds that allow unset share the wording of their strict partner, so a message names what
// was expected but not that unset would have passed too.
const char* nameOf(Cell kind) {
  switch (kind) {
    case Cell::Number:
    case Cell::NumberOrUnset:
      return "a finite number";
    case Cell::Text:
    case Cell::TextOrUnset:
      return "a text";
    case Cell::Flag:
    case Cell::FlagOrUnset:
      return "a flag";
    case Cell::NumberOrText:
      return "a number or a text";
  }
  return "";
}

// Columns of one kind: single columns and runs of columns.
struct Columns {
  // The lists are only views of arrays that live until the end of the full expression with the
  // checkRow call. A Columns value is therefore written inside that call and must not be kept in a
  // variable for later.
  Cell kind;
  std::initializer_list<int> single;
  std::initializer_list<model::ColumnRange> runs = {};
};

// Checks only the columns the layout names; a cell in no group is held to nothing but the length
// limit. The row must already be known to be a list. The first cell that does not fit ends the
// check, and its column number goes into the message.
Status checkRow(const Value& row, std::initializer_list<Columns> layout, std::size_t maxLength,
                const std::string& where) {
  // The limit is a number of cells, not a last column. Callers that know the last column pass it
  // plus 1: if that column is 5, six cells pass and seven are refused.
  if (row.size() > maxLength)
    return Status::failure(where + " holds " + std::to_string(row.size()) + " cells, more than " +
                           std::to_string(maxLength));
  auto one = [&](int c, Cell kind) {
    if (fits(row[static_cast<std::size_t>(c)], kind)) return Status::success();
    return Status::failure(where + " cell " + std::to_string(c) + " is not " + nameOf(kind));
  };
  for (const Columns& cols : layout) {
    for (int c : cols.single)
      if (Status s = one(c, cols.kind); !s) return s;
    for (const model::ColumnRange& r : cols.runs)
      for (int c = r.first; c <= r.last; ++c)
        if (Status s = one(c, cols.kind); !s) return s;
  }
  return Status::success();
}

// The slots a saved game always holds (the new-game set-up writes them) and those the game
// may leave unset; reserved slots are read by nothing and left alone.
Status checkVector(const Value& vars) {
  using namespace gv;
  // Only kinds are tested here; ranges are the work of checkGameVariables, and a slot has to pass
  // both. NextGameIndex shows the difference: the range check accepts it unset, this layout does
  // not. ActiveSaveSlot may hold any finite number, because loadData writes the slot's own digit
  // over it after the load. The record book slots are in no group, since checkRecordBook goes
  // through them.
  return checkRow(
      vars,
      {
          {Cell::Number, {UserTeamIndex,           SalaryCap,
                          AvailableFunds,          SeasonYear,
                          RegularSeasonAttendance, SeasonLength,
                          SimulationTarget,        NextGameIndex,
                          ActiveSaveSlot,          ScoutHours,
                          ProspectDraftAdds,       DefenceScheme,
                          FastBreakTrail,          GetBackTrail,
                          DroppedPlayerSalary,     TicketRevenue,
                          PlayoffTicketRevenue,    MerchandiseRevenue,
                          InternationalRevenue,    ArenaRating,
                          PreventRecoverRating,    StaminaMoraleRating,
                          RegularSeasonHomeGames,  PendingOfferTotal}},
          {Cell::NumberOrUnset,
           {OfferYears,          OfferWage,         OfferRoleWeight,      OfferOptionWeight,
            OfferInterest,       AskingWage,        CustomiseListIndex,   CustomiseListTeam,
            CurrentDraftPick,    CurrentDraftRound, GamePlanSwapPlayer,   StatsView,
            TradeDesire,         FundsAfterTrade,   PayrollAfterTrade,    ScoutRegionNorth,
            ScoutRegionEast,     ScoutRegionCities, ScoutRegionFirstCity, OutgoingTradeSalary,
            IncomingTradeSalary, CPUTradeBonus}},
          {Cell::Text, {PlayoffSimulationMode, SeasonStage}},
          {Cell::TextOrUnset,
           {OfferRole, OfferOption, ScreenMode, SimulationMode, SavedSimulationMode,
            SeasonEndStatus}},
          {Cell::Flag, {StatsShowPlayoffs, AllStarGamePending}},
          {Cell::FlagOrUnset, {UserOnTheClock, RegionExplored}},
      },
      SlotCount, "GameVariables");
}

// A record-book entry: high, holder, year (unset until set), playoff high and holder, and the
// playoff year once a playoff record stands.
Status checkRecordBook(const Value& vars) {
  for (int slot = gv::FirstLeagueRecord; slot <= gv::LastLeagueRecord; ++slot) {
    const Value& entry = vars[static_cast<std::size_t>(slot)];
    const std::string where = "GameVariables record " + std::to_string(slot);
    // Comes before checkRow, which takes its row for a list. The row checks in checkSlot do not
    // cover these entries, because they are nested inside the vector.
    if (!entry.isList()) return Status::failure(where + " is not a list");
    if (Status s = checkRow(entry,
                            {{Cell::Number, {gv::RecordSeasonHigh, gv::RecordPlayoffHigh}},
                             {Cell::Text, {gv::RecordSeasonHolder, gv::RecordPlayoffHolder}},
                             {Cell::NumberOrUnset, {gv::RecordSeasonYear, gv::RecordPlayoffYear}}},
                            gv::RecordPlayoffYear + 1, where);
        !s)
      return s;
  }
  return Status::success();
}

Status checkPlayer(const Value& p, const std::string& where) {
  using namespace model;
  // Mostly runs, as the ratings and statistics lie side by side; a column moved into or out of a
  // run changes what is checked here. The team, offer and id columns are missing on purpose of the
  // split: checkPlayerRows tests them as indexes. PlayerMins is the one number here that may be
  // unset.
  return checkRow(p,
                  {
                      {Cell::Text, {PlayerFirstName, PlayerLastName, PlayerPosition}},
                      {Cell::Number,
                       {PlayerSalary, PlayerValue, PlayerContractYears, PlayerFatigue,
                        PlayerFatigue2, PlayerMorale, PlayerGameFouls},
                       {{PlayerAge, PlayerStatlineMinutes},
                        {PlayerDefence, PlayerStaminaRating},
                        {PlayerGameSeconds, PlayerGamePTS},
                        {PlayerSeasonSeconds, PlayerSeasonGP},
                        {PlayerPlayoffSeconds, PlayerPlayoffGP}}},
                      {Cell::NumberOrUnset, {PlayerMins}},
                  },
                  PlayerColumnCount, where);
}

// The form histories: absent before their first seeding, otherwise lists of finite numbers.
Status checkForms(const Value& p, const std::string& where) {
  // The loop covers every column between the two names, both included, so the form columns have to
  // stay next to each other. An empty history passes, but an unset step inside one does not.
  for (int c = model::PlayerFormInsideShotAttempts; c <= model::PlayerFormBallSecurity; ++c) {
    const Value& history = p[static_cast<std::size_t>(c)];
    if (history.isUnset()) continue;
    if (!history.isList()) return Status::failure(where + " form history is not a list");
    for (const Value& step : history.items())
      if (!fits(step, Cell::Number))
        return Status::failure(where + " form history holds " + step.text());
  }
  return Status::success();
}

// Serves players and Rookies alike, so a draft prospect is held to the same layout and length as a
// signed player. The name only goes into the message.
Status checkPlayers(const Value& rows, const char* name) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string where = std::string(name) + " row " + std::to_string(i);
    if (Status s = checkPlayer(rows[i], where); !s) return s;
    if (Status s = checkForms(rows[i], where); !s) return s;
  }
  return Status::success();
}

Status checkTeam(const Value& t, const std::string& where) {
  using namespace model;
  // Staff slots and pick lists are absent from this layout because checkTeams has already tested
  // them as indexes.
  if (Status s = checkRow(
          t,
          {
              {Cell::Text,
               {TeamNickname, TeamCity, TeamCountry, TeamCityState, TeamArena, TeamDivision}},
              {Cell::Number,
               {TeamCapacity, TeamPopulation, TeamIndex, TeamSalary, TeamWins, TeamLosses,
                TeamFouls, TeamHypePercent, TeamGamesScheduled},
               {TeamSeriesColumns, {TeamOffRebMod, TeamGamePTS}}},
          },
          TeamColumnCount, where);
      !s)
    return s;
  // The history holds the 0 of a new row until the first season end writes its first entry.
  const Value& history = t[TeamHistory];
  if (!history.isList()) return Status::success();
  for (std::size_t i = 0; i < history.size(); ++i) {
    if (!history[i].isList()) return Status::failure(where + " history entry is not a list");
    // Names four columns only. The last column, TeamHistoryAvgAtt, sets the length limit, and its
    // content is not looked at.
    if (Status s = checkRow(history[i],
                            {{Cell::Number, {TeamHistoryYear, TeamHistoryWin, TeamHistoryLoss}},
                             {Cell::Text, {TeamHistoryPlayoffs}}},
                            TeamHistoryAvgAtt + 1, where + " history entry " + std::to_string(i));
        !s)
      return s;
  }
  return Status::success();
}

Status checkCoach(const Value& c, const std::string& where) {
  using namespace model;
  // CoachTeam, CoachOfferTeam and CoachIdent are left to checkCoaches, which knows the sizes they
  // must stay below. The five columns in the last group accept unset, but a text in one of them is
  // still refused.
  return checkRow(
      c,
      {
          {Cell::Text, {CoachFirstName, CoachLastName, CoachPosition}},
          {Cell::Number,
           {CoachAge, CoachContractYears, CoachValue, CoachMorale, CoachExpectation,
            CoachPersonality},
           {{CoachShotSelection, CoachDedication}}},
          // A coach generated during play has no salary until a club hires him.
          {Cell::NumberOrUnset,
           {CoachSalary, CoachOfferSalary, CoachOfferYears, CoachAuthority, CoachPotential}},
      },
      CoachFactoryLength, where);
}

// Schedule rows: the two teams, the two scores and the attendance (0 unplayed, numbers or texts
// once played).
Status checkScheduleRows(const Value& schedule) {
  // The team columns are not named here, as checkSchedule has already proven them to be indexes. A
  // score or attendance may change its kind between number and text but may not be unset.
  for (std::size_t i = 0; i < schedule.size(); ++i)
    if (Status s = checkRow(
            schedule[i],
            {{Cell::NumberOrText,
              {model::ScheduleHomeScore, model::ScheduleAwayScore, model::ScheduleAttendance}}},
            model::ScheduleAttendance + 1, "Schedule row " + std::to_string(i));
        !s)
      return s;
  return Status::success();
}

Status checkNews(const Value& news) {
  // A news row may have up to four cells, of which only the text is tested for its kind. No news
  // at all passes.
  for (std::size_t i = 0; i < news.size(); ++i)
    if (Status s = checkRow(news[i], {{Cell::Text, {model::LeagueNewsText}}}, 4,
                            "LeagueNews row " + std::to_string(i));
        !s)
      return s;
  return Status::success();
}

}  // namespace

// The order decides only which problem is reported when a slot has several, since no check here
// uses the result of another. All of them do need the row checks that checkSlot makes before this
// call.
store::Status checkSlotCells(const model::League& r) {
  if (Status s = checkVector(r.GameVariables); !s) return s;
  if (Status s = checkRecordBook(r.GameVariables); !s) return s;
  for (std::size_t t = 0; t < r.TeamInfo.size(); ++t)
    if (Status s = checkTeam(r.TeamInfo[t], "TeamInfo row " + std::to_string(t)); !s) return s;
  if (Status s = checkPlayers(r.players, "players"); !s) return s;
  if (Status s = checkPlayers(r.Rookies, "Rookies"); !s) return s;
  for (std::size_t c = 0; c < r.Coaches.size(); ++c)
    if (Status s = checkCoach(r.Coaches[c], "Coaches row " + std::to_string(c)); !s) return s;
  if (Status s = checkScheduleRows(r.Schedule); !s) return s;
  if (!r.playoffsStarted.isText()) return Status::failure("playoffsStarted is not a text");
  return checkNews(r.LeagueNews);
}

}  // namespace qx::storage

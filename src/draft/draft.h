// Draft and scouting: the draft class, prospects, scouting and the timed draft.
#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "core/value.h"

namespace qx {
class FranchiseApp;
}
namespace qx::display {
class Element;
using ElementPtr = std::shared_ptr<Element>;
}  // namespace qx::display

namespace qx::draft {

// A slot of the draft order TempLLS: the club the standings (or the fixed list) put there, and
// the club that holds that slot's pick in the round under way.
inline constexpr int DraftSlotTeam = 0;
inline constexpr int DraftSlotOwner = 1;

class Draft {
 public:
  explicit Draft(FranchiseApp& app) : app(app) {}

  // --- The draft class and the prospects --------------------------------------------------
  // Replaces the draft class with 70 new rookies, class rank 0 the best.
  void CreateRookieList();
  // Writes Rookies[rank] as a rookie born in the United States ("USA") or abroad ("INT").
  void GererateNewRookies(int rank, std::string_view origin);
  // Gives a rookie the last name of a veteran aged 34 to 49; with none in the league the
  // rookie keeps the name he has.
  void FindADad(Value& rookie);
  // Replaces Prospects with one to n prospects of the region in ScoutRegionFirstCity and
  // ScoutRegionCities, n growing with the region's cities; a region naming no rows of the world
  // table has none.
  void CreateProspectList();
  // Writes Prospects[k]: a rookie of class rank 20 born in the region, with a prospect's
  // contract, names, fame and potential and none of the lifelong traits.
  void GererateNewProspects(int k);

  // --- Scouting the draft class -----------------------------------------------------------
  // The task screen of the off-season's draft scouting: the draft class.
  void DraftScoutingDispRookies();
  // The draft-class tab of the player market, laid over the market's own backdrop.
  void TradeDraftScoutingDispRookies();
  // Row `row` of the list for Rookies[index].
  void DisplayRookies(int row, int index);
  // The rookie page for Rookies record PID over the list; during the draft it offers the pick
  // instead of scouting.
  void ShowRookiesProfile();
  void UpdateRookiesBioDisplay();
  void ShowPotential();
  // The page's scouting button: one hour of the scout's time on the rookie shown.
  void ScoutMore();
  // The page's cycle buttons: the next or previous row's rookie, round the list.
  void fncRookiesCyclePlayersPlus();
  void fncRookiesCyclePlayersMinus();
  // After every game of the user: the scout's hours grow.
  void ProgressYourStaff();

  // --- The world map and the international prospects -------------------------------------
  // The world-scouting tab of the player market: the map and its country list, opened on the
  // whole world.
  void ScoutExplore();
  // The map and its list backdrop off the stage, for a market tab that leaves the world scouting.
  void LeaveWorldMap();
  // A country tapped: the map moves to the region in ScoutRegionNorth and ScoutRegionEast, the
  // scouting panel shows its talent and the trip's hours.
  void MoveWorldMap();
  // Explore on the scouting panel: the scout's trip to the chosen country, paid in hours, and
  // its prospects listed in place of the countries.
  void FncScoutExplore();
  // Row `row` of the prospect list for Prospects[index].
  void DisplayProspects(int row, int index);
  // The prospect page for Prospects record PID over the list: the rookie page's scouting
  // report and scouting, and the invitation to the coming draft.
  void ShowProspectsProfile();
  void UpdateProspectsBioDisplay();
  void ShowProspectsPotential();
  // The page's scouting button: the rookie page's scouting action on the prospect.
  void ScoutProspectsMore();
  // The invitation's button: one try, an hour of the scout's time.
  void FncJoinDraft();
  // The page's tabs: the scouting report, the invitation.
  void FncProspectBtn1Bio();
  void FncProspectBtn5Bio();
  // The page's cycle buttons: the next or previous prospect of the list, round the list.
  void fncProspectsCyclePlayersPlus();
  void fncProspectsCyclePlayersMinus();
  // Right after the end of the off-season's new class: the prospects who joined the class
  // just drafted after its draft, put behind the new rookies.
  void CarryJoinedProspects(const Value& draftedClass);
  // How many class records the last draft turned into players; -1 when no draft did since
  // the last carry (nothing of an off-season is saved, so this is not either).
  long long RookiesConverted = -1;

  // --- The draft --------------------------------------------------------------------------
  // The draft of the off-season: its order, the pick owners and the draft board. Its end opens
  // the first week of free agency.
  void StartRookieDraft();
  // The slot teams in TempLLS by record, the lowest win percentage first.
  void DraftStandings();
  // Each slot's owner for the first or the second round.
  void DraftPickSearchRd1();
  void DraftPickSearchRd2();
  // The board of the first round's order; its Next starts the draft.
  void ShowDraftBoard();
  // The draft screen: the class, the header of the pick on the clock, and the draft timer.
  void TheDraft();
  // One tick of the draft timer: a computer club's pick, or the user put on the clock.
  void DraftTick();
  // The pick button of the rookie page: the user drafts the rookie shown.
  void FncRookiesBtn2Bio();
  // After the last pick: the class joins the players, the year rolls over, free agency opens.
  void EndTheDraft();
  void ConvertRookiesToPlayers();

 private:
  // The record of the rookie page, or nullptr when PID names no rookie of the class.
  Value* shownRookie();
  bool rookieBioOpen() const;
  // The coach record of the user's scout, or nullptr when the post is vacant.
  const Value* userScout() const;
  int userTeam() const;
  // What the rookie page and the prospect page share: the row of the list, the scouting
  // report of a record with the page's energy column, the scouting button's text, the scouting
  // action (false when it did nothing: no scout, or the alert for no hours), and the cycle's
  // step to a row of the list, round its ends (false for an empty list).
  void layRookieRow(int row, const Value& rookie, std::string_view grade);
  void fillScoutedPage(display::Element& page, const Value& record, int fatigueColumn);
  void showScoutingButton(display::Element& stats);
  bool scoutAction(Value& record);
  bool moveToRow(long long row);
  // The badge of a row by the rookie's revealed flags.
  void showBadge(display::Element& row, const Value& rookie);
  // The pick of rookie k by the owner of the slot on the clock: his future id in the owner's
  // roster, his draft record and the red city on his row.
  void draftRookie(int k, int owner);
  // The steps after every pick: the next slot or round, the end, the header and whether the
  // user is on the clock. False once the draft has ended.
  bool moveToNextPick();
  int slotCount() const;
  // The owner of the slot on the clock (-1 when the order names none).
  int ownerOnTheClock() const;
  void showDraftHeader();

  // The market panel's scouting card, or nullptr before the market is laid.
  display::Element* scoutPanel() const;
  // The card's scout hours, renewed after every spending.
  void showScoutHours();
  void bringMarketPanelToFront();
  // Takes the layer's element off the stage when it is that symbol's and shown.
  void takeOff(const display::ElementPtr& layer, std::string_view symbol);
  // The record of the prospect page, or nullptr when PID names no prospect of the list.
  Value* shownProspect();
  bool prospectBioOpen() const;
  void showProspectTab(bool invitation);
  // Writes the class entry of a joined prospect again from his prospect entry.
  void keepJoinedProspectInStep(std::size_t prospect);
  // For each prospect of the list, his index in the draft class once he joined; -1 before.
  std::vector<long long> joinedClassIndex_;

  FranchiseApp& app;
};

}  // namespace qx::draft

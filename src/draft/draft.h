// Draft and scouting: the draft class, prospects, scouting and the timed draft.
#pragma once
#include <string_view>

#include "core/value.h"

namespace qx {
class FranchiseApp;
}

namespace qx::draft {

class Draft {
 public:
  explicit Draft(FranchiseApp& app) : app(app) {}
  void DraftTick();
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
  // The rookie page for Rookies record PID; during the draft it offers the pick.
  void ShowRookiesProfile();
  // The prospect page for Prospects record PID.
  void ShowProspectsProfile();
  // Moves the world map to the region in ScoutRegionNorth and ScoutRegionEast.
  void MoveWorldMap();
  // After every game of the user: the scout's hours grow.
  void ProgressYourStaff();
  // The task screen of the off-season's draft scouting: the draft class.
  void DraftScoutingDispRookies();
  // The draft of the off-season: its order, the pick owners and the draft board. Its end opens
  // the first week of free agency.
  void StartRookieDraft();

 private:
  FranchiseApp& app;
};

}  // namespace qx::draft

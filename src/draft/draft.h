// Draft and scouting: the draft class, prospects, scouting and the timed draft.
#pragma once

namespace qx {
class FranchiseApp;
}

namespace qx::draft {

class Draft {
 public:
  explicit Draft(FranchiseApp& app) : app(app) {}
  void DraftTick();
  void CreateRookieList();
  // The rookie page for Rookies record PID; during the draft it offers the pick.
  void ShowRookiesProfile();
  // The prospect page for Prospects record PID.
  void ShowProspectsProfile();
  // Moves the world map to the region in ScoutRegionNorth and ScoutRegionEast.
  void MoveWorldMap();

 private:
  FranchiseApp& app;
};

}  // namespace qx::draft

// The user's staff: the staff screen with the three posts, the hire list of the unemployed
// coaches with its sixteen sort keys, and the coach profile with its Contract tab, where a
// coach is hired into a post, moved, re-signed or fired.
#pragma once
#include <optional>

#include "core/value.h"
#include "platform/display/element.h"

namespace qx {
class FranchiseApp;
}

namespace qx::people {

class Staff {
 public:
  explicit Staff(FranchiseApp& app) : app(app) {}

  // --- The staff screen -----------------------------------------------------------------
  void ViewCoaches();
  // Row `row` of the staff screen for coach id `coach` (-1: a vacant post).
  void DisplayCoachStats(int row, int coach);
  // Hire Staff, on release: the hire list by value, opened by StaffTimer's tick.
  void FncStaffList();
  void StaffTimerListener();

  // --- The hire list --------------------------------------------------------------------
  void ViewUnemployedList();
  // LeagueLeadersSort := [key, id] of every coach of Unemployed, by the key LLSVar, largest
  // first; equal keys keep their Unemployed order.
  void UnemployedSort();
  void LoadUnemployedSortList();
  void FncUnemployedSortOptionsplus2();
  void FncUnemployedSortOptionsminus2();
  // Row `row` of the hire list (and of the retirements' coach rows).
  void DisplayStaffStats(int row, int coach);

  // --- The coach profile ----------------------------------------------------------------
  void ShowCoachProfile();
  void UpdateCoachBioDisplay();
  void CoachUpdateContractView();
  void FncCoachYearsPlus();
  void FncCoachYearsMinus();
  void FncCoachWagePlus();
  void FncCoachWageMinus();
  void FncCoachRolePlus();
  void FncCoachRoleMinus();
  void FncCoachOffer();
  void FncCoachResign();
  void FncCoachDrop();
  void FncCoachBtn1Bio();
  void FncCoachBtn5Bio();
  // The release of a coach, rookie or prospect profile's Background.
  void EndCoachViewing();

 private:
  // The coach record PID names; none when PID is no coach id.
  Value* openCoach();
  // The user's team record; none when UserTeamIndex names no team.
  Value* userTeam();
  // One CoachDisp in ArrayDisp1 at `row`, filled but for its Contract text (vacant: left as
  // the asset has it); returns it for the caller's text.
  display::Element& layCoachRow(int row, int coach, double x, double y);
  void steppedSortKey(int step);
  void wireCoachBio();
  // Moves the user's post holding this coach to -1 (the posts of his old code or of any code).
  void vacateUserPostsOf(double ident);
  bool onUserTeam(const Value& coach);
  // A re-signing: one of the user's coaches with a running contract.
  bool resigning(const Value& coach);

  FranchiseApp& app;
};

}  // namespace qx::people

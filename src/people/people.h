// Players and coaches: development, profiles, contracts, coach generation, staff.
#pragma once
#include <vector>

#include "people/profile/player_profile.h"
#include "people/staff/staff.h"

namespace qx {
class FranchiseApp;
}

namespace qx::people {

class People {
 public:
  explicit People(FranchiseApp& app) : staff(app), profile(app), app(app) {}
  void StaffTimerListener();
  void SetAllPlayersFormStats();
  void setFormStats(int player);
  // Appends a random coach to Coaches, unemployed and without an offer.
  void GenerateNewCoach();
  // Appends a coach made from the retiring player with that index in players.
  void GenerateNewCoachFromPlayer(int player);
  // The player page for players record PID, over the list it was opened from.
  void ShowPlayerProfile();
  // Refills the open player page from the record after a purchase, an offer or a release.
  void UpdatePlayerBioDisplay();
  // After each of the user's games: his roster's perks act and count down.
  void ProgressYourPlayersPerks();
  // At the season end: the season just played joins the player's career lists.
  void PushStatsToCareer(int player);
  // The player page's contract dialog and the handlers of its two contract pages.
  void UpdateContractVariables();
  void UpdateContractView();
  void FncYearsPlus();
  void FncYearsMinus();
  void FncWagePlus();
  void FncWageMinus();
  void FncRolePlus();
  void FncRoleMinus();
  void FncOffer();
  void FncResign();
  void FncDrop();
  // The coach page for Coaches record PID.
  void ShowCoachProfile();
  // The staff screen: the user's head coach, assistant coach and scout.
  void ViewCoaches();
  // The hire list, sorted by the key LLSVar last set.
  void ViewUnemployedList();
  // One hire-list row for a coach id (-1: an empty row), row `row` of ArrayDisp1.
  void DisplayStaffStats(int row, int coach);
  // Closes a coach, rookie or prospect profile by the screen under it.
  void EndCoachViewing();

  // The staff screens and the coach profile.
  Staff staff;

  // Development from game to game. Before a match, for each player of the home line-up and then
  // of the away line-up: ApplyMatchModifiers. After a match, for each player of the home
  // roster and then of the away roster: playerProgression; on the user's days then
  // ProgressAllInjuries and ProgressAllFAs. After the All-Star game: UndoMatchModifiers for
  // both squads instead. After every match, ProgressCoachMorale for each of the six staff.
  void ApplyMatchModifiers(int player);
  void UndoMatchModifiers(int player);
  void playerProgression(int player);
  // playerProgression for each of the players in turn.
  void ProgressPlayers(const std::vector<int>& ids);
  // One step of one skill: form column 209-222 with its training column.
  void ProgressStatline(int player, int formColumn, int trainingColumn);
  void ProgressAllTraits(int player);
  void ProgressAllInjuries();
  void ProgressAllFAs();
  // The pre-game modifiers one by one: apply saves the columns and scales them, undo restores.
  void CheckPlayerExplosive(int player, bool apply);
  void CheckPlayerCoachInfluence(int player, bool apply);
  void ProgressCoachMorale(int coach, bool won);
  // The season end's development of every coach record, once per season.
  void ProgressCoaches();
  void ProgressThisCoach(int coach);
  // The columns tied to a player's club, reset when he joins another team or leaves his own.
  void ResetPlayersVars(int player);

  // The player page: overlay, tabs, trait badges, perks, form and career.
  profile::PlayerProfile profile;

 private:
  // The fourteen skill steps in column order, with the player's inputs read once.
  void DevelopSkills(int player);

  FranchiseApp& app;
};

}  // namespace qx::people

// Players and coaches: development, profiles, contracts, coach generation, staff.
#pragma once
#include "people/profile/player_profile.h"

namespace qx {
class FranchiseApp;
}

namespace qx::people {

class People {
 public:
  explicit People(FranchiseApp& app) : profile(app), app(app) {}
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

  // Development from game to game. The one-game modifiers of a match: with apply true they
  // save the player's statline and change it for one game, with false they put it back.
  void CheckPlayerExplosive(int player, bool apply);
  void CheckPlayerCoachInfluence(int player, bool apply);
  // After every booked game, for each player of both rosters.
  void playerProgression(int player);
  // After every game of the user, in this order, after the scout hours.
  void ProgressAllInjuries();
  void ProgressAllFAs();

  // The player page: overlay, tabs, trait badges, perks, form and career.
  profile::PlayerProfile profile;

 private:
  FranchiseApp& app;
};

}  // namespace qx::people

// Players and coaches: development, profiles, contracts, coach generation, staff.
#pragma once

namespace qx {
class FranchiseApp;
}

namespace qx::people {

class People {
 public:
  explicit People(FranchiseApp& app) : app(app) {}
  void StaffTimerListener();
  void SetAllPlayersFormStats();
  void setFormStats(int player);
  // Appends a random coach to Coaches, unemployed and without an offer.
  void GenerateNewCoach();
  // Appends a coach made from the retiring player with that index in players.
  void GenerateNewCoachFromPlayer(int player);
  // The player page for players record PID, over the list it was opened from.
  void ShowPlayerProfile();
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
  void ProgressYourPlayersPerks();

 private:
  FranchiseApp& app;
};

}  // namespace qx::people

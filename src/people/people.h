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

 private:
  FranchiseApp& app;
};

}  // namespace qx::people

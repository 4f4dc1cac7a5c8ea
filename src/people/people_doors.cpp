// Doors of the players-and-coaches subsystem until it is built.
#include "app/franchise_app.h"

namespace qx::people {

void People::ShowPlayerProfile() {
  profile.ShowPlayerProfile();
}
void People::UpdatePlayerBioDisplay() {
  profile.UpdatePlayerBioDisplay();
}
void People::ProgressYourPlayersPerks() {
  profile.ProgressYourPlayersPerks();
}
void People::PushStatsToCareer(int player) {
  profile.PushStatsToCareer(player);
}

}  // namespace qx::people

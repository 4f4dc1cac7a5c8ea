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

// The contract dialog is set up and shown once contracts are negotiated; until then the
// contract pages are laid out and their buttons do nothing.
void People::UpdateContractVariables() {}
void People::UpdateContractView() {}
void People::FncYearsPlus() {}
void People::FncYearsMinus() {}
void People::FncWagePlus() {}
void People::FncWageMinus() {}
void People::FncRolePlus() {}
void People::FncRoleMinus() {}
void People::FncOffer() {}
void People::FncResign() {}
void People::FncDrop() {}

}  // namespace qx::people

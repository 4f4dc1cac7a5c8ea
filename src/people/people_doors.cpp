// Doors of the players-and-coaches subsystem until it is built.
#include "app/franchise_app.h"

namespace qx::people {

void People::StaffTimerListener() {}
// The player and coach pages open nothing until they are built.
void People::ShowPlayerProfile() {}
void People::ShowCoachProfile() {}
// The staff screen opens nothing until it is built.
void People::ViewCoaches() {}

// Until player development is built no player changes from game to game: the one-game
// modifiers leave the statline as it is, injuries do not heal and perks do not count down.
void People::CheckPlayerExplosive(int, bool) {}
void People::CheckPlayerCoachInfluence(int, bool) {}
void People::playerProgression(int) {}
void People::ProgressAllInjuries() {}
void People::ProgressAllFAs() {}
void People::ProgressYourPlayersPerks() {}

}  // namespace qx::people

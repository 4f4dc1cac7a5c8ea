// Doors of free agency until it is built: no offer is aged, made or signed.
#include "app/franchise_app.h"

namespace qx::office {

void Office::ResetOffersMadeLimit() {}
void Office::FAIncrementWeek() {}
void Office::UpdateContractOffers() {}
void Office::FASignPlayers() {}
void Office::FASignPlayersFinal() {}

}  // namespace qx::office

// Doors of the front office until it is built.
#include "app/franchise_app.h"

namespace qx::office {

void Office::FncDragTimerTradeMine() {}
void Office::FncGlideTimerTradeMine() {}
void Office::FncDragTimerTradeThem() {}
void Office::FncGlideTimerTradeThem() {}
void Office::StartPreSeason() {}

}  // namespace qx::office

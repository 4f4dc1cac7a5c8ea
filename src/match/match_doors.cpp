// Doors of the match subsystem until it is built.
#include "app/franchise_app.h"

namespace qx::match {

void Match::timerListen() {
  app.ThisTimer->stop();
  app.ThisTimer->reset();
}
void Match::QuarterTimerListen() {
  app.QuarterTimer->stop();
  app.QuarterTimer->reset();
}
void Match::timerListener() {
  app.myTimer->reset();
}

}  // namespace qx::match

// Door of the factory build until it is built.
#include "app/franchise_app.h"

namespace qx {

void FranchiseApp::LoadFactoryData() {
  FirstRunThrough = true;
}

}  // namespace qx

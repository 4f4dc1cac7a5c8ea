// Doors of the customisation editor until it is built.
#include "app/franchise_app.h"

namespace qx::ui {

// The player editor opens nothing until it is built.
void Editor::ShowPlayerProfileCustomize() {}

}  // namespace qx::ui

// The lists the editor pages and moves work on.
#pragma once
#include "core/value.h"

namespace qx {
class FranchiseApp;
}

namespace qx::ui::editor {

// The ids of a page: DefaultFreeAgents on the free-agent page, else that team's DefaultRoster.
const Value& pageList(FranchiseApp& app, int page);
// The list of a club as a player record holds it: -1 the free agents, 0-29 a team. A club
// outside that range (a damaged record) is treated as the free agents.
Value& clubList(FranchiseApp& app, const Value& club);
// The card of a refused move.
void showTooFewPlayers(FranchiseApp& app);

}  // namespace qx::ui::editor

/*
 * Picks the roster list that an editor page or a club change works on. Both pickers return
 * references into the app's default lists, so a write through clubList changes the default league
 * itself.
 */
#include "ui/editor/editor_lists.h"

#include "app/franchise_app.h"
#include "ui/editor/editor.h"

namespace qx::ui::editor {

const Value& pageList(FranchiseApp& app, int page) {
  if (page == Editor::FreeAgentPage) return app.DefaultFreeAgents;
  return app.DefaultRoster.at(static_cast<std::size_t>(page));
}

Value& clubList(FranchiseApp& app, const Value& club) {
  const double team = num(club);
  // NaN fails the range tests, and a fraction such as 12.5 fails the whole-number test.
  if (team >= 0 && team < Editor::FreeAgentPage && team == static_cast<int>(team) &&
      static_cast<std::size_t>(team) < app.DefaultRoster.size())
    return app.DefaultRoster[static_cast<std::size_t>(team)];
  return app.DefaultFreeAgents;
}

void showTooFewPlayers(FranchiseApp& app) {
  app.shell.AddAlertPage("Too few players", "Teams & Free Agency must have a minimum of 9 players");
}

}  // namespace qx::ui::editor

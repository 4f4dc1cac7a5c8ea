// The door of saving and loading for the screens: what a save slot's card shows, and the texts
// the callers of a save or a refused load show. saveData, loadData and the rest are methods of
// FranchiseApp.
#pragma once
#include <string>
#include <string_view>

namespace qx {
class FranchiseApp;
}

namespace qx::storage {

// What a slot's card on the main menu shows.
struct SlotCard {
  int slot = 0;
  // The slot's GameVariables key is set.
  bool used = false;
  // Every key of the slot reads back and checks out; a used slot that does not is shown empty
  // and refuses to load.
  bool readable = false;
  // "Empty Save Slot 1", or the team's city, a blank and its nickname.
  std::string title;
  // The stored SeasonYear, and the team's wins, " - " and losses; empty on an empty card.
  std::string year;
  std::string record;
  // Why a used slot is unreadable (for the trace).
  std::string problem;
};

// Reads what slot 1, 2 or 3 of the store holds for its card: the stored UserTeamIndex and
// SeasonYear (GameVariables elements 0 and 8) and that team's TeamCity, TeamNickname, TeamWins
// and TeamLosses from the stored TeamInfo. Every other key of the slot is read and checked too,
// so a card never offers a game that would refuse to load. Reads the store only; any other slot
// number gives an empty card.
SlotCard ReadSlotCard(FranchiseApp& app, int slot);

// The header's Save button after a save that did not reach the disk ("Save OK" otherwise).
inline constexpr std::string_view SaveFailedLabel = "Save Failed";
// The alert of an automatic save point whose save did not reach the disk.
inline constexpr std::string_view SaveFailedAlert =
    "The game could not be saved. The last save is kept.";
// The alert of a continue refused because the slot cannot be read.
inline constexpr std::string_view SlotUnreadableAlert =
    "This saved game cannot be read. It is shown as an empty slot.";

}  // namespace qx::storage

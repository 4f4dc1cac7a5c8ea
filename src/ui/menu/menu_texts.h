// The texts of the menus: the five entries of the main menu with what the info panel shows for
// each, the menus' alert texts, and money as the header and the side menu show it.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/value.h"
#include "model/money_text.h"

namespace qx::ui {

inline constexpr std::string_view kNewFranchise = "New Franchise";
inline constexpr std::string_view kExistingTeam = "Existing Team";
inline constexpr std::string_view kContinue = "Continue";
inline constexpr std::string_view kCustomize = "Customize";
inline constexpr std::string_view kFactoryReset = "Factory Reset";

struct MenuEntry {
  std::string_view button;
  std::string_view header;
  std::string_view info;
};

inline constexpr std::array<MenuEntry, 5> kMenuEntries = {{
    {"Btn2", kNewFranchise,
     "Start an entirely New franchise. Select a home city and a team name. Game starts in 2014 "
     "off Season. You will need to build a team from Draft picks, free agents, and trade "
     "options."},
    {"Btn3", kExistingTeam,
     "Take control of one of 30 current teams and make your push for the history books. Game "
     "starts in 2013 regular season. Trade players, Free up salary cap room, Sign players to new "
     "contracts and run the team your way. "},
    {"Btn4", kContinue, "Continue your previously played season."},
    {"Btn5", kCustomize,
     "Here you can edit Team names, player names, player ratings and positions, or move players "
     "to other teams."},
    {"Btn6", kFactoryReset,
     "This will remove any custom names you have created for teams and players. It will also "
     "remove saved games and restore this app to its original settings as when it was first "
     "installed."},
}};

inline const MenuEntry* menuEntryOf(std::string_view button) {
  for (const MenuEntry& e : kMenuEntries)
    if (e.button == button) return &e;
  return nullptr;
}

// A factory reset whose store could not be emptied or written.
inline constexpr std::string_view kFactoryResetFailedTitle = "Factory Reset Failed";
inline constexpr std::string_view kFactoryResetFailedText =
    "The saved data could not be removed completely. Please try again.";
// A continue refused because the slot's game cannot be read.
inline constexpr std::string_view kSlotUnreadableTitle = "Cannot Continue";
// The header's Save button and the hub's own save when the save did not reach the disk.
inline constexpr std::string_view kSaveFailedTitle = "Save Failed";

using model::millions;

}  // namespace qx::ui

// The keys of the store "QX27": ten shared keys for every slot, and per save slot the keys of
// the running game, each the name of its field followed by the slot digit.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/value.h"
#include "model/league.h"
#include "model/league_lists.h"

namespace qx::storage {

// A stored field: its key (or key stem) and where it lives in the league.
struct Field {
  std::string_view name;
  Value model::League::*member;
  // Stored only while League::DefaultLeagueChanged is set.
  bool defaultLeague = false;
};

using L = model::League;

// The shared keys, in the order they are written.
inline constexpr std::array<Field, 10> SharedFields = {{
    {"VornChampions", &L::VornChampions},
    {"FirstRunThrough", &L::FirstRunThrough},
    {"DefaultPlayers", &L::DefaultPlayers, true},
    {"DefaultCoaches", &L::DefaultCoaches, true},
    {"DefaultTeam", &L::DefaultTeam, true},
    {"DefaultRoster", &L::DefaultRoster, true},
    {"DefaultFreeAgents", &L::DefaultFreeAgents, true},
    {"DefaultUnemployed", &L::DefaultUnemployed, true},
    {"lastnames", &L::lastnames, true},
    {"FirstNames", &L::FirstNames, true},
}};

// The slot keys written at every save, in the order a load reads them.
inline constexpr std::array<Field, 12> SlotFields = {{
    {"players", &L::players},
    {"Coaches", &L::Coaches},
    {"LeagueNews", &L::LeagueNews},
    {"Rookies", &L::Rookies},
    {"Roster", &L::Roster},
    {"TeamInfo", &L::TeamInfo},
    {"Schedule", &L::Schedule},
    {"GameVariables", &L::GameVariables},
    {"FreeAgents", &L::FreeAgents},
    {"Unemployed", &L::Unemployed},
    {"TeamHype", &L::TeamHype},
    {"playoffsStarted", &L::playoffsStarted},
}};

// The bracket keys, written and read only while the playoff state is not "Nope".
inline constexpr std::array<Field, 7> BracketFields = {{
    {"VornFinals", &L::VornFinals},
    {"EastRoundPlayoffs", &L::EastRoundPlayoffs},
    {"WestRoundPlayoffs", &L::WestRoundPlayoffs},
    {"EastPlayoffs", &L::EastPlayoffs},
    {"WestPlayoffs", &L::WestPlayoffs},
    {"EastConfFinals", &L::EastConfFinals},
    {"WestConfFinals", &L::WestConfFinals},
}};

inline constexpr int FirstSlot = 1;
inline constexpr int LastSlot = 3;

// Whether a save in this playoff state writes the bracket keys (and a load reads them).
inline bool bracketStored(const Value& playoffsStarted) {
  return !model::holdsText(playoffsStarted, model::playoffs_started::Nope);
}

inline bool isSlot(int slot) {
  return slot >= FirstSlot && slot <= LastSlot;
}

// The key of a slot field: "GameVariables" and 2 give "GameVariables2".
inline std::string slotKey(std::string_view field, int slot) {
  return std::string(field) + static_cast<char>('0' + slot);
}

// The slot a GameVariables vector names in ActiveSaveSlot; 0 for none (0, unset, anything else).
int activeSlot(const Value& GameVariables);

}  // namespace qx::storage

// Checks of stored data before any of it reaches the live game: shapes, kinds and that every
// stored number used as an index points inside the stored records.
#pragma once
#include "model/league.h"
#include "platform/store/store.h"

namespace qx::storage {

// The records of one league (a save slot's live arrays or the default league): player, coach
// and team rows are lists, TeamInfo has 30 or 31 rows, Roster its 31 lists, and every stored
// number the game uses as an index (ids, teams, staff slots, picks, offers) points inside its
// records or is one of the record's negative codes.
store::Status checkLeague(const Value& players, const Value& coaches, const Value& teams,
                          const Value& roster, const Value& freeAgents, const Value& unemployed);

// The shared keys as read: FirstRunThrough true, the default league sound, the name tables
// texts, as many as the name draws reach. VornChampions is not checked here (see readShared).
store::Status checkShared(const model::League& read);

// A slot's keys as read: its league, its vector (UserTeamIndex a team, NextGameIndex within the
// schedule), schedule rows naming teams, news, hype, draft class, a known playoff state and,
// outside "Nope", the bracket naming teams; and every cell the game reads as a number or a text
// of its kind, every record no longer than its layout (validate_cells.h).
store::Status checkSlot(const model::League& read);

// A champion that can stand in the shared key: unset or a team id.
bool isChampion(const Value& v);

}  // namespace qx::storage

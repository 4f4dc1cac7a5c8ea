// The player record: one numbered array of at most 306 columns, the one layout of players,
// Rookies, Prospects and DefaultPlayers. A column no step has written is unset, which is not 0.
// The columns are laid out by block in the player_columns_*.h headers.
#pragma once
#include <array>

#include "model/columns.h"
#include "model/player_columns_development.h"
#include "model/player_columns_history.h"
#include "model/player_columns_identity.h"
#include "model/player_columns_market.h"
#include "model/player_columns_stats.h"

namespace qx::model {

inline constexpr int PlayerColumnCount = 306;
// A stored factory record ends after its last trait column.
inline constexpr int FactoryPlayerLength = PlayerTraitNoShow + 1;
// The factory build and the generators fill these runs with 0 before their own values.
inline constexpr ColumnRange FactoryZeroFill = {PlayerGameSeconds, PlayerPlayoffHighFTA};
inline constexpr ColumnRange GeneratedZeroFill = {PlayerFirstName, PlayerOfferYears};

// The statline column each saved copy keeps, in the order of the copies.
inline constexpr std::array<int, 4> PlayerExplosiveSavedFrom = {
    PlayerStatlineInsideFGA, PlayerStatlineTPA, PlayerStatlineInsideFGP, PlayerStatlineTPP};
inline constexpr std::array<int, 9> PlayerCoachSavedFrom = {
    PlayerStatlineInsideFGP, PlayerStatlineTPP,  PlayerStatlineTO,
    PlayerStatlineAST,       PlayerStatlineOREB, PlayerStatlineDREB,
    PlayerStatlineSTL,       PlayerStatlineBLK,  PlayerStaminaRating};

}  // namespace qx::model

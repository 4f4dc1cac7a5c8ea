// The texts the screens make from a player record: the height, the short name of list rows
// and records, the team line, the contract line and the injury line.
#pragma once
#include <optional>
#include <string>

#include "core/value.h"

namespace qx::model {

// The feet, "'" and the whole inches of a height in centimetres (201 gives "6'7").
std::string HeightText(double centimetres);

// The first letter of the first name, ". " and the last name, as list rows and the record
// book name a player.
std::string ShortName(const Value& firstName, const Value& lastName);
std::string PlayerShortName(const Value& player);

// The profile's team line: a team's TeamCity, a blank and TeamNickname, "Free Agent" or
// "Retired Player"; none for a player out of the league or on the staff list, and for a team
// index that names no row of TeamInfo.
std::optional<std::string> TeamLineText(const Value& player, const Value& TeamInfo);

// Where a contract line is shown: only list rows name the players who joined the staff.
enum class ContractTextPlace { Profile, ListRow };
// "2 Years, 6.12mil", "1 Year, 0.28mil", "Player Retired", "Joined Staff List" (rows), or
// "Contract Expired", which a free agent's standing offer replaces with the offering team's
// city, the years and the salary ("Boston 3 Yrs, 6.12m").
std::string ContractLineText(const Value& player, const Value& TeamInfo, ContractTextPlace place);

// The profile's injury line: the name, ", ", the games and " Games" while the player is out;
// the empty text when he is fit.
std::string InjuryText(const Value& player);

}  // namespace qx::model

// The standing offers as the free agents' records and the clubs' TeamFAOffer hold them: the
// writing of a computer club's offer, its outbidding of another, and the signings.
#pragma once
#include <optional>
#include <string>

#include "office/offer_model.h"

namespace qx {
class FranchiseApp;
}

namespace qx::office::freeagency {

class OfferRecords {
 public:
  explicit OfferRecords(FranchiseApp& app) : app(app) {}

  // The id names a player record.
  bool isPlayer(int id) const;
  // The index names a club with a roster.
  bool isTeam(double team) const;
  // The player a club's TeamFAOffer names; none for -1 or anything that names no record.
  std::optional<int> playerNamedBy(int team) const;

  // The club's offer becomes the player's standing offer, counting from 0 week ends, and the
  // club's latest winning bid; no other club's TeamFAOffer names him any longer.
  void write(int player, int team, const ComputerOffer& offer);
  // The same over the offer the player holds, with the "increases offer for" news row tagged
  // with the club beaten (-1 for none); a beaten offer of the user leaves his pending total.
  void outbid(int player, int team, const ComputerOffer& offer);
  // The player signs his offer with the club: roster, contract, the user's money, the
  // club-bound columns reset and the "accepted a contract with" news row. At a week end the
  // user's pending total loses the wage too.
  void sign(int player, int team, bool weekEnd);

 private:
  // No club's TeamFAOffer names the player.
  void forgetBidsFor(int player);
  std::string teamCity(int team) const;

  FranchiseApp& app;
};

}  // namespace qx::office::freeagency

// The player profile: the overlay PlayerBio that shows one player in full over the list he was
// tapped in, with its Stats, Perks, Form, Career and Contract tabs, the trait badges and card,
// the perks' countdown and the career lists.
#pragma once
#include <string_view>

#include "core/value.h"
#include "platform/display/element.h"

namespace qx {
class FranchiseApp;
}

namespace qx::people::profile {

// What the profile and the trade rows' player card both show of a player: the five meters (2 px
// a point) and fourteen ratings (3 px a point), each a bar and its figure (the full profile
// caps them at 100, the card does not), and the regular-season line of the Stats page, "--" in
// all fifteen texts before his first game.
void ShowMetersAndRatings(display::Element& bio, const Value& player, bool capped);
void ShowSeasonLine(display::Element& stats, const Value& player);

class PlayerProfile {
 public:
  explicit PlayerProfile(FranchiseApp& app) : app(app) {}

  // --- The overlay ------------------------------------------------------------------------
  // Opens the profile of PID over the list on show; TappedRow is his row in it.
  void ShowPlayerProfile();
  // Fills every text, bar and visibility of the overlay but the Form, Career and Contract pages.
  void UpdatePlayerBioDisplay();
  // The cycle buttons: the next or previous row of the list as it was drawn, wrapping.
  void fncPlayerCyclePlayersPlus();
  void fncPlayerCyclePlayersMinus();
  // The tab buttons Stats, Perks, Form, Career and Contract.
  void FncBtn1Bio();
  void FncBtn2Bio();
  void FncBtn3Bio();
  void FncBtn4Bio();
  void FncBtn5Bio();
  // A release on the backdrop: the profile goes, the list beneath takes touches again.
  void EndPlayerViewing();

  // --- Trait badges and card --------------------------------------------------------------
  void UpdateTraitDisplay();
  void InsertInitials(display::Element& badge, int traitColumn);
  void fncShowTraits(int traitColumn);
  void fncCloseTraits();

  // --- Perks ------------------------------------------------------------------------------
  // Buy button k (0 to 7) of the Perks page.
  void FncBtnPerks(int k);
  void FncBtn1Perks() { FncBtnPerks(0); }
  void FncBtn2Perks() { FncBtnPerks(1); }
  void FncBtn3Perks() { FncBtnPerks(2); }
  void FncBtn4Perks() { FncBtnPerks(3); }
  void FncBtn5Perks() { FncBtnPerks(4); }
  void FncBtn6Perks() { FncBtnPerks(5); }
  void FncBtn7Perks() { FncBtnPerks(6); }
  void FncBtn8Perks() { FncBtnPerks(7); }
  // After each of the user's games: every running perk of his roster acts and counts down,
  // then the meters of every roster player are kept within 0..100.
  void ProgressYourPlayersPerks();

  // --- Form -------------------------------------------------------------------------------
  void UpdateFormDisp();
  void AddFormGraph(int k);
  void CalculateFatigueTotal();
  void FncFormBtn1();
  void FncFormminus1();
  void FncFormBtn2();
  void FncFormminus();

  // --- Career -----------------------------------------------------------------------------
  // Records the season just played in the player's career lists.
  void PushStatsToCareer(int player);
  void UpdateCareerHighsDisp();
  void AddCareerStats(int k);
  void UpdateAwards();

 private:
  // The record of PID, or none when PID names no player.
  Value* shownPlayer();
  display::Element& bio();
  bool bioOpen() const;
  void wireButtons();
  // Puts another player on the profile: the contract dialog and the Form tab start again.
  void cycleTo(long long row);
  // Removes what the tabs drew above the overlay, and the trait card.
  void clearTabDrawings();
  // Gives tab mark `tab` (1 to 5) the glow, takes it from the others, and shows one page: tabs
  // 1 to 4 hide every other page, the Contract tab leaves the other contract page as it is.
  void selectTab(int tab, std::string_view page);
  // The training level of the Form page's skill, an unset one counting as normal.
  double formLevel(const Value& player) const;

  FranchiseApp& app;
};

}  // namespace qx::people::profile

// The main menu with its save slots and the launch of a new or saved game, and the hub of a
// running game with its header bar and its two side menus (the hub's code lives in ui/shell).
#pragma once
#include <string>
#include <string_view>

#include "core/value.h"
#include "platform/display/element.h"

namespace qx {
class FranchiseApp;
}

namespace qx::ui {

// Where the main menu's two outside links go. Each link is built from these and a fixed form;
// a value that does not fit its form opens nothing.
struct MenuSettings {
  // The maker's web site, host name only: the help document is /BasketballQX27.pdf on it.
  std::string webHost = "www.basketballqx27.com";
  // The maker's page on the social network: letters, digits and points.
  std::string profileId = "basketballqx27";
};

class Menu {
 public:
  explicit Menu(FranchiseApp& app) : app(app) {}

  MenuSettings settings;

  // --- The title screen ------------------------------------------------------------------
  // Builds the title screen: the five entries, the two links, nothing chosen yet.
  void MainMenu();
  // The five entry buttons (on press): "New Franchise", "Existing Team", "Continue",
  // "Customize", "Factory Reset".
  void Fnc002();
  void Fnc003();
  void Fnc004();
  void Fnc005();
  void Fnc006();
  // Takes the highlight off the five entry buttons.
  void MainMenuBtnsRemove();
  // Go on the info panel (on release): acts on the entry the panel shows.
  void Fnc008();
  // The season-length buttons (on release): 30, 60 or 80 games.
  void FncShort();
  void FncMed();
  void FncLong();
  // The outside links (on press): the social-network page and the help document.
  void Fnc000();
  void Fnc007();
  // The links as the two buttons open them; empty when a setting does not fit its form.
  std::string SocialPageLink() const;
  std::string HelpDocumentLink() const;

  // --- Save slots and the launch ---------------------------------------------------------
  // The three slot cards for a new game, and for continuing a saved one.
  void ChooseSaveSlot();
  void LoadASaveSlot();
  // A card in new-game mode (on release): the slot becomes the new game's home.
  void FncSlot1() { newGameInSlot(1); }
  void FncSlot2() { newGameInSlot(2); }
  void FncSlot3() { newGameInSlot(3); }
  // A card in continue mode (on release): loads the slot's game into the hub.
  void FncSlot1Load() { continueSlot(1); }
  void FncSlot2Load() { continueSlot(2); }
  void FncSlot3Load() { continueSlot(3); }
  // Starts the kind of new game the info panel shows, from a fresh copy of the default league.
  void LaunchThisType();
  // The choice screens: one of the league's teams, or the founding city of a new team.
  void ExistingFranchise();
  void StartNewFranchise();
  // Accept on a choice screen (on release): the new game is set up 50 ms later.
  void FncAcceptTeamSelection();

  // --- The hub ---------------------------------------------------------------------------
  // The hub of a running game: the user's roster with the header bar and the side menu, or the
  // season end while the playoffs are over.
  void MainGame();
  // The in-season header bar in the foreground layer, filled from the user's team.
  void LoadHeaderDisplay();
  // The in-season side menu and the off-season side menu in the middle layer.
  void LoadMenu();
  void LoadPreseasonMenu();
  // The header's Save button: "Save OK" only when the save reached the disk.
  void SaveBtn();
  // The side menus' buttons; FncMMBtn10 is also the header's Main Menu button.
  void FncMMBtn1();
  void FncMMBtn2();
  void FncMMBtn3();
  void FncMMBtn4();
  void FncMMBtn5();
  void FncMMBtn6();
  void FncMMBtn7();
  void FncMMBtn8();
  void FncMMBtn9();
  void FncMMBtn10();

 private:
  // The menu's state: the header text of the info panel ("" when the menu is not shown).
  std::string chosenEntry() const;
  // An entry button pressed: its highlight and its texts on the info panel.
  void showEntry(std::string_view button);
  // Marks one season-length button and sets SeasonLength.
  void markLength(std::string_view button);
  void setSeasonLength(std::string_view button, int games);
  // Fills and shows the three cards, wired for a new game or for continuing.
  void showSlotCards(bool continueMode);
  void newGameInSlot(int slot);
  void continueSlot(int slot);
  // A choice screen, bottom up: the map backdrop with its marker, the list's rows, the list's
  // touch area, and the title panel, where `founding` shows the nickname input instead of the
  // team's nickname.
  void layChoiceScreen(double targetX, double targetY);
  void addChoiceRow(const std::string& city, const Value& ident);
  void layChoiceTouchArea();
  void layChoiceTitle(bool founding);
  // The header's Save button after a save: "Save OK" in green, or the failure in red with an
  // alert card.
  void showSaveOutcome(display::Element& header, bool saved);

  FranchiseApp& app;
  // The title screen while it is shown; the panel's header text is read from it.
  std::weak_ptr<display::Element> menuImg_;
};

}  // namespace qx::ui

// The title screen: five entries explained on the info panel, Go, the season length and the two
// outside links. The panel's header text is the menu's state: Go and the slot cards act on it.
#include <algorithm>
#include <array>
#include <cctype>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "platform/display/catalogue.h"
#include "ui/menu/menu_texts.h"

namespace qx::ui {
namespace {

constexpr std::array<std::string_view, 3> kSlotCards = {"Slot1", "Slot2", "Slot3"};
constexpr std::array<std::string_view, 3> kLengthButtons = {"Short", "Med", "Long"};

// A host name: letters, digits, hyphens and points, nothing that could end or bend a link.
bool isHostName(const std::string& s) {
  return !s.empty() && s.size() <= 253 && std::all_of(s.begin(), s.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.';
  });
}

bool isProfileId(const std::string& s) {
  return !s.empty() && s.size() <= 64 && std::all_of(s.begin(), s.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.';
  });
}

}  // namespace

void Menu::MainMenu() {
  app.shell.ClearScreen();
  app.BGImage = display::create("Background1");
  app.stage.add(app.BGImage);
  display::ElementPtr menu = display::create("MainMenuImg");
  app.FGImage = menu;
  app.stage.add(menu);
  menuImg_ = menu;

  // The list touch area of the next screen that lists anything; not on the stage yet.
  app.varDragListen = display::create("DragListen");

  menu->child("MMInfo").visible = false;
  menu->child("GameSelection").visible = false;
  for (std::string_view card : kSlotCards) menu->child(card).visible = false;
  markLength("Short");

  // Handlers reach the menu through this object; the element itself is never captured, so a
  // cleared menu holds nothing alive.
  menu->child("Btn2").onPress = [this](const display::PointerEvent&) { Fnc002(); };
  menu->child("Btn3").onPress = [this](const display::PointerEvent&) { Fnc003(); };
  menu->child("Btn4").onPress = [this](const display::PointerEvent&) { Fnc004(); };
  menu->child("Btn5").onPress = [this](const display::PointerEvent&) { Fnc005(); };
  menu->child("Btn6").onPress = [this](const display::PointerEvent&) { Fnc006(); };
  menu->child("MMInfo/Btn0").onRelease = [this](const display::PointerEvent&) { Fnc008(); };
  menu->child("GameSelection/Short").onRelease = [this](const display::PointerEvent&) {
    FncShort();
  };
  menu->child("GameSelection/Med").onRelease = [this](const display::PointerEvent&) { FncMed(); };
  menu->child("GameSelection/Long").onRelease = [this](const display::PointerEvent&) { FncLong(); };
  menu->child("Btn0").onPress = [this](const display::PointerEvent&) { Fnc000(); };
  menu->child("Btn7").onPress = [this](const display::PointerEvent&) { Fnc007(); };
  menu->child("Slot1").onRelease = [this](const display::PointerEvent&) { FncSlot1(); };
  menu->child("Slot2").onRelease = [this](const display::PointerEvent&) { FncSlot2(); };
  menu->child("Slot3").onRelease = [this](const display::PointerEvent&) { FncSlot3(); };

  // No game runs here: a quiet moment to give the store's freed room back to the disk.
  if (store::Status compacted = app.QX27().compact(); !compacted)
    app.trace("The store kept its free room: " + compacted.message);
}

std::string Menu::chosenEntry() const {
  display::ElementPtr menu = menuImg_.lock();
  if (!menu || !menu->onStage()) return {};
  return menu->child("MMInfo/Header").text();
}

void Menu::MainMenuBtnsRemove() {
  display::ElementPtr menu = menuImg_.lock();
  if (!menu) return;
  for (const MenuEntry& entry : kMenuEntries) menu->child(entry.button).setGlow(false);
}

void Menu::showEntry(std::string_view button) {
  display::ElementPtr menu = menuImg_.lock();
  if (!menu) return;
  const MenuEntry* entry = menuEntryOf(button);
  if (!entry) return;
  MainMenuBtnsRemove();
  menu->child("GameSelection").visible = false;
  for (std::string_view card : kSlotCards) menu->child(card).visible = false;
  display::Element& pressed = menu->child(button);
  pressed.look.glowColour = 0xFFFFFFFF;
  pressed.setGlow(true);
  display::Element& panel = menu->child("MMInfo");
  panel.child("Header").setText(std::string(entry->header));
  panel.child("Info").setText(std::string(entry->info));
  panel.visible = true;
  menu->touch();
}

void Menu::Fnc002() {
  showEntry("Btn2");
}
void Menu::Fnc003() {
  showEntry("Btn3");
}
void Menu::Fnc004() {
  showEntry("Btn4");
}
void Menu::Fnc005() {
  showEntry("Btn5");
}
void Menu::Fnc006() {
  showEntry("Btn6");
}

void Menu::Fnc008() {
  const std::string entry = chosenEntry();
  if (entry == kNewFranchise || entry == kExistingTeam) {
    display::ElementPtr menu = menuImg_.lock();
    menu->child("GameSelection").visible = true;
    ChooseSaveSlot();
    // Every new game starts from the short season, whatever an earlier pass chose.
    setSeasonLength("Short", 30);
  } else if (entry == kContinue) {
    LoadASaveSlot();
  } else if (entry == kCustomize) {
    app.editor.CustomizeGame();
  } else if (entry == kFactoryReset) {
    // The panel and Go are the only confirmation. The reset shows the menu anew.
    store::Status reset = app.FactoryReset();
    if (!reset) {
      app.trace("Factory reset failed: " + reset.message);
      app.shell.AddAlertPage(kFactoryResetFailedTitle, kFactoryResetFailedText);
    }
  }
}

void Menu::markLength(std::string_view button) {
  display::ElementPtr menu = menuImg_.lock();
  if (!menu) return;
  display::Element& selector = menu->child("GameSelection");
  for (std::string_view b : kLengthButtons) {
    display::Element& e = selector.child(b);
    e.look.glowColour = 0xFFFFFFFF;
    e.setGlow(b == button);
  }
}

void Menu::setSeasonLength(std::string_view button, int games) {
  markLength(button);
  app.GameVariables[gv::SeasonLength] = games;
}

void Menu::FncShort() {
  setSeasonLength("Short", 30);
}
void Menu::FncMed() {
  setSeasonLength("Med", 60);
}
void Menu::FncLong() {
  setSeasonLength("Long", 80);
}

std::string Menu::SocialPageLink() const {
  if (!isProfileId(settings.profileId)) return {};
  return "fb://profile/" + settings.profileId;
}

std::string Menu::HelpDocumentLink() const {
  if (!isHostName(settings.webHost)) return {};
  return "https://" + settings.webHost + "/BasketballQX27.pdf";
}

void Menu::Fnc000() {
  if (std::string link = SocialPageLink(); !link.empty()) app.openLink(link);
}

void Menu::Fnc007() {
  if (std::string link = HelpDocumentLink(); !link.empty()) app.openLink(link);
}

}  // namespace qx::ui

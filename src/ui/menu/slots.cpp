// The three save-slot cards of the main menu: for a new game the chosen slot becomes its home,
// for "Continue" a saved game is loaded into the hub. The cards read the store only through the
// slot reader, which checks a slot whole before its card shows it.
#include "storage/slots.h"

#include <string>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "ui/menu/menu_texts.h"

namespace qx::ui {
namespace {
std::string cardName(int slot) {
  return "Slot" + std::to_string(slot);
}
}  // namespace

void Menu::ChooseSaveSlot() {
  showSlotCards(false);
}
void Menu::LoadASaveSlot() {
  showSlotCards(true);
}

void Menu::showSlotCards(bool continueMode) {
  display::ElementPtr menu = menuImg_.lock();
  if (!menu) return;
  menu->child("MMInfo").visible = false;
  for (int slot = 1; slot <= 3; ++slot) {
    storage::SlotCard card = storage::ReadSlotCard(app, slot);
    display::Element& shown = menu->child(cardName(slot));
    // A damaged or partial slot shows as empty: nothing of it can be played.
    if (card.used && !card.readable)
      app.trace("Save slot " + std::to_string(slot) + " unreadable: " + card.problem);
    const bool filled = card.readable;
    shown.child("Team").setText(filled ? card.title : std::string());
    shown.child("Year").setText(filled ? card.year : std::string());
    shown.child("Record").setText(filled ? card.record : std::string());
    shown.child("Slot").setText(filled ? std::string() : "Empty Save Slot " + std::to_string(slot));

    if (continueMode)
      shown.onRelease = [this, slot](const display::PointerEvent&) { continueSlot(slot); };
    else
      shown.onRelease = [this, slot](const display::PointerEvent&) { newGameInSlot(slot); };
    shown.visible = true;
  }
  menu->touch();
}

void Menu::newGameInSlot(int slot) {
  // A saved game in the slot stays there until the new game's first save replaces it.
  app.GameVariables[gv::ActiveSaveSlot] = slot;
  LaunchThisType();
}

void Menu::continueSlot(int slot) {
  storage::SlotCard card = storage::ReadSlotCard(app, slot);
  if (!card.used) return;
  if (!card.readable) {
    app.shell.AddAlertPage(kSlotUnreadableTitle, storage::SlotUnreadableAlert);
    return;
  }
  app.GameVariables[gv::ActiveSaveSlot] = slot;
  app.shell.ClearScreen();
  if (store::Status loaded = app.loadData(); !loaded) {
    // The live game is untouched and no slot is active; back to the menu with the reason.
    MainMenu();
    app.shell.AddAlertPage(kSlotUnreadableTitle, storage::SlotUnreadableAlert);
    return;
  }
  MainGame();
}

}  // namespace qx::ui

/*
 * Checks the main menu of a freshly started game: which panels show, which button glows, what the
 * season length becomes and which links are opened. A tap on an entry button shows its texts and
 * hides the selector and the cards. Go then puts the three slot cards in place of the texts, with
 * the season length selector beside them for a new game. Where nothing may happen, the dump of the
 * game is compared before and after.
 */
#include <array>

#include "ui/menu/menu_fixture.h"
#include "ui/menu/menu_texts.h"

namespace qx::menutest {
namespace {

using MainMenu = MenuTest;

// Btn0 and Btn7 are left out because they open links and are not entries that can be chosen.
constexpr std::array<std::string_view, 5> kEntryButtons = {"Btn2", "Btn3", "Btn4", "Btn5", "Btn6"};

TEST_F(MainMenu, OpensWithNothingChosen) {
  EXPECT_EQ(app().BGImage->symbol, "Background1");
  EXPECT_EQ(app().FGImage->symbol, "MainMenuImg");
  for (std::string_view hidden : {"MMInfo", "GameSelection", "Slot1", "Slot2", "Slot3"})
    EXPECT_FALSE(shown("MainMenuImg/" + std::string(hidden))) << hidden;
  // The list touch area of the next screen is made, not shown.
  ASSERT_TRUE(app().varDragListen);
  EXPECT_FALSE(app().stage.contains(app().varDragListen.get()));
  EXPECT_TRUE(glows("MainMenuImg/GameSelection/Short"));
}

TEST_F(MainMenu, EachEntryShowsItsTextsAndAloneGlows) {
  for (const ui::MenuEntry& entry : ui::kMenuEntries) {
    tap("MainMenuImg/" + std::string(entry.button));
    EXPECT_TRUE(shown("MainMenuImg/MMInfo"));
    EXPECT_EQ(text("MainMenuImg/MMInfo/Header"), entry.header);
    EXPECT_EQ(text("MainMenuImg/MMInfo/Info"), entry.info);
    // The round before left another entry glowing, so a glow that is not taken back when the
    // choice moves would show up here.
    for (std::string_view b : kEntryButtons)
      EXPECT_EQ(glows("MainMenuImg/" + std::string(b)), b == entry.button) << entry.button;
  }
  // The texts are the game's own, closing blank included.
  tap("MainMenuImg/Btn3");
  EXPECT_EQ(text("MainMenuImg/MMInfo/Info").back(), ' ');
}

TEST_F(MainMenu, FirstStartShowsThreeEmptyCardsInBothModes) {
  for (std::string_view entry : {"Btn2", "Btn4"}) {
    choose(entry);
    EXPECT_FALSE(shown("MainMenuImg/MMInfo"));
    // Only a new game needs a season length. Btn4 continues a saved one, so its cards come without
    // the selector.
    EXPECT_EQ(shown("MainMenuImg/GameSelection"), entry == "Btn2");
    for (int n = 1; n <= 3; ++n) {
      const std::string card = "MainMenuImg/Slot" + std::to_string(n);
      EXPECT_TRUE(shown(card));
      EXPECT_EQ(text(card + "/Slot"), "Empty Save Slot " + std::to_string(n));
      EXPECT_EQ(text(card + "/Team"), "");
      EXPECT_EQ(text(card + "/Year"), "");
      EXPECT_EQ(text(card + "/Record"), "");
    }
  }
}

TEST_F(MainMenu, AnotherEntryHidesTheSelectorAndTheCards) {
  choose("Btn2");
  tap("MainMenuImg/Btn4");
  EXPECT_TRUE(shown("MainMenuImg/MMInfo"));
  EXPECT_EQ(text("MainMenuImg/MMInfo/Header"), "Continue");
  for (std::string_view hidden : {"GameSelection", "Slot1", "Slot2", "Slot3"})
    EXPECT_FALSE(shown("MainMenuImg/" + std::string(hidden))) << hidden;
}

TEST_F(MainMenu, SeasonLengthButtonsMarkOneAndSetTheLength) {
  struct Case {
    std::string_view button;
    int games;
  };
  choose("Btn3");
  EXPECT_EQ(num(var(gv::SeasonLength)), 30);
  // Short is the preset, so it is tapped only after Long, when the tap has something to change.
  // Long is reached once from Med and once from Short.
  for (Case c : {Case{"Med", 60}, Case{"Long", 80}, Case{"Short", 30}, Case{"Long", 80}}) {
    tap("MainMenuImg/GameSelection/" + std::string(c.button));
    EXPECT_EQ(num(var(gv::SeasonLength)), c.games);
    for (std::string_view b : {"Short", "Med", "Long"})
      EXPECT_EQ(glows("MainMenuImg/GameSelection/" + std::string(b)), b == c.button);
  }
}

TEST_F(MainMenu, GoPresetsTheShortSeasonWhateverWasChosenBefore) {
  choose("Btn2");
  tap("MainMenuImg/GameSelection/Med");
  // Before this second Go the length is 60 and Med glows. Go has to reset the number and the glow
  // together, or the selector would mark a length that is not set.
  choose("Btn2");
  EXPECT_EQ(num(var(gv::SeasonLength)), 30);
  EXPECT_TRUE(glows("MainMenuImg/GameSelection/Short"));
  EXPECT_FALSE(glows("MainMenuImg/GameSelection/Med"));
}

TEST_F(MainMenu, GoWithoutAChosenEntryDoesNothing) {
  // The panel is hidden, so Go cannot be reached; pressed by code it finds no entry.
  const std::string before = game->dump();
  app().menu.Fnc008();
  EXPECT_EQ(game->dump(), before);
}

TEST_F(MainMenu, LinksOpenTheirFixedLinksAndChangeNothing) {
  const std::string before = game->dump();
  tap("MainMenuImg/Btn0");
  tap("MainMenuImg/Btn7");
  ASSERT_EQ(app().openedLinks.size(), 2u);
  EXPECT_EQ(app().openedLinks[0], "fb://profile/basketballqx27");
  EXPECT_EQ(app().openedLinks[1], "https://www.basketballqx27.com/BasketballQX27.pdf");
  // The dumps are equal although two links were opened, so openedLinks is not part of what dump()
  // writes.
  EXPECT_EQ(game->dump(), before);
}

TEST_F(MainMenu, LinkSettingsThatDoNotFitTheirFormOpenNothing) {
  // An empty host, or one with a slash, a blank or a semicolon, gives an empty link as a whole and
  // not a link with the odd part cut out.
  for (const char* host : {"", "evil.example/x?y=", "a b", "host;rm"}) {
    app().menu.settings.webHost = host;
    EXPECT_EQ(app().menu.HelpDocumentLink(), "") << host;
  }
  for (const char* id : {"", "12/34", "id&x"}) {
    app().menu.settings.profileId = id;
    EXPECT_EQ(app().menu.SocialPageLink(), "") << id;
  }
  // The settings still hold the last values of the two loops, "host;rm" and "id&x", so these taps
  // check that an empty link is never passed on to be opened.
  tap("MainMenuImg/Btn0");
  tap("MainMenuImg/Btn7");
  EXPECT_TRUE(app().openedLinks.empty());
}

}  // namespace
}  // namespace qx::menutest

// The texts of the trait card, by trait column (260 to 289, in column order). The badge
// letters stand with the traits themselves (model::PlayerTraitTable).
#pragma once
#include <array>
#include <string_view>

namespace qx::people::profile {

// Everything one trait card says. PlayerProfile::fncShowTraits copies each member into the card's
// child of the same name, capitalised: title into "Title", cause into "Cause" and so on. The
// members are views and own nothing. That works because the rows below are made of string
// literals, which live as long as the program; a row pointing at a temporary std::string would be
// left dangling.
struct TraitCardTexts {
  // The rows are filled by position and all five members have the same type, so two swapped texts
  // still compile and simply appear in the wrong place on the card. A row that stops early also
  // compiles and leaves its last members empty. In the "Cracky" row, "Low Personality, Low Morale"
  // is the cause and "--Fame, -Personality, +Fatigue, --Potential" the effect. fncShowTraits only
  // displays these texts, so changing a figure such as "25%" here changes the wording on the card
  // and does not by itself change what the trait does.
  std::string_view title, cause, info, effect, lasts;
};

// The three durations are shared constants so that rows with the same duration read alike on the
// card. The wording gives no number of games, because one text serves many traits. Being inline,
// the constants can be included from several source files and still have a single definition.
inline constexpr std::string_view LastsGames = "Limited amount of games";
// Used by rows such as "Wolf Pack" and "Home Town Hero". Choosing this text for a row only labels
// the card; it does not itself end the trait when the player leaves.
inline constexpr std::string_view LastsOnTeam = "Stays while on team";
// Used by the rows with a "Random" cause from "Daddys Boy" onward, and by "Future Hall Of Fame",
// which is earned through awards instead.
inline constexpr std::string_view LastsForever = "Forever";

// The row number is the trait column minus model::PlayerTraits.first: with columns 260 to 289,
// column 260 reads row 0, "Movie Star", and column 272 reads row 12, "Team Unrest". A row inserted
// or moved shifts the cards of the traits after it. The same index picks the badge letters from
// model::PlayerTraitTable, so both tables must keep one order. A 31st row does not compile, but a
// missing one does and leaves an empty card at the end. Long texts are adjacent literals joined by
// the compiler, so the blank before a closing quote separates two words.
inline constexpr std::array<TraitCardTexts, 30> TraitCards = {{
    {"Movie Star", "High Personality, High Fame",
     "This player has been asked to appear in a popular movie further increasing his fame and "
     "personality.",
     "++Fame, +Personality", LastsGames},
    {"Adult Home Movie Star", "Low Personality, High Fame",
     "This player has made a home movie that has become public. While this may increase his fame "
     "in the public eye his considered. ",
     "++Fame, -Personality, -Fatigue", LastsGames},
    {"Cracky", "Low Personality, Low Morale",
     "This player has got in to a few of the wrong crowds and chemicals but sometimes he seems to "
     "show alot of energy as a result.",
     "--Fame, -Personality, +Fatigue, --Potential", LastsGames},
    {"Coach Choker", "Low Personality, Low Morale",
     "This player has had one too many arguments with his coach hurting his public image and his "
     "training progression.",
     "-Fame, -Personality, --Potential", LastsGames},
    {"Jerk", "Low Personality",
     "This player has been a bit of a pain for his team to deal with lately. Not only does this "
     "make him look bad but it frustrates his teammates.",
     "-Fame, -Personality, Decreases 1 teammates moral per game.", LastsGames},
    {"Roid Rage", "Random",
     "This player has been found out using performance enhancing substances. While his potential "
     "and fitness has increased his popularity has taken a huge hit.",
     "---Fame, -Personality, ++Fatigue, ++Potential.", LastsGames},
    {"Narcoleptic", "Low Fatigue",
     "This player has developed a terrible sleeping disorder. While this results in him being well "
     "rested mostly, sometimes he sleeps in and misses practice.",
     "++Fatigue, --Potential.", LastsGames},
    {"Bi-Polar", "Low Morale",
     "This player has developed a terrible disorder which results in major mood swings.",
     "Random gains/loss for Morale, -Personality", LastsGames},
    {"Family Man", "Random",
     "This player has recently had a child. While this increases his overall attitude hes always "
     "tired and missing some training sessions.",
     "+Personality, +Morale, -Fatigue, -Potential.", LastsGames},
    {"Motivated", "High Morale", "This player has been very happy recently and training very hard.",
     "++Fatigue, ++Potential.", LastsGames},
    {"Junk Food Addict", "Low Morale",
     "This player has been a little unhappy lately and has turned to food for comfort.",
     "--Fatigue, --Potential.", LastsGames},
    {"Great Relations", "High Personality, High Morale",
     "This player is really enjoying his teammates company and the current situation at the team.",
     "Randomly increases 1 teammates Morale and Personality per game.", LastsGames},
    {"Team Unrest", "Low Personality, Very low Morale",
     "This players relationship with his teammates and coach have reached the point of "
     "irreconcilable differences.",
     "Randomly decreases 1 teammates Morale and Personality per game.", LastsOnTeam},
    {"Wolf Pack", "Very High Personality, Very High Morale",
     "This player is extremely loyal and generous with all his teammates.",
     "Randomly increases 1 teammates Morale and Personality per game.", LastsOnTeam},
    {"Nice Guy", "Very High Personality",
     "This player is a genuine nice guy and a pleasure to be around for all his teammates.",
     "Randomly increases 1 teammates Morale", LastsOnTeam},
    {"Home Crowd Fighter", "Very Low Personality",
     "This player had many bad encounters with people in his local city and crowd. he is hated by "
     "many for being an A-Hole.",
     "Decreases crowds 5% and his own merchandise 25%.", LastsOnTeam},
    {"Original Gangster", "Very Low Personality",
     "This player has many run ins with the law. He also scares his own teammates when he brings "
     "guns to training.",
     "--Fame, -Personality, Randomly decreases 1 teammates Morale.", LastsGames},
    {"We talkin bout practice??", "Low Personality",
     "This player has recently started to skip practice, while this keeps him well rested his "
     "potential is slipping.",
     "++Fatigue, --Potential.", LastsGames},
    {"Signing Autographs", "Very High Personality",
     "This player has all the time for his fans which also helps his public image.",
     "+Fame, +Personality, +Morale", LastsGames},
    {"Generous with Time", "High Personality",
     "This player donates alot of his own time to help those less fortunate.",
     "+Fame, +Personality, +Morale", LastsGames},
    {"Daddys Boy", "Random",
     "This player is the son of someone that was/is in the league. As a result he is well known "
     "and already knows how to act.",
     "This player enters the league with a boost to Fame and Personality", LastsForever},
    {"Explosive", "Random",
     "This player is an explosive scorer and when his on fire its like he is a different player "
     "to normal.",
     "Has a chance of expoloding each game.", LastsForever},
    {"Future Hall Of Fame", "Many accolades and awards over his career",
     "This player has earnt his spot in the Hall Of Fame for his efforts over his Career.",
     "Increases crowds 10% and his own Merchandise 50%.", LastsForever},
    {"Home Town Hero", "Many years with the team performing well",
     "This player has served with the team a long time now and is a huge fan favorite for his "
     "efforts and performances over the years.",
     "Increases crowds 5% and his own Merchandise 25%.", LastsOnTeam},
    {"Passionate for the Team", "Has been with the team a while and very happy",
     "This player has served with the team a while now and is very passionate cheering on all his "
     "teammates like a 1 man crowd.",
     "Randomly increases 1 teammates Morale and Potential per game.", LastsOnTeam},
    {"International Hero", "Random",
     "This player was a hero in his home country and is now doing his country proud playing at "
     "the top level.",
     "Increases this players International Merchandise 50%", LastsForever},
    {"Good Looking", "Random",
     "This player seems to have a way with the female audience, even if he plays bad they still "
     "like him ?",
     "Increases crowds 1% and his own Merchandise 15%.", LastsForever},
    {"Court General", "Random",
     "This player has high basketball IQ, the mind of a great coach on the court and will surely "
     "look to coach at the end of his career.",
     "Randomly increases 1 teammates Potential per game", LastsForever},
    {"Show Pony", "Random",
     "This player is extremely exciting to watch. Some players just captivate the crowds and he is "
     "surely one of them.",
     "Increases crowds 2% and his own Merchandise 20%.", LastsForever},
    {"No Show", "Random",
     "This player is extremely boring to watch. Even when his playing great he can still put you "
     "to sleep.",
     "Decreases crowds 2% and his own Merchandise 20%.", LastsForever},
}};

}  // namespace qx::people::profile

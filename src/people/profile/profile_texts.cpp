/*
 * Turns a player's numbers into the strings, bar sizes and colours that the profile draws. The
 * functions share no state and work from their arguments alone, so a refresh may call them in any
 * order. Where a figure cannot be formed, the bar, average and shooting functions return "--"
 * instead of dividing or rounding. The awards line is built in layers: AwardsText starts from
 * DraftText, which in turn ends with PickText.
 */
#include "people/profile/profile_texts.h"

#include <algorithm>
#include <cmath>

#include "model/player_record.h"

namespace qx::people::profile {

ShownBar BarFor(double value, double pixelsPerPoint) {
  if (std::isnan(value)) return {0, "--"};
  if (value > 100) return {100 * pixelsPerPoint, "100"};
  // Only the bar stops at zero: -5 gives width 0 with the figure "-5".
  return {value > 0 ? value * pixelsPerPoint : 0, numberText(roundHalfUp(value))};
}

ShownBar UncappedBarFor(double value, double pixelsPerPoint) {
  if (!std::isfinite(value)) return {1, "--"};
  return {value > 0 ? value * pixelsPerPoint : 0, numberText(roundHalfUp(value))};
}

std::string PerGameText(double total, double games) {
  if (!(games > 0)) return "--";
  return fixed(total / games, 1);
}

std::string ShootingText(double made, double attempted, bool leadingZero) {
  if (!(attempted > 0)) return "--";
  std::string text = fixed(made / attempted, 3);
  if (!leadingZero && text.starts_with("0.")) text.erase(0, 1);
  return text;
}

std::string TrainingLoadText(double total) {
  // More load than normal costs energy, hence the turned sign: 30 gives "-2" and 25 gives "+3".
  if (total >= 29) return "-" + numberText(total - model::PlayerTrainingNormalLoad);
  return "+" + numberText(model::PlayerTrainingNormalLoad - total);
}

FormChange FormChangeText(double first, double last) {
  double change = last - first;
  if (last >= 100) {
    // From 90 to 110 counts as 100 - 90, shown as "+10.0". A first entry above 100 would make this
    // negative, which the next line turns into 0.
    if (change > 0) change = 100 - first;
    if (change < 0) change = 0;
  }
  if (change >= 0) return {"+" + fixed(change, 1), FormGainColour};
  return {fixed(change, 1), FormLossColour};
}

double FormBarWidth(std::size_t entries, double seasonLength) {
  const double n = static_cast<double>(entries);
  // With a seasonLength of 82, up to 82 entries get 450 / 82, about 5.5 px each; 100 entries get
  // 4.5 px.
  return n > seasonLength ? 450 / n : 450 / seasonLength;
}

double FormBarHeight(double entry) {
  if (entry > 100) return 350;
  return entry > 0 ? entry * 3.5 : 0;
}

std::string PerkGamesText(const Value& counter) {
  if (num(counter) > 0) return counter.text() + " games";
  return "0 games";
}

std::string PickText(double pick) {
  const char* suffix = "th";
  // Whole picks are compared, not last digits, so 11, 12 and 13 keep "th".
  if (pick == 1 || pick == 21 || pick == 31) suffix = "st";
  if (pick == 2 || pick == 22) suffix = "nd";
  if (pick == 3 || pick == 23) suffix = "rd";
  return numberText(pick) + suffix + " Pick.";
}

std::string DraftText(const Value& player) {
  using namespace model;
  const double year = num(player.at(PlayerDraftYear));
  if (year == 2013) return "Drafted 2013";
  if (!(year > 2013)) return "";
  const bool firstRound = num(player.at(PlayerDraftRound)) == 1;
  return "Drafted " + numberText(year) + " " + (firstRound ? "1st Round, " : "2nd Round, ") +
         PickText(num(player.at(PlayerDraftPick)));
}

std::string AwardsText(const Value& player) {
  using namespace model;
  std::string line = DraftText(player);
  for (int column : PlayerAwards) {
    const Value& years = player.at(static_cast<std::size_t>(column));
    if (years.empty()) continue;
    const std::string label(
        PlayerAwardLabels[static_cast<std::size_t>(column - PlayerAwards.first)]);
    line += " ";
    if (years.size() == 1) {
      line += years.at(0).text() + " " + label + ".";
    } else if (column == PlayerAwardRookieOfTheYear) {
      // This award lists its years, as in "2015,2016"; the others, when won more than once, show a
      // count such as "3 x".
      for (std::size_t i = 0; i < years.size(); ++i) line += (i ? "," : "") + years.at(i).text();
      line += " " + label + ".";
    } else {
      line += std::to_string(years.size()) + " x " + label + ".";
    }
  }
  return line.empty() ? "None" : line;
}

}  // namespace qx::people::profile

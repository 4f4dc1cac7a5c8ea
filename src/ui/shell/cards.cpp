// The alert card and the news card on the topmost layer. Nothing waits for a card: the caller
// has done its work before the user reads it, and each card's Done takes away that card alone.
#include <algorithm>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "platform/display/catalogue.h"

namespace qx::ui {
namespace {
constexpr std::size_t kNewsLinesPerPage = 13;
constexpr std::uint32_t kUserSigningColour = 0x0099FF;
constexpr std::uint32_t kOfferOutbidColour = 0xFF0000;

// Done handlers hold their card weakly: a card cleared with its screen is simply gone.
template <typename Close>
display::Handler closeHandler(const display::ElementPtr& card, Close close) {
  return [weak = std::weak_ptr<display::Element>(card), close](const display::PointerEvent&) {
    if (display::ElementPtr c = weak.lock()) close(c);
  };
}
}  // namespace

void Shell::AddAlertPage(const Value& title, const Value& text) {
  display::ElementPtr card = display::create("AlertPage");
  app.SplashAlert = card;
  app.stage.add(card);
  card->child("Title").setText(title.text());
  card->child("Alert").setText(text.text());
  card->child("Done").onRelease =
      closeHandler(card, [this](const display::ElementPtr& c) { FncCloseAlert(c); });
}

void Shell::FncCloseAlert(const display::ElementPtr& card) {
  // The card whose Done was released, which need not be the one SplashAlert names now.
  if (card && app.stage.contains(card.get())) app.stage.remove(card.get());
}

void Shell::AddAlertList() {
  using namespace model;
  display::ElementPtr card = display::create("AlertList");
  app.SplashAlert = card;
  app.stage.add(card);
  card->child("Title").setText("Alert");
  card->child("Done").onPress =
      closeHandler(card, [this](const display::ElementPtr& c) { FncCloseAlert2(c); });
  NewsCardCount = static_cast<int>(app.LeagueNews.size());

  const Value& user = app.GameVariables.at(gv::UserTeamIndex);
  const std::size_t lines = std::min(kNewsLinesPerPage, app.LeagueNews.size());
  for (std::size_t k = 0; k < lines; ++k) {
    const Value& news = app.LeagueNews.at(k);
    display::ElementPtr line = display::create("TextLineMC");
    app.ArrayDisp2.push_back(line);
    app.stage.add(line);
    line->x = 10;
    line->y = 40 + 40 * static_cast<double>(k);
    display::Element& text = line->child("TextHere");
    text.setText(news.at(LeagueNewsText).text());
    // Free-agency news of the user's club: its own signing in blue, an outbidding rival in red.
    // Match news carries a text tag, which never equals a team index.
    const Value& tag = news.at(LeagueNewsTag);
    if (!tag.isUnset() && looseEquals(tag, user))
      text.setTextColour(looseEquals(news.at(LeagueNewsPlayerTeam), tag) ? kUserSigningColour
                                                                         : kOfferOutbidColour);
  }
}

void Shell::FncCloseAlert2(const display::ElementPtr& card) {
  const bool morePages = NewsCardCount > static_cast<int>(kNewsLinesPerPage);
  if (morePages) {
    List& news = app.LeagueNews.items();
    news.erase(news.begin(), news.begin() + static_cast<std::ptrdiff_t>(
                                                std::min(kNewsLinesPerPage, news.size())));
  } else {
    app.LeagueNews.clear();
  }
  if (card && app.stage.contains(card.get())) app.stage.remove(card.get());
  ClearDisplayArray2();
  if (morePages) AddAlertList();
}

}  // namespace qx::ui

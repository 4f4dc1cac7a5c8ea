// The game window: the application on the real clock, its store in the user's data folder.
#include <SDL.h>

#include <iostream>
#include <string>

#include "app/franchise_app.h"
#include "app/store_opening.h"
#include "sdl/window.h"

int main(int, char**) {
  std::string path = qx::store::defaultStorePath();
  qx::OpenedStore opened = qx::OpenGameStore(path);
  if (!opened.store) {
    // The file is left as it is (it holds games a newer version wrote); the player is told in
    // a window too, since a game started from the desktop has no terminal.
    std::string message =
        "Basketball QX27 cannot open its saved games at " + path + ": " + opened.failure.message;
    std::cerr << message << '\n';
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Basketball QX27", message.c_str(), nullptr);
    return 1;
  }
  qx::display::setMissingChildPolicy(qx::display::MissingChildPolicy::Dummy);
  qx::Services services;
  services.store = std::move(opened.store);
  services.startNoticeTitle = std::move(opened.noticeTitle);
  services.startNoticeText = std::move(opened.noticeText);
  services.openLink = [](const std::string& link) { SDL_OpenURL(link.c_str()); };
  qx::FranchiseApp app(std::move(services));
  app.StartUp();
  return qx::sdl::runWindow(app.stage, app.timerQueue);
}

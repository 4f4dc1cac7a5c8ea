// The game window: the application on the real clock, its store in the user's data folder.
#include <SDL.h>

#include <iostream>
#include <string>

#include "app/franchise_app.h"
#include "sdl/window.h"

int main(int, char**) {
  qx::store::Status status;
  std::string path = qx::store::defaultStorePath();
  auto store = qx::store::openSqliteStore(path, &status);
  if (!store) {
    // The file is left as it is (it may hold games a newer version wrote); the player is told
    // in a window too, since a game started from the desktop has no terminal.
    std::string message =
        "Basketball QX27 cannot open its saved games at " + path + ": " + status.message;
    std::cerr << message << '\n';
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Basketball QX27", message.c_str(), nullptr);
    return 1;
  }
  qx::display::setMissingChildPolicy(qx::display::MissingChildPolicy::Dummy);
  qx::Services services;
  services.store = std::move(store);
  services.openLink = [](const std::string& link) { SDL_OpenURL(link.c_str()); };
  qx::FranchiseApp app(std::move(services));
  app.StartUp();
  return qx::sdl::runWindow(app.stage, app.timerQueue);
}

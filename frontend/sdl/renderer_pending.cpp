// Until the renderer lands: the window and the screenshots report that they cannot draw.
#include <iostream>

#include "sdl/renderer.h"
#include "sdl/window.h"

namespace qx::sdl {

bool renderStageToPng(const display::Stage&, const std::string&, std::string* error) {
  if (error) *error = "drawing is not available in this build";
  return false;
}

int runWindow(display::Stage&, timers::TimerQueue&) {
  std::cerr << "The game window is not available in this build.\n";
  return 1;
}

}  // namespace qx::sdl

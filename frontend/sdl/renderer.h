// Draws the stage's element tree with SDL: into a window, or off screen into a PNG.
#pragma once
#include <string>

#include "platform/display/stage.h"

namespace qx::sdl {

// Renders the stage at its design size (960 x 640) into a PNG file; false with a reason.
bool renderStageToPng(const display::Stage& stage, const std::string& path, std::string* error);

}  // namespace qx::sdl

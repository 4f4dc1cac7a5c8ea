// Draws the stage's element tree with SDL: into a window, or off screen into a PNG.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/stage.h"

namespace qx::sdl {

// Renders the stage at its design size (960 x 640) into a PNG file; false with a reason.
bool renderStageToPng(const display::Stage& stage, const std::string& path, std::string* error);

// Renders the stage at its design size into pixels, 0xAARRGGBB row by row from the top left;
// false with a reason.
bool renderStageToPixels(const display::Stage& stage, std::vector<std::uint32_t>& pixels,
                         std::string* error);
// The same into an output of width x height pixels, the stage fitted into it as in a window
// (scaled, centred, letterboxed in black).
bool renderStageToPixels(const display::Stage& stage, int width, int height,
                         std::vector<std::uint32_t>& pixels, std::string* error);

}  // namespace qx::sdl

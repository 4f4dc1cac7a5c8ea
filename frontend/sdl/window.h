// The game window: real time drives the timer queue, the mouse or a touch is the finger.
#pragma once
#include "platform/display/stage.h"
#include "platform/timers/timer.h"

namespace qx::sdl {

// Runs until the window is closed; the process exit code.
int runWindow(display::Stage& stage, timers::TimerQueue& timers);

}  // namespace qx::sdl

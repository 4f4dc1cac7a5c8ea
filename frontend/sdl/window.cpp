// The game window. One thread: wait for input or the next due timer, hand the input to the
// stage, fire the due ticks, redraw when something changed. While nothing happens the loop
// sleeps in SDL_WaitEventTimeout, so an idle game uses no processor time.
#include "sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>

#include "sdl/stage_renderer.h"

namespace qx::sdl {
namespace {

// The caret of a focused input blinks at this pace.
constexpr Uint64 kBlinkMs = 530;

class WindowLoop {
 public:
  WindowLoop(display::Stage& stage, timers::TimerQueue& timers, SDL_Window* window,
             SDL_Renderer* renderer)
      : stage_(stage), timers_(timers), window_(window), renderer_(renderer), painter_(renderer) {}

  bool ok() const { return painter_.ok(); }
  const std::string& error() const { return painter_.error(); }

  void run() {
    SDL_StopTextInput();
    while (!quit_) {
      if (stage_.dirty() || redraw_) draw();
      SDL_Event ev;
      int wait = waitMs();
      bool got = wait < 0 ? SDL_WaitEvent(&ev) != 0 : SDL_WaitEventTimeout(&ev, wait) != 0;
      if (got) {
        handle(ev);
        while (!quit_ && SDL_PollEvent(&ev)) handle(ev);
      }
      if (quit_) break;
      // Ticks change the tree in ways it cannot always see (positions, sizes): redraw.
      if (timers_.fireDue() > 0) stage_.markDirty();
      followFocus();
      blink();
    }
  }

 private:
  enum class Source { None, Mouse, Touch };

  // Milliseconds until something is due (a timer tick, a caret blink); -1: nothing is.
  int waitMs() const {
    double wait = -1;
    double due = timers_.nextDue();
    if (due >= 0) wait = std::max(0.0, std::ceil(due - timers_.now()));
    if (focus_) {
      Uint64 now = SDL_GetTicks64();
      double blinkIn = nextBlink_ > now ? static_cast<double>(nextBlink_ - now) : 0;
      wait = wait < 0 ? blinkIn : std::min(wait, blinkIn);
    }
    return wait < 0 ? -1 : static_cast<int>(std::min(wait, 1e9));
  }

  void draw() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_SetRenderDrawColor(renderer_, 2, 5, 12, 0xFF);
    SDL_RenderClear(renderer_);
    painter_.draw(stage_, fitStage(w, h), caretOn_);
    SDL_RenderPresent(renderer_);
    stage_.clearDirty();
    redraw_ = false;
  }

  // A point of the window (in window units, not pixels) on the stage.
  SDL_FPoint toStage(float wx, float wy) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    View v = fitStage(ow, oh);
    float px = wx * static_cast<float>(ow) / static_cast<float>(std::max(ww, 1));
    float py = wy * static_cast<float>(oh) / static_cast<float>(std::max(wh, 1));
    return {(px - v.offsetX) / v.scale, (py - v.offsetY) / v.scale};
  }

  SDL_FPoint fingerToStage(const SDL_TouchFingerEvent& f) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    return toStage(f.x * static_cast<float>(ww), f.y * static_cast<float>(wh));
  }

  static bool onStage(SDL_FPoint p) {
    return p.x >= 0 && p.y >= 0 && p.x < display::kStageWidth && p.y < display::kStageHeight;
  }

  // The game knows one finger: the first to come down, mouse or touch, until it lifts.
  void down(Source source, SDL_FingerID id, SDL_FPoint p) {
    if (source_ != Source::None || !onStage(p)) return;
    source_ = source;
    finger_ = id;
    last_ = p;
    stage_.fingerDown(p.x, p.y);
  }

  void move(Source source, SDL_FingerID id, SDL_FPoint p) {
    if (source_ != source || (source == Source::Touch && id != finger_)) return;
    // A finger drawn off the stage keeps moving along its edge.
    p.x = std::clamp(p.x, 0.0F, static_cast<float>(display::kStageWidth) - 1);
    p.y = std::clamp(p.y, 0.0F, static_cast<float>(display::kStageHeight) - 1);
    last_ = p;
    stage_.fingerMove(p.x, p.y);
  }

  void up(Source source, SDL_FingerID id, SDL_FPoint p) {
    if (source_ != source || (source == Source::Touch && id != finger_)) return;
    source_ = Source::None;
    stage_.fingerUp(p.x, p.y);
  }

  // The window lost the finger (focus gone mid-press): lift it where it was last seen.
  void lift() {
    if (source_ == Source::None) return;
    source_ = Source::None;
    stage_.fingerUp(last_.x, last_.y);
  }

  void handle(const SDL_Event& ev) {
    switch (ev.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) lift();
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            ev.window.event == SDL_WINDOWEVENT_EXPOSED ||
            ev.window.event == SDL_WINDOWEVENT_SHOWN || ev.window.event == SDL_WINDOWEVENT_RESTORED)
          redraw_ = true;
        break;
      case SDL_RENDER_DEVICE_RESET:
        painter_.lostTextures();
        redraw_ = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
        redraw_ = true;
        break;
      // Touches also arrive as made-up mouse events; those are left to the touch events.
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
          down(Source::Mouse, 0,
               toStage(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (ev.motion.which != SDL_TOUCH_MOUSEID)
          move(Source::Mouse, 0,
               toStage(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
          up(Source::Mouse, 0,
             toStage(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)));
        break;
      case SDL_FINGERDOWN:
        down(Source::Touch, ev.tfinger.fingerId, fingerToStage(ev.tfinger));
        break;
      case SDL_FINGERMOTION:
        move(Source::Touch, ev.tfinger.fingerId, fingerToStage(ev.tfinger));
        break;
      case SDL_FINGERUP:
        up(Source::Touch, ev.tfinger.fingerId, fingerToStage(ev.tfinger));
        break;
      case SDL_TEXTINPUT:
        stage_.typeText(ev.text.text);
        caretVisible();
        break;
      case SDL_KEYDOWN:
        if (ev.key.keysym.sym == SDLK_BACKSPACE) {
          stage_.backspace();
          caretVisible();
        }
        break;
      default:
        break;
    }
  }

  // Typing goes to the focused input only: the system's text input follows the focus, and the
  // input method's window is placed at the field.
  void followFocus() {
    const display::Element* f = stage_.focused();
    if (f == focus_) return;
    focus_ = f;
    if (f) {
      int ww = 1, wh = 1, ow = 1, oh = 1;
      SDL_GetWindowSize(window_, &ww, &wh);
      SDL_GetRendererOutputSize(renderer_, &ow, &oh);
      View v = fitStage(ow, oh);
      float k = static_cast<float>(ww) / static_cast<float>(std::max(ow, 1));
      SDL_Rect r{static_cast<int>((f->stageX() * v.scale + v.offsetX) * k),
                 static_cast<int>((f->stageY() * v.scale + v.offsetY) * k),
                 static_cast<int>(f->drawnWidth() * v.scale * k),
                 static_cast<int>(f->height * v.scale * k)};
      SDL_SetTextInputRect(&r);
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
    caretVisible();
  }

  void caretVisible() {
    if (!caretOn_) redraw_ = true;
    caretOn_ = true;
    nextBlink_ = SDL_GetTicks64() + kBlinkMs;
  }

  void blink() {
    if (!focus_ || SDL_GetTicks64() < nextBlink_) return;
    caretOn_ = !caretOn_;
    nextBlink_ = SDL_GetTicks64() + kBlinkMs;
    redraw_ = true;
  }

  display::Stage& stage_;
  timers::TimerQueue& timers_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  StageRenderer painter_;
  bool quit_ = false;
  bool redraw_ = true;
  Source source_ = Source::None;
  SDL_FingerID finger_ = 0;
  SDL_FPoint last_{0, 0};
  // Compared only, never followed: the input that had the focus when last looked at.
  const display::Element* focus_ = nullptr;
  bool caretOn_ = true;
  Uint64 nextBlink_ = 0;
};

// The first window size: the stage's own, made smaller on a screen that cannot hold it.
void firstSize(int& w, int& h) {
  w = static_cast<int>(display::kStageWidth);
  h = static_cast<int>(display::kStageHeight);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  double k = std::min({1.0, usable.w * 0.95 / w, usable.h * 0.9 / h});
  w = static_cast<int>(w * k);
  h = static_cast<int>(h * k);
}

}  // namespace

int runWindow(display::Stage& stage, timers::TimerQueue& timers) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "Basketball QX27 cannot open a window: " << SDL_GetError() << '\n';
    return 1;
  }
  int w = 0, h = 0;
  firstSize(w, h);
  SDL_Window* window =
      SDL_CreateWindow("Basketball QX27", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = nullptr;
  if (window) {
    SDL_SetWindowMinimumSize(window, static_cast<int>(display::kStageWidth / 3),
                             static_cast<int>(display::kStageHeight / 3));
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  int rc = 0;
  if (!renderer) {
    std::cerr << "Basketball QX27 cannot open a window: " << SDL_GetError() << '\n';
    rc = 1;
  } else {
    try {
      WindowLoop loop(stage, timers, window, renderer);
      if (loop.ok()) {
        loop.run();
      } else {
        std::cerr << "Basketball QX27 cannot draw: " << loop.error() << '\n';
        rc = 1;
      }
    } catch (const std::exception& e) {
      std::cerr << "Basketball QX27 stopped: " << e.what() << '\n';
      rc = 1;
    }
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return rc;
}

}  // namespace qx::sdl

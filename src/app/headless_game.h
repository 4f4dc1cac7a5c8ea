// The headless game: the real application on a memory store (or a given one), the manual clock
// and a seeded random source, driven by taps on element paths. Tests and the scripted-run tool
// both drive the game through it.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/franchise_app.h"

namespace qx {

// A path that names nothing on the stage.
struct MissingElement : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class HeadlessGame {
 public:
  explicit HeadlessGame(std::uint64_t seed = 1,
                        std::unique_ptr<store::KeyValueStore> store = nullptr);
  ~HeadlessGame();

  FranchiseApp& app() { return *app_; }
  // Runs StartUp.
  void start();

  // Resolves a path: a symbol name of an element on the stage (the topmost when several), a
  // layer reference (FGImage, SplashAlert ...) or a row (ArrayDisp1[3]), then child names
  // separated by '/'. find() gives nullptr; element() throws MissingElement.
  display::Element* find(std::string_view path);
  display::Element& element(std::string_view path);
  std::string textOf(std::string_view path) { return element(path).text(); }
  bool exists(std::string_view path) { return find(path) != nullptr; }

  // A finger put down and lifted at the centre of the element's box, through hit-testing.
  void tap(std::string_view path);
  void press(std::string_view path);
  void release(std::string_view path);
  void tapAt(double x, double y);
  // A finger drawn from one point to another over ms milliseconds of the manual clock, moving
  // every 10 ms, then lifted.
  void drag(double x1, double y1, double x2, double y2, double ms);
  void type(std::string_view text);
  void backspace();
  void advance(double ms);
  bool runUntilIdle();

  // The elements on the stage, one line each, indented by depth: path, x, y, width, height,
  // visible, text.
  std::string dump();

 private:
  std::unique_ptr<FranchiseApp> app_;
};

}  // namespace qx

// The parts of the match screen InGameStats that the engine writes: the scores, the clock, the
// play text and the buttons it shows and hides. Looked up once per screen; while no match
// screen is on the stage (a test driving the engine alone) nothing is written.
#pragma once
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/display/element.h"

namespace qx::match {

enum ScreenPart : int {
  HomeScorePart,
  AwayScorePart,
  DisplayMinsPart,
  DisplaySecondsPart,
  DisplayQuarterPart,
  GameDisplayPart,
  TimeOutButtonPart,
  SubsButtonPart,
  CoachingButtonPart,
  NextQuarterBtnContPart,
  ScreenPartCount
};

struct Screen {
  // Keeps the screen alive while cached, so the pointers below stay valid.
  display::ElementPtr screen;
  std::array<display::Element*, ScreenPartCount> parts{};
};

// The path of each part within InGameStats.
const char* screenPartPath(ScreenPart part);

}  // namespace qx::match

namespace qx::match {

inline void setPartText(display::Element* e, std::string_view text) {
  if (e && e->text() != text) e->setText(std::string(text));
}
// A whole number, with an optional text after it, as the scores and the clock show it.
inline void setPartNumber(display::Element* e, int n, std::string_view after = {}) {
  if (!e) return;
  std::array<char, 24> buf{};
  char* end = std::to_chars(buf.data(), buf.data() + 12, n).ptr;
  for (char c : after.substr(0, 8)) *end++ = c;
  setPartText(e, std::string_view(buf.data(), static_cast<std::size_t>(end - buf.data())));
}
inline void showPart(display::Element* e, bool shown) {
  if (e) e->visible = shown;
}
inline void glowPart(display::Element* e, bool on) {
  if (e) e->setGlow(on);
}

}  // namespace qx::match

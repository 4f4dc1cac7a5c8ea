// The text of one play, laid out piece by piece in a buffer that keeps its room from play to
// play and then moved into the play-text cell at once. Names are read where they stand in
// the records, and counts are written without a text of their own.
#pragma once
#include <charconv>
#include <string>
#include <string_view>

#include "core/value.h"
#include "model/player_record.h"

namespace qx::match {

class PlayText {
 public:
  // Starts a new text.
  PlayText& operator()() {
    text_.clear();
    return *this;
  }
  PlayText& operator<<(std::string_view piece) {
    text_.append(piece);
    return *this;
  }
  // A whole number, as the game writes counts.
  PlayText& operator<<(int n) {
    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    text_.append(digits, static_cast<std::size_t>(end - digits));
    return *this;
  }
  // The last name of a player record, as the play texts name players.
  PlayText& name(const Value& player) {
    const Value& last = player.at(model::PlayerLastName);
    if (last.isText())
      text_.append(last.str());
    else
      text_.append(last.text());
    return *this;
  }
  // The text laid out, into the cell; the buffer takes the cell's old text, cleared at the
  // next start.
  void into(Value& cell) { cell.swapText(text_); }

 private:
  std::string text_;
};

}  // namespace qx::match

// The text of one play. A play names its parts (fixed pieces, players, counts); the text is laid
// out only when something outside the engine may read it, so a simulated period lays out its
// last play's text instead of one a play. The parts are kept as they are named: the pieces are
// the plays' own literals, the players' records stay where they are while the engine runs (no
// record is added or removed) and their names do not change, and counts are kept as numbers.
#pragma once
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/value.h"
#include "model/player_record.h"

namespace qx::match {

class PlayText {
 public:
  PlayText() = default;
  // The cursor points into the object's own parts.
  PlayText(const PlayText&) = delete;
  PlayText& operator=(const PlayText&) = delete;
  // Starts a new text; a finished one still waiting is kept until this one is finished.
  PlayText& operator()() {
    building_ = ready_ ^ 1;
    next_ = parts_[static_cast<std::size_t>(building_)].data();
    return *this;
  }
  // A piece that outlives the engine's run: a literal.
  PlayText& operator<<(std::string_view piece) {
    return add(Part::Piece, static_cast<std::int32_t>(piece.size()), piece.data());
  }
  // A whole number, as the game writes counts.
  PlayText& operator<<(int n) { return add(Part::Number, n, nullptr); }
  // The last name of a player record, as the play texts name players.
  PlayText& name(const Value& player) { return add(Part::Name, 0, &player); }
  // The text is finished and goes into the cell when laid out.
  void into(Value& cell) {
    ready_ = building_;
    readyCount_ = static_cast<int>(next_ - parts_[static_cast<std::size_t>(ready_)].data());
    cell_ = &cell;
  }
  // Lays out the last finished text into its cell; the buffer keeps its room for the next one.
  void layOut() {
    if (!cell_) return;
    text_.clear();
    const Part* parts = parts_[static_cast<std::size_t>(ready_)].data();
    for (const Part* part = parts; part != parts + readyCount_; ++part) {
      if (part->kind == Part::Name)
        appendName(*static_cast<const Value*>(part->at));
      else if (part->kind == Part::Piece)
        text_.append(static_cast<const char*>(part->at), static_cast<std::size_t>(part->n));
      else
        appendNumber(part->n);
    }
    cell_->swapText(text_);
    cell_ = nullptr;
  }

 private:
  struct Part {
    enum Kind : std::uint8_t { Piece, Name, Number } kind;
    // A piece's length, or the count.
    std::int32_t n;
    // A piece's characters, or the player's record.
    const void* at;
  };
  // The longest play text, a made shot with a foul and an assist, has eight.
  static constexpr std::size_t MostParts = 10;

  PlayText& add(Part::Kind kind, std::int32_t n, const void* at) {
    if (next_ != parts_[static_cast<std::size_t>(building_)].data() + MostParts)
      *next_++ = {kind, n, at};
    return *this;
  }
  void appendName(const Value& player) {
    const Value& last = player.at(model::PlayerLastName);
    if (last.isText())
      text_.append(last.str());
    else
      text_.append(last.text());
  }
  void appendNumber(int n) {
    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    text_.append(digits, static_cast<std::size_t>(end - digits));
  }

  // Two sets of parts: the text being named and the last finished one.
  std::array<std::array<Part, MostParts>, 2> parts_{};
  int building_ = 0, ready_ = 0, readyCount_ = 0;
  Part* next_ = parts_[0].data();
  Value* cell_ = nullptr;
  std::string text_;
};

}  // namespace qx::match

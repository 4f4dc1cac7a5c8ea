// A run of neighbouring columns that the game addresses together (a statistic block, the
// career lists, the traits ...). Both ends are included.
#pragma once
#include <cstddef>
#include <string_view>

#include "core/value.h"

namespace qx::model {

struct ColumnRange {
  int first;
  int last;

  constexpr int size() const { return last - first + 1; }
  constexpr bool contains(int column) const { return column >= first && column <= last; }
  // The column at offset i of the run.
  constexpr int operator[](int i) const { return first + i; }

  // Lets a range drive a for loop: for (int c : PlayerTraits) ...
  struct Iterator {
    int column;
    constexpr int operator*() const { return column; }
    constexpr Iterator& operator++() {
      ++column;
      return *this;
    }
    constexpr bool operator!=(const Iterator& o) const { return column != o.column; }
  };
  constexpr Iterator begin() const { return {first}; }
  constexpr Iterator end() const { return {last + 1}; }
};

// Whether a cell holds exactly this text (the game's code values: "HC", "Nope", "Regular Season").
inline bool holdsText(const Value& cell, std::string_view text) {
  return cell.isText() && cell.str() == text;
}

}  // namespace qx::model

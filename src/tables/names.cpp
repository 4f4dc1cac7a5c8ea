// Builds the name tables as the game's lists from the compiled rows.
#include <cstddef>
#include <utility>

#include "tables/name_rows.h"
#include "tables/tables.h"

namespace qx::tables {

namespace {

template <std::size_t N>
Value NameList(const char* const (&rows)[N]) {
  List names;
  names.reserve(N);
  for (const char* name : rows) names.emplace_back(name);
  return Value(std::move(names));
}

}  // namespace

void Loadlastnames(Value& lastnames) {
  lastnames = NameList(kLastNames);
}

void FirstNamesList(Value& FirstNames) {
  FirstNames = NameList(kFirstNames);
}

}  // namespace qx::tables

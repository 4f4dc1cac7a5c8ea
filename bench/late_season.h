// Values the size of a late-season save, shared by the store and save benchmarks.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/value.h"

namespace qx::bench {

// A player record of 306 cells as a late season leaves it: ratings and statistics as numbers,
// a few texts, unset cells, four seasons of career lists and fourteen form histories of 100
// games each.
inline Value LateSeasonPlayer(int id, int games = 100) {
  Value p = Value::listOf(306);
  for (std::size_t c = 0; c < 170; ++c) p[c] = static_cast<double>((id * 31 + c * 7) % 100) + 0.25;
  p[0] = "First" + std::to_string(id);
  p[1] = "Last" + std::to_string(id);
  p[3] = "SF";
  p[26] = id;
  for (std::size_t c = 170; c <= 201; ++c) {
    Value seasons = Value::emptyList();
    for (int s = 0; s < 4; ++s) seasons.push(static_cast<double>((id + s * 13 + c) % 90));
    p[c] = seasons;
  }
  for (std::size_t c = 209; c <= 222; ++c) {
    Value history = Value::emptyList();
    for (int g = 0; g < games; ++g) history.push(static_cast<double>((id + g * 3 + c) % 100) / 4);
    p[c] = history;
  }
  for (std::size_t c = 226; c < 290; ++c) p[c] = static_cast<double>(c % 5);
  return p;
}

inline Value LateSeasonPlayers(int count = 450, int games = 100) {
  Value players = Value::emptyList();
  for (int i = 0; i < count; ++i) players.push(LateSeasonPlayer(i, games));
  return players;
}

// A folder for a benchmark's store file, removed at the end.
class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qx-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The size of a store on the disk: the file and its write-ahead log.
inline double StoreFileBytes(const std::string& path) {
  double total = 0;
  for (const std::string& f : {path, path + "-wal"}) {
    std::error_code ec;
    auto size = std::filesystem::file_size(f, ec);
    if (!ec) total += static_cast<double>(size);
  }
  return total;
}

}  // namespace qx::bench

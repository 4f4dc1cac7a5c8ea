// The store with a value the size of a late-season save: about 450 player records of 306
// cells, each with fourteen 100-entry form histories.
#include <benchmark/benchmark.h>

#include "late_season.h"
#include "platform/store/store.h"

namespace {

using namespace qx;

void BM_EncodeLateSeasonPlayers(benchmark::State& state) {
  const Value players = bench::LateSeasonPlayers();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::optional<std::string> encoded = store::encode(players);
    bytes = encoded->size();
    benchmark::DoNotOptimize(encoded->data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_EncodeLateSeasonPlayers)->Unit(benchmark::kMillisecond);

void BM_DecodeLateSeasonPlayers(benchmark::State& state) {
  const std::string encoded = *store::encode(bench::LateSeasonPlayers());
  for (auto _ : state) {
    std::optional<Value> back = store::decode(encoded);
    benchmark::DoNotOptimize(back);
  }
  state.counters["bytes"] = static_cast<double>(encoded.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * encoded.size()));
}
BENCHMARK(BM_DecodeLateSeasonPlayers)->Unit(benchmark::kMillisecond);

// One save of the value into the file store: encode, write, commit to the disk. One cell
// changes every time, as after a game, so the write is never skipped as unchanged.
void BM_SqliteWriteLateSeasonPlayers(benchmark::State& state) {
  bench::BenchDir dir;
  const std::string path = dir.file("QX27.sqlite");
  auto db = store::openSqliteStore(path);
  if (!db) {
    state.SkipWithError("cannot open the store");
    return;
  }
  Value players = bench::LateSeasonPlayers();
  const std::size_t bytes = store::encode(players)->size();
  int game = 0;
  for (auto _ : state) {
    players[0][209][0] = ++game;
    db->set("players1", players);
    if (!db->flush()) state.SkipWithError("the save failed");
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["file bytes"] = bench::StoreFileBytes(path);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SqliteWriteLateSeasonPlayers)->Unit(benchmark::kMillisecond);

void BM_SqliteReadLateSeasonPlayers(benchmark::State& state) {
  bench::BenchDir dir;
  auto db = store::openSqliteStore(dir.file("QX27.sqlite"));
  if (!db) {
    state.SkipWithError("cannot open the store");
    return;
  }
  const Value players = bench::LateSeasonPlayers();
  db->set("players1", players);
  if (!db->flush()) state.SkipWithError("the save failed");
  for (auto _ : state) {
    std::optional<Value> back = db->get("players1");
    benchmark::DoNotOptimize(back);
  }
  const std::size_t bytes = store::encode(players)->size();
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SqliteReadLateSeasonPlayers)->Unit(benchmark::kMillisecond);

}  // namespace

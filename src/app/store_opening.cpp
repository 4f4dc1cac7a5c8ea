#include "app/store_opening.h"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace qx {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUnreadableTitle = "Saved Games Unreadable";

// Moves the file and its log and index aside together; the kept name, or empty on failure.
std::string setAside(const std::string& path) {
  const std::string kept = DamagedStoreName(path, std::time(nullptr));
  std::error_code ec;
  fs::rename(path, kept, ec);
  if (ec) return {};
  for (const char* part : {"-wal", "-shm"}) {
    std::error_code partError;
    if (fs::exists(path + part, partError)) fs::rename(path + part, kept + part, partError);
  }
  return kept;
}

// A damaged file that could not be moved: it stays where it is, and this run saves nothing.
std::string leftInPlace(const std::string& path) {
  return "Your saved games could not be read, and the file could not be moved aside. The game "
         "starts with a new league, but nothing can be saved. The file was left at " +
         path + ".";
}

// A store that holds the run's data in memory and refuses every save.
std::unique_ptr<store::KeyValueStore> storeThatKeepsNothing() {
  auto memory = std::make_unique<store::MemoryStore>();
  memory->refuseWrites = true;
  return memory;
}

}  // namespace

std::string DamagedStoreName(const std::string& path, std::time_t when) {
  const fs::path original(path);
  std::tm utc{};
  gmtime_r(&when, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::string stem =
      (original.parent_path() / original.stem()).string() + ".damaged-" + stamp;
  const std::string extension = original.extension().string();
  std::string name = stem + extension;
  std::error_code ec;
  for (int n = 2; fs::exists(name, ec) || fs::exists(name + "-wal", ec); ++n)
    name = stem + "-" + std::to_string(n) + extension;
  return name;
}

OpenedStore OpenGameStore(const std::string& path) {
  OpenedStore out;
  store::OpenFault fault = store::OpenFault::None;
  // A file that is there is first read as it lies: a damaged one must reach the side exactly
  // as it was found, before a connection that writes could touch it.
  std::error_code ec;
  if (fs::exists(path, ec)) {
    store::Status probe;
    store::openSqliteStore(path, &probe, &fault, true);
    if (fault == store::OpenFault::Newer) {
      out.failure = probe;
      return out;
    }
  }
  if (fault != store::OpenFault::Damaged) {
    out.store = store::openSqliteStore(path, &out.failure, &fault);
    if (out.store || fault == store::OpenFault::Newer) return out;
  }

  if (fault == store::OpenFault::Damaged) {
    out.keptAs = setAside(path);
    out.noticeTitle = kUnreadableTitle;
    if (!out.keptAs.empty()) {
      out.store = store::openSqliteStore(path, &out.failure, &fault);
      // The file's name and its folder apart: a whole path is too long for a line of the card.
      const fs::path kept(out.keptAs);
      out.noticeText =
          "Your saved games could not be read, so the game starts with a new league. The old "
          "file was kept as " +
          kept.filename().string() + " in " + kept.parent_path().string() + ".";
      if (out.store) return out;
    } else {
      out.noticeText = leftInPlace(path);
    }
    out.store = storeThatKeepsNothing();
    out.failure = store::Status::success();
    return out;
  }

  // The file or its folder cannot be written: read what is there, and let every save fail.
  store::Status readOnly;
  out.store = store::openSqliteStore(path, &readOnly, &fault, true);
  if (!out.store) {
    if (fault == store::OpenFault::Damaged) {
      out.noticeTitle = kUnreadableTitle;
      out.noticeText = leftInPlace(path);
    }
    out.store = storeThatKeepsNothing();
  }
  out.failure = store::Status::success();
  return out;
}

}  // namespace qx

// The start of a run on a store file in every state it can be found in: damaged files are set
// aside and a new league begun, unwritable ones still let the game start.
#include "app/store_opening.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "storage/slots.h"

using namespace qx;
namespace fs = std::filesystem;

namespace {

// Owns one temporary folder for the length of a scope: the constructor makes it and the destructor
// removes it with everything in it. A store opened inside must therefore be done with before the
// Folder goes.
class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "qx-open-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable buffer, and the path is
    // taken from that buffer afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path_ = pattern;
  }
  ~Folder() {
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(path_)) out.push_back(e.path().filename());
    // A directory is listed in no fixed order; sorting lets two listings be compared with ==.
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  fs::path path_;
};

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Changes the file over a connection of its own, past the store. A failed ASSERT returns from this
// helper only, so the calling test runs on.
void rawExec(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// The program as main() starts it on the opened store.
std::unique_ptr<FranchiseApp> startOn(OpenedStore opened) {
  Services s;
  s.store = std::move(opened.store);
  s.manualClock = true;
  // A fixed seed gives each start the same draws.
  s.seed = 1;
  s.captureTrace = true;
  s.startNoticeTitle = opened.noticeTitle;
  s.startNoticeText = opened.noticeText;
  auto app = std::make_unique<FranchiseApp>(std::move(s));
  app->StartUp();
  return app;
}

// A store left by a run that saved a game in slot 1.
void saveAGame(const std::string& path) {
  OpenedStore opened = OpenGameStore(path);
  ASSERT_TRUE(opened.store);
  auto app = startOn(std::move(opened));
  // The defaults come first because the new-game slots are written from row 4 of TeamInfo.
  app->LoadDefaults();
  gv::WriteNewGameSlots(app->GameVariables, false, app->TeamInfo.at(4));
  app->GameVariables[gv::UserTeamIndex] = 4;
  app->GameVariables[gv::SeasonLength] = 30;
  // Slot 1 is the one whose card the damage test reads back later.
  app->GameVariables[gv::ActiveSaveSlot] = 1;
  app->StartNewSeason();
  ASSERT_TRUE(app->saveData());
}

TEST(StoreOpening, AMalformedFileIsKeptAsideAndTheGameStartsOnANewStore) {
  struct Damage {
    const char* what;
    std::function<void(const std::string&)> apply;
  };
  // The last case is still a valid SQLite database and only lacks its table, so being readable is
  // not enough for a file to be accepted.
  const Damage damages[] = {
      {"cut short", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 3); }},
      {"random bytes",
       [](const std::string& p) {
         // Whatever the label says, this is one byte repeated 300000 times, which leaves nothing
         // of the SQLite header.
         std::ofstream(p, std::ios::binary | std::ios::trunc) << std::string(300000, '\x3c');
       }},
      {"dropped table", [](const std::string& p) { rawExec(p, "DROP TABLE kv"); }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    Folder folder;
    const std::string path = folder.file("QX27.sqlite");
    saveAGame(path);
    d.apply(path);
    // Read after the damage and before the opening, since the kept file must equal the damaged one
    // and not the good save.
    const std::string damaged = bytesOf(path);

    OpenedStore opened = OpenGameStore(path);
    ASSERT_TRUE(opened.store);
    ASSERT_FALSE(opened.keptAs.empty());
    EXPECT_NE(fs::path(opened.keptAs).filename().string().find("damaged"), std::string::npos);
    EXPECT_EQ(bytesOf(opened.keptAs), damaged) << "the old file is kept as it was";
    // Taken here because opened is moved from two lines below.
    const std::string keptName = fs::path(opened.keptAs).filename().string();

    auto app = startOn(std::move(opened));
    // Told once, with where the old file is.
    ASSERT_TRUE(app->SplashAlert && app->stage.contains(app->SplashAlert.get()));
    EXPECT_EQ(app->SplashAlert->child("Title").text(), "Saved Games Unreadable");
    EXPECT_NE(app->SplashAlert->child("Alert").text().find(keptName), std::string::npos);
    // A new league, and the new store takes saves.
    EXPECT_TRUE(app->FirstRunThrough.isFlag() && app->FirstRunThrough.truthy());
    // The old run saved into slot 1, so an unused card shows that nothing was carried over from
    // it.
    EXPECT_FALSE(storage::ReadSlotCard(*app, 1).used);
    EXPECT_TRUE(app->saveData());
    // The run is ended before the check that the new store took the original path.
    app.reset();
    EXPECT_TRUE(fs::exists(path));
  }
}

TEST(StoreOpening, TwoDamagedFilesOfOneMomentKeepTwoNames) {
  Folder folder;
  const std::string path = folder.file("QX27.sqlite");
  const std::time_t when = 1798372800;
  const std::string first = DamagedStoreName(path, when);
  EXPECT_EQ(fs::path(first).filename(), "QX27.damaged-20261227-120000.sqlite");
  // The first name is put on disk before the second call; the same moment then gives a name with
  // -2 ahead of the extension.
  std::ofstream(first) << "x";
  EXPECT_EQ(fs::path(DamagedStoreName(path, when)).filename(),
            "QX27.damaged-20261227-120000-2.sqlite");
}

TEST(StoreOpening, AStoreThatCannotBeWrittenStillStartsAndEverySaveFails) {
  Folder folder;
  std::ofstream(folder.file("not-a-folder")) << "x";
  // The store's folder is a plain file: nothing can be created there.
  OpenedStore opened = OpenGameStore(folder.file("not-a-folder/QX27.sqlite"));
  ASSERT_TRUE(opened.store);
  // An unwritable place is not reported as damage: there is no notice, and the failure shows only
  // once a save is tried.
  EXPECT_TRUE(opened.noticeTitle.empty());
  auto app = startOn(std::move(opened));
  EXPECT_TRUE(app->FirstRunThrough.isFlag() && app->FirstRunThrough.truthy());
  EXPECT_TRUE(app->stage.count() > 0);
  EXPECT_FALSE(app->saveData());
  EXPECT_FALSE(app->saveState.lastSave.ok);
}

TEST(StoreOpening, AFileOfANewerGameIsLeftAsItIs) {
  Folder folder;
  const std::string path = folder.file("QX27.sqlite");
  saveAGame(path);
  // user_version is a number SQLite keeps in the file for the application's own use.
  rawExec(path, "PRAGMA user_version = 99");
  // Listed after the version was raised, so a file set aside or newly made by the opening would
  // show as a difference.
  const std::vector<std::string> before = folder.names();
  OpenedStore opened = OpenGameStore(path);
  EXPECT_FALSE(opened.store);
  EXPECT_NE(opened.failure.message.find("newer version"), std::string::npos);
  EXPECT_EQ(folder.names(), before);
}

}  // namespace

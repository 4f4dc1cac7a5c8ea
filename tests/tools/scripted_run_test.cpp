// The scripted-run tool as a shell uses it: a script on standard input, a store file, an exit
// code.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class ScriptedRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(::testing::TempDir()) /
           ("scripted_run_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the tool on the script; its exit code (-1 when it did not exit normally).
  int run(const std::string& script) {
    std::ofstream(dir_ / "script.txt") << script;
    std::string command = std::string("'") + QX_SCRIPTED_RUN + "' --store '" +
                          (dir_ / "store.sqlite").string() + "' --seed 1 < '" +
                          (dir_ / "script.txt").string() + "' 2> '" +
                          (dir_ / "stderr.txt").string() + "'";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string errors() const { return read("stderr.txt"); }
  std::string file(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

}  // namespace

TEST_F(ScriptedRun, ShotWritesTheStartScreenAsA960x640Png) {
  ASSERT_EQ(run("shot " + file("start.png") + "\n"), 0) << errors();
  std::string png = read("start.png");
  ASSERT_GT(png.size(), 33U + 12U);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(bigEndian(png, 16), 960U);
  EXPECT_EQ(bigEndian(png, 20), 640U);
  EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND") << "the file is complete";
}

TEST_F(ScriptedRun, AMalformedScriptExits2BeforeAnyStepRuns) {
  const char* badLines[] = {"jump 3",   "tap",       "tap two words",
                            "wait -5",  "wait soon", "drag 1 2 3 4",
                            "idle now", "expect",    "shot a.png b.png"};
  for (const char* bad : badLines) {
    std::string shot = file("before.png");
    EXPECT_EQ(run("shot " + shot + "\n" + bad + "\n"), 2) << bad;
    EXPECT_NE(errors().find("line 2"), std::string::npos) << bad << ": " << errors();
    EXPECT_FALSE(fs::exists(shot)) << bad << ": the steps before it must not have run";
  }
}

TEST_F(ScriptedRun, ExpectComparesTheTextOfAnElement) {
  // The first element of the start screen, as the dump names it, and its text.
  ASSERT_EQ(run("# comments and blank lines are skipped\n\ndump " + file("dump.txt") + "\n"), 0)
      << errors();
  std::istringstream dump(read("dump.txt"));
  std::string line;
  ASSERT_TRUE(std::getline(dump, line)) << "the start screen shows something";
  std::string path = line.substr(0, line.find(' '));
  std::string text = line.substr(line.find('"') + 1);
  text.pop_back();

  EXPECT_EQ(run("idle\nexpect " + path + " " + text + "\n"), 0) << errors();
  EXPECT_EQ(run("expect " + path + " " + text + " and more\n"), 1);
  EXPECT_NE(errors().find("line 1"), std::string::npos) << errors();
  EXPECT_EQ(run("expect NoSuchSymbol/Anywhere x\n"), 1) << "a missing element";
}

TEST_F(ScriptedRun, TheStoreFileCarriesASavedGameIntoTheNextRun) {
  // Existing Team, Go, slot 2, a team from the list, Accept: the launch saves into slot 2.
  const std::string launch =
      "tap MainMenuImg/Btn3\ntap MainMenuImg/MMInfo/Btn0\ntap MainMenuImg/Slot2\n"
      "tap ArrayDisp1[4]\ntap BGImage/Accept\nidle\ndump " +
      file("hub.txt") + "\n";
  ASSERT_EQ(run(launch), 0) << errors();
  std::istringstream hub(read("hub.txt"));
  std::string team;
  for (std::string line; std::getline(hub, line);)
    if (line.find("HeaderDisplay/Team ") != std::string::npos) team = line;
  ASSERT_FALSE(team.empty()) << "the hub shows the team in its header";
  const std::string name = team.substr(team.find('"') + 1, team.rfind('"') - team.find('"') - 1);

  // A program started again on the same file: Continue shows the game on its card and loads it.
  const std::string resume =
      "tap MainMenuImg/Btn4\ntap MainMenuImg/MMInfo/Btn0\n"
      "expect MainMenuImg/Slot1/Slot Empty Save Slot 1\n"
      "expect MainMenuImg/Slot2/Team " +
      name +
      "\n"
      "expect MainMenuImg/Slot2/Year 2014\n"
      "tap MainMenuImg/Slot2\nidle\nexpect HeaderDisplay/Team " +
      name + "\n";
  EXPECT_EQ(run(resume), 0) << errors();
}

TEST_F(ScriptedRun, DrivesTheTradePageFromTheMainMenu) {
  // A founded club's off-season: the menu's Trades, a row chosen, the cash stepped, the card of
  // a partner's player closed on its backdrop, and Submit with its confirmation.
  const std::string script =
      "tap MainMenuImg/Btn2\ntap MainMenuImg/MMInfo/Btn0\ntap MainMenuImg/Slot2\n"
      "tap CitySelection/Accept\nidle\ntap MainMenuPreseason/Btn5\n"
      "expect FASortOptionsMC/Trade/GiveFunds Give 0.0mil\n"
      "tap FASortOptionsMC/Trade/plus2\nexpect FASortOptionsMC/Trade/GiveFunds Give 0.5mil\n"
      "tap ArrayDisp3[0]\ntap ArrayDisp3[1]/Bio\nshot " +
      file("card.png") +
      "\n"
      "drag 5 5 5 5 0\ntap FASortOptionsMC/Trade/Submit\ntap AlertPageTrade/Done\n"
      "expect AlertPage/Title Offer Rejected\nshot " +
      file("page.png") + "\n";
  ASSERT_EQ(run(script), 0) << errors();
  EXPECT_TRUE(fs::exists(file("card.png")));
  EXPECT_TRUE(fs::exists(file("page.png")));
}

TEST_F(ScriptedRun, PlaySeasonPlaysAShortSeasonIntoTheOffSeason) {
  const std::string launch =
      "tap MainMenuImg/Btn3\ntap MainMenuImg/MMInfo/Btn0\ntap MainMenuImg/GameSelection/Short\n"
      "tap MainMenuImg/Slot1\ntap ArrayDisp1[3]\ntap CitySelection/Accept\nidle\n";
  EXPECT_EQ(run(launch + "play-season champions\nexpect VornChampionsDisply/DisplayText 2014 "
                         "Champions\nplay-season\nplay-season off-season\n"),
            0)
      << errors();
}

// The walks kept beside the tool run as their headers say, in a folder of their own for the
// pictures, and stay in step with the game.
TEST_F(ScriptedRun, EveryCommittedWalkRunsToItsEnd) {
  int walks = 0;
  for (const auto& entry : fs::directory_iterator(QX_SCRIPTS_DIR)) {
    if (entry.path().extension() != ".script") continue;
    ++walks;
    const std::string command = "cd '" + dir_.string() + "' && '" + QX_SCRIPTED_RUN +
                                "' --seed 1 < '" + entry.path().string() + "' 2> '" +
                                file("stderr.txt") + "'";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << entry.path().filename() << ": " << errors();
  }
  EXPECT_GE(walks, 2);
}

TEST_F(ScriptedRun, PlaySeasonFailsOnAScreenItCannotGetPast) {
  EXPECT_EQ(run("play-season\n"), 1);
  EXPECT_NE(errors().find("line 1: play-season: no known way on from the screen"),
            std::string::npos)
      << errors();
  EXPECT_NE(errors().find("MainMenuImg"), std::string::npos) << errors();
  EXPECT_EQ(run("play-season soon\n"), 2);
}

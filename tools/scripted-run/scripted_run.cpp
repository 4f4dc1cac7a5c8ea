// Runs a scripted flow through the headless game, one step a line, from standard input:
//   scripted-run [--store FILE] [--seed N] < SCRIPT
// Steps: tap PATH | press PATH | release PATH | drag X1 Y1 X2 Y2 MS | type TEXT | wait MS |
//        idle | shot FILE.png | dump FILE | expect PATH TEXT |
//        play-season [awards | champions | progression | off-season]
// play-season plays on through the real screens until the named stage shows (by default the
// progression screen), checking the league's invariants on the way.
// Exits 0 when the script ran to its end, 1 on a failed expect, a missing element or a season
// that broke an invariant or could not get past a screen, 2 on a malformed script or bad
// arguments.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "app/season_driver.h"
#include "sdl/renderer.h"

namespace {

struct Step {
  int line = 0;
  std::string verb;
  std::string arg;           // the rest of the line
  std::vector<double> nums;  // drag, wait
};

bool parseNumbers(const std::string& text, std::size_t count, std::vector<double>& out) {
  std::istringstream in(text);
  double d;
  while (in >> d) out.push_back(d);
  if (!in.eof()) return false;
  return out.size() == count;
}

int usage() {
  std::cerr << "usage: scripted-run [--store FILE] [--seed N] < SCRIPT\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string storePath;
  std::uint64_t seed = 1;
  for (int a = 1; a < argc; ++a) {
    std::string opt = argv[a];
    if ((opt == "--store" || opt == "--seed") && a + 1 < argc) {
      std::string val = argv[++a];
      if (opt == "--store") {
        storePath = val;
      } else {
        char* end = nullptr;
        seed = std::strtoull(val.c_str(), &end, 10);
        if (val.empty() || *end) return usage();
      }
    } else {
      return usage();
    }
  }

  // The whole script is read and checked before anything runs.
  std::vector<Step> steps;
  std::string text;
  for (int lineNo = 1; std::getline(std::cin, text); ++lineNo) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos || text[b] == '#') continue;
    Step s;
    s.line = lineNo;
    std::size_t sp = text.find(' ', b);
    s.verb = text.substr(b, sp == std::string::npos ? std::string::npos : sp - b);
    s.arg = sp == std::string::npos ? "" : text.substr(sp + 1);
    bool ok = true;
    if (s.verb == "tap" || s.verb == "press" || s.verb == "release" || s.verb == "shot" ||
        s.verb == "dump")
      ok = !s.arg.empty() && s.arg.find(' ') == std::string::npos;
    else if (s.verb == "drag")
      ok = parseNumbers(s.arg, 5, s.nums);
    else if (s.verb == "wait")
      ok = parseNumbers(s.arg, 1, s.nums) && s.nums[0] >= 0;
    else if (s.verb == "idle")
      ok = s.arg.empty();
    else if (s.verb == "type")
      ok = true;
    else if (s.verb == "expect")
      ok = !s.arg.empty() && s.arg[0] != ' ';
    else if (s.verb == "play-season")
      ok = s.arg.empty() || qx::SeasonMarkNamed(s.arg).has_value();
    else
      ok = false;
    if (!ok) {
      std::cerr << "line " << lineNo << ": malformed step: " << text << '\n';
      return 2;
    }
    steps.push_back(std::move(s));
  }

  std::unique_ptr<qx::store::KeyValueStore> store;
  if (!storePath.empty()) {
    qx::store::Status st;
    store = qx::store::openSqliteStore(storePath, &st);
    if (!store) {
      std::cerr << "cannot open store " << storePath << ": " << st.message << '\n';
      return 2;
    }
  }
  qx::display::setMissingChildPolicy(qx::display::MissingChildPolicy::Throw);
  qx::HeadlessGame game(seed, std::move(store));
  try {
    game.start();
    for (const Step& s : steps) {
      if (s.verb == "tap") {
        game.tap(s.arg);
      } else if (s.verb == "press") {
        game.press(s.arg);
      } else if (s.verb == "release") {
        game.release(s.arg);
      } else if (s.verb == "drag") {
        game.drag(s.nums[0], s.nums[1], s.nums[2], s.nums[3], s.nums[4]);
      } else if (s.verb == "type") {
        game.type(s.arg);
      } else if (s.verb == "wait") {
        game.advance(s.nums[0]);
      } else if (s.verb == "idle") {
        game.runUntilIdle();
      } else if (s.verb == "shot") {
        std::string err;
        if (!qx::sdl::renderStageToPng(game.app().stage, s.arg, &err)) {
          std::cerr << "line " << s.line << ": screenshot failed: " << err << '\n';
          return 1;
        }
      } else if (s.verb == "dump") {
        std::ofstream out(s.arg);
        out << game.dump();
        if (!out) {
          std::cerr << "line " << s.line << ": cannot write " << s.arg << '\n';
          return 1;
        }
      } else if (s.verb == "play-season") {
        qx::SeasonDriver driver(game);
        const qx::SeasonRun run =
            driver.playUntil(*qx::SeasonMarkNamed(s.arg.empty() ? "progression" : s.arg));
        if (!run.reached) {
          std::cerr << "line " << s.line << ": play-season: " << run.stoppedBy << '\n';
          return 1;
        }
      } else if (s.verb == "expect") {
        std::size_t sp = s.arg.find(' ');
        std::string path = s.arg.substr(0, sp);
        std::string want = sp == std::string::npos ? "" : s.arg.substr(sp + 1);
        std::string got = game.textOf(path);
        if (got != want) {
          std::cerr << "line " << s.line << ": expected \"" << want << "\" at " << path
                    << ", found \"" << got << "\"\n";
          return 1;
        }
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "scripted-run: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

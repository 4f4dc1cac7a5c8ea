/*
 * Runs the application without a window: builds it on the given store, a manual clock and a seeded
 * random source, then turns element paths into stage coordinates and finger events. Path lookups
 * go through find(), which picks a base element from the first path part and lets that element
 * resolve the rest. Time moves only when advance(), drag() or runUntilIdle() drives the timer
 * queue, so a tap alone runs no timers from here. start() has to come before input that expects
 * the game's first screen.
 */
#include "app/headless_game.h"

#include <sstream>

namespace qx {
namespace {

// The parts are views into the caller's string, so that string must outlive them. Empty parts are
// kept: "a/" gives "a" and "", and an empty path gives one empty part, which find() rejects.
std::vector<std::string_view> splitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

void dumpElement(std::ostringstream& out, const display::Element& e, const std::string& path,
                 int depth) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << path << ' ' << e.stageX() << ' '
      << e.stageY() << ' ' << e.drawnWidth() << ' ' << e.height << ' '
      << (e.visible ? "visible" : "hidden") << " \"" << e.text() << "\"\n";
  for (const auto& c : e.children()) dumpElement(out, *c, path + "/" + c->name, depth + 1);
}

}  // namespace

HeadlessGame::HeadlessGame(std::uint64_t seed, std::unique_ptr<store::KeyValueStore> store) {
  Services s;
  // A null store stands for a fresh memory store, so nothing carries over from one such game to
  // the next.
  s.store = store ? std::move(store) : std::make_unique<store::MemoryStore>();
  s.manualClock = true;
  s.seed = seed;
  s.captureTrace = true;
  app_ = std::make_unique<FranchiseApp>(std::move(s));
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::start() {
  app_->StartUp();
}

display::Element* HeadlessGame::find(std::string_view path) {
  auto parts = splitPath(path);
  if (parts.empty() || parts[0].empty()) return nullptr;
  std::string_view head = parts[0];
  FranchiseApp& a = *app_;
  display::Element* base = nullptr;
  // A row of one of the row arrays: ArrayDisp1[3].
  if (auto br = head.find('['); br != std::string_view::npos && head.back() == ']') {
    // For "ArrayDisp1[3]" the bracket is at 10 and the length is 13, so the index is the 13 - 10 -
    // 2 = 1 character after the bracket.
    std::string_view name = head.substr(0, br);
    std::string index(head.substr(br + 1, head.size() - br - 2));
    std::vector<display::ElementPtr>* rows = nullptr;
    if (name == "ArrayDisp1") rows = &a.ArrayDisp1;
    if (name == "ArrayDisp2") rows = &a.ArrayDisp2;
    if (name == "ArrayDisp3") rows = &a.ArrayDisp3;
    // Only digits may reach stoul, which would otherwise throw on text or accept a sign.
    if (!rows || index.empty() || index.find_first_not_of("0123456789") != std::string::npos)
      return nullptr;
    std::size_t k = std::stoul(index);
    if (k >= rows->size()) return nullptr;
    base = (*rows)[k].get();
  } else {
    const std::pair<const char*, display::ElementPtr*> layers[] = {
        {"BGImage", &a.BGImage},
        {"MGImage", &a.MGImage},
        {"FGImage", &a.FGImage},
        {"SplashPage", &a.SplashPage},
        {"SplashPage2", &a.SplashPage2},
        {"SplashPage3", &a.SplashPage3},
        {"SplashPage4", &a.SplashPage4},
        {"SplashAlert", &a.SplashAlert},
        {"varDragListen", &a.varDragListen},
        {"varDragListen2", &a.varDragListen2},
        {"varDragListen3", &a.varDragListen3}};
    for (const auto& [name, ref] : layers)
      if (head == name) base = ref->get();
    // A layer reference that is null falls through to the search by symbol or name, which runs
    // backwards because later children lie on top.
    if (!base) {
      const auto& shown = a.stage.root().children();
      for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if ((*it)->symbol == head || (*it)->name == head) {
          base = it->get();
          break;
        }
    }
  }
  if (!base) return nullptr;
  std::string rest;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (i > 1) rest += '/';
    rest += parts[i];
  }
  if (rest.empty()) return base;
  return base->find(rest).get();
}

display::Element& HeadlessGame::element(std::string_view path) {
  display::Element* e = find(path);
  if (!e) throw MissingElement("no element at \"" + std::string(path) + "\"");
  return *e;
}

void HeadlessGame::tap(std::string_view path) {
  display::Element& e = element(path);
  tapAt(e.stageX() + e.drawnWidth() / 2, e.stageY() + e.height / 2);
}

void HeadlessGame::tapAt(double x, double y) {
  app_->stage.fingerDown(x, y);
  app_->stage.fingerUp(x, y);
}

void HeadlessGame::press(std::string_view path) {
  display::Element& e = element(path);
  app_->stage.fingerDown(e.stageX() + e.drawnWidth() / 2, e.stageY() + e.height / 2);
}

// The path is resolved anew, so an element that moved since press() gets the lift at its new
// centre.
void HeadlessGame::release(std::string_view path) {
  display::Element& e = element(path);
  app_->stage.fingerUp(e.stageX() + e.drawnWidth() / 2, e.stageY() + e.height / 2);
}

// With ms = 25 the moves come at 10, 20 and 25 ms, at fractions 0.4, 0.8 and 1 of the way. With ms
// = 0 the loop is skipped and the finger goes down and up without a move.
void HeadlessGame::drag(double x1, double y1, double x2, double y2, double ms) {
  app_->stage.fingerDown(x1, y1);
  const double step = 10;
  double t = 0;
  while (t < ms) {
    double dt = std::min(step, ms - t);
    // The clock runs before the move, so timers due in this step still see the finger at its
    // previous point.
    advance(dt);
    t += dt;
    double f = ms > 0 ? t / ms : 1;
    app_->stage.fingerMove(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
  }
  app_->stage.fingerUp(x2, y2);
}

void HeadlessGame::type(std::string_view text) {
  app_->stage.typeText(text);
}
void HeadlessGame::backspace() {
  app_->stage.backspace();
}
void HeadlessGame::advance(double ms) {
  app_->timerQueue.advance(ms);
}
bool HeadlessGame::runUntilIdle() {
  return app_->timerQueue.runUntilIdle();
}

std::string HeadlessGame::dump() {
  std::ostringstream out;
  for (const auto& e : app_->stage.root().children())
    dumpElement(out, *e, e->symbol.empty() ? e->name : e->symbol, 0);
  return out.str();
}

}  // namespace qx

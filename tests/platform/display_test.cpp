/*
 * Drives a Stage the way a player does and checks what comes back. Each test builds elements, adds
 * them to a stage of its own and then feeds in finger positions or typed text. Results are read
 * through hitTest, through a log of the handlers that ran, or through an input's text and the
 * stage's focus. Hit testing underlies the rest, since the element found under the finger decides
 * which handlers run and which input gets the typing. One test needs no stage and looks up
 * children by path in a bare element tree.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/stage.h"

using namespace qx::display;

namespace {

// A panel that takes touches (it has a fill), at a box on the stage.
ElementPtr card(const std::string& name, double x, double y, double w, double h) {
  auto e = Element::make(name, Kind::Panel, x, y, w, h);
  // The fill is what makes a panel touchable: the hit test table below sets it to 0 and the touch
  // falls through.
  e->look.fill = 0x223344FF;
  return e;
}

// Records which element's handlers ran, in order ("A press", "B release" ...).
struct Log {
  std::vector<std::string> lines;
  // The handlers keep a pointer to this Log, so it must stay in place for as long as the stage may
  // call them. Watching an element replaces the handlers it had.
  void watch(const ElementPtr& e) {
    std::string n = e->name;
    e->onPress = [this, n](const PointerEvent&) { lines.push_back(n + " press"); };
    e->onRelease = [this, n](const PointerEvent&) { lines.push_back(n + " release"); };
    e->onTouchBegin = [this, n](const PointerEvent&) { lines.push_back(n + " begin"); };
    e->onTouchEnd = [this, n](const PointerEvent&) { lines.push_back(n + " end"); };
  }
};

// "-" stands for no hit, so a test can compare names without handling a null element.
std::string nameAt(const Stage& stage, double x, double y) {
  Element* hit = stage.hitTest(x, y);
  return hit ? hit->name : "-";
}

}  // namespace

TEST(HitTest, TopmostShownElementTakesTheTouch) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the setups capture nothing; they change the two
    // elements they are given.
    void (*setUp)(Element& under, Element& over);
    const char* expected;  // the element hit at a point both cover
  };
  const Case cases[] = {
      {"a later element covers an earlier one", [](Element&, Element&) {}, "over"},
      {"alpha 0 still takes touches", [](Element&, Element& over) { over.alpha = 0; }, "over"},
      {"a hidden element lets the touch through",
       [](Element&, Element& over) { over.visible = false; }, "under"},
      {"a bare container lets the touch through",
       [](Element&, Element& over) { over.look.fill = 0; }, "under"},
      {"a plain text lets the touch through",
       [](Element&, Element& over) {
         over.look.fill = 0;
         over.kind = Kind::Text;
       },
       "under"},
      {"a button takes touches without a fill",
       [](Element&, Element& over) {
         // With the fill gone, only the kind can still make this element take the touch.
         over.look.fill = 0;
         over.kind = Kind::Button;
       },
       "over"},
      {"nothing shown: nothing hit",
       [](Element& under, Element& over) {
         under.visible = false;
         over.visible = false;
       },
       "-"},
  };
  for (const Case& c : cases) {
    Stage stage;
    auto under = card("under", 100, 100, 200, 100);
    // The boxes overlap at x 150 to 300 and y 120 to 200, so the point (200, 150) lies in both and
    // only the order or the setup can decide.
    auto over = card("over", 150, 120, 200, 100);
    stage.add(under);
    stage.add(over);
    // Runs after both elements were added, so the stage has to look at fill, kind and visibility
    // when the touch comes, not when an element joins.
    c.setUp(*under, *over);
    EXPECT_EQ(nameAt(stage, 200, 150), c.expected) << c.what;
  }
}

TEST(HitTest, ReAddingBringsToFrontAndChildrenLieAboveTheirParent) {
  Stage stage;
  auto a = card("a", 0, 0, 100, 100);
  auto b = card("b", 0, 0, 100, 100);
  auto child = card("child", 10, 10, 20, 20);
  a->addChild(child);
  stage.add(a);
  stage.add(b);
  // (50, 50) is outside the child's box of 10 to 30, so this compares just the two parents, and b
  // was added last.
  EXPECT_EQ(nameAt(stage, 50, 50), "b");
  stage.add(a);
  EXPECT_EQ(nameAt(stage, 50, 50), "a");
  EXPECT_EQ(nameAt(stage, 15, 15), "child");
  // The box's edge: left and top inside, right and bottom outside.
  EXPECT_EQ(nameAt(stage, 0, 0), "a");
  // y = 50 is well inside, so x = 100 alone decides. b has the same box and must miss as well.
  EXPECT_EQ(nameAt(stage, 100, 50), "-");
}

TEST(HitTest, ClippedChildrenAndScaledBars) {
  Stage stage;
  auto frame = card("frame", 100, 100, 100, 100);
  frame->look.clip = true;
  // Child positions count from the parent: the box runs from x = 100 - 50 = 50 to 350 on the
  // stage, and the clip leaves 100 to 200 of it.
  frame->addChild(card("wide", -50, 0, 300, 50));
  auto bar = card("bar", 300, 300, 100, 20);
  bar->scaleX = -0.5;  // drawn 50 wide to the left of its origin
  stage.add(frame);
  stage.add(bar);
  EXPECT_EQ(nameAt(stage, 120, 120), "wide");
  EXPECT_EQ(nameAt(stage, 60, 120), "-") << "a clipped child is not there outside the clip";
  // The scaled bar covers x 250 to 300, so 260 hits, while 320 below would hit only if the scale
  // were ignored.
  EXPECT_EQ(nameAt(stage, 260, 310), "bar");
  EXPECT_EQ(nameAt(stage, 320, 310), "-");
}

TEST(FingerEvents, APressReachesTheNearestAncestorWithAHandler) {
  Stage stage;
  Log log;
  auto row = card("row", 0, 0, 300, 40);
  // Has no handlers of its own, so a press at (20, 20) hits the label and has to climb to the row.
  auto label = card("label", 10, 5, 100, 30);
  row->addChild(label);
  stage.add(row);
  log.watch(row);
  const Element* target = nullptr;
  // Set after watch, so it replaces the logged press handler; begin, end and release still come
  // from the log.
  row->onPress = [&](const PointerEvent& e) {
    target = e.target;
    log.lines.push_back(std::string(e.current->name) + " press");
  };
  stage.fingerDown(20, 20);
  stage.fingerUp(20, 20);
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"row begin", "row press", "row end", "row release"}));
  // `target` stays the element that was hit, while `current` is the one whose handler runs, here
  // the row.
  EXPECT_EQ(target, label.get());
}

TEST(FingerEvents, AReleaseFiresOnlyWhereThePressBegan) {
  Stage stage;
  Log log;
  auto a = card("A", 0, 0, 100, 100);
  auto b = card("B", 200, 0, 100, 100);
  stage.add(a);
  stage.add(b);
  log.watch(a);
  log.watch(b);
  stage.fingerDown(50, 50);
  stage.fingerMove(250, 50);
  stage.fingerUp(250, 50);
  // The end goes to the element under the lifted finger, but a release needs the press to have
  // begun there too, so neither A nor B gets one. Moving onto B begins nothing.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"A begin", "A press", "B end"}));
}

TEST(FingerEvents, APressThatRemovesItsElementFiresNoReleaseBehindIt) {
  Stage stage;
  Log log;
  auto behind = card("behind", 0, 0, 400, 400);
  auto alert = card("alert", 100, 100, 200, 100);
  stage.add(behind);
  stage.add(alert);
  log.watch(behind);
  // Captures `alert` by reference: the local pointer keeps the element alive while its own handler
  // takes it off the stage.
  alert->onPress = [&](const PointerEvent&) {
    log.lines.push_back("alert press");
    stage.remove(alert.get());
  };
  stage.fingerDown(150, 150);
  stage.fingerUp(150, 150);
  // With the alert gone, "behind" is the topmost element at (150, 150) and gets the end, but no
  // release, as the press was never its own.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"alert press", "behind end"}));
  // The next press on what lay behind is an ordinary click again.
  log.lines.clear();
  stage.fingerDown(150, 150);
  stage.fingerUp(150, 150);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"behind begin", "behind press", "behind end",
                                                 "behind release"}));
}

TEST(FingerEvents, MovesAndEndsReachTheStageWideListeners) {
  Stage stage;
  std::vector<std::string> seen;
  stage.onTouchMove = [&](double x, double y) {
    // The cast keeps the text short: to_string of the double 30 would give "30.000000".
    seen.push_back("move " + std::to_string(static_cast<int>(x)) + "," +
                   std::to_string(static_cast<int>(y)));
  };
  stage.onTouchEndAnywhere = [&](double, double) { seen.push_back("end"); };
  stage.fingerDown(10, 10);
  stage.fingerMove(30, 40);
  stage.fingerUp(30, 40);
  EXPECT_EQ(seen, (std::vector<std::string>{"move 30,40", "end"}));
}

TEST(TextInput, APressedInputTakesTypingUpToItsLimit) {
  Stage stage;
  auto field = Element::make("Nick", Kind::Input, 100, 100, 200, 40);
  // The limit counts characters, not bytes: "Rémix" is five characters but six bytes in UTF-8.
  field->maxLength = 5;
  auto elsewhere = card("elsewhere", 400, 100, 100, 100);
  stage.add(field);
  stage.add(elsewhere);

  stage.typeText("lost");
  EXPECT_EQ(field->text(), "") << "nothing has the focus yet";
  stage.fingerDown(150, 120);
  stage.fingerUp(150, 120);
  ASSERT_EQ(stage.focused(), field.get());
  stage.typeText("Ré\n\x01");
  stage.typeText("\xff");  // a malformed byte
  // Two characters are in already, so "mix" fits and only "!" is cut; text that runs over is not
  // refused as a whole.
  stage.typeText("mix!");
  EXPECT_EQ(field->text(), "Rémix") << "control characters and malformed bytes are left out";
  stage.backspace();
  stage.backspace();
  stage.backspace();
  EXPECT_EQ(field->text(), "Ré");
  stage.backspace();
  EXPECT_EQ(field->text(), "R") << "backspace removes a whole character";

  // The focus goes as soon as the finger is down on something that is no input; no lift is needed.
  stage.fingerDown(450, 150);
  EXPECT_EQ(stage.focused(), nullptr);
  stage.typeText("x");
  EXPECT_EQ(field->text(), "R");
}

TEST(TextInput, TheFocusGoesWithAnInputThatLeavesOrHides) {
  Stage stage;
  auto field = Element::make("Nick", Kind::Input, 0, 0, 200, 40);
  stage.add(field);
  stage.fingerDown(10, 10);
  ASSERT_EQ(stage.focused(), field.get());
  field->visible = false;
  EXPECT_EQ(stage.focused(), nullptr);
  // Shown again so that the next check rests on the removal and not on the hiding.
  field->visible = true;
  stage.remove(field.get());
  EXPECT_EQ(stage.focused(), nullptr);
  stage.typeText("x");
  EXPECT_EQ(field->text(), "");
}

TEST(DisplayTree, AMissingChildNamesTheSymbolAndThePath) {
  // Has to be set before the failed lookup, which is expected to throw a logic_error.
  setMissingChildPolicy(MissingChildPolicy::Throw);
  auto card = std::make_shared<Element>("PlayerBio", "", Kind::Panel);
  card->addChild(Element::make("Stats", Kind::Panel, 0, 0, 10, 10));
  card->child("Stats").addChild(Element::make("PPG", Kind::Text, 0, 0, 10, 10));
  // Each part of the path goes one level down: "Stats" first, then "PPG" inside it.
  EXPECT_EQ(card->child("Stats/PPG").name, "PPG");
  try {
    card->child("Stats/RPG");
    FAIL() << "a missing child must fail";
  } catch (const std::logic_error& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("PlayerBio"), std::string::npos) << what;
    EXPECT_NE(what.find("Stats/RPG"), std::string::npos) << what;
  }
}

TEST(TextInput, AKeptInputHoldsTheTypingWhateverIsPressed) {
  Stage stage;
  auto field = Element::make("Nick", Kind::Input, 0, 0, 200, 40);
  auto other = Element::make("Other", Kind::Input, 0, 100, 200, 40);
  auto elsewhere = card("elsewhere", 400, 100, 100, 100);
  stage.add(field);
  stage.add(other);
  stage.add(elsewhere);
  // Gives the field the focus without a press; the typing below arrives at once.
  stage.keepFocusOn(field.get());
  stage.typeText("Ab");
  stage.fingerDown(450, 150);
  stage.fingerUp(450, 150);
  EXPECT_EQ(stage.focused(), field.get()) << "a press beside it leaves the typing where it was";
  stage.typeText("c");
  EXPECT_EQ(field->text(), "Abc");

  // y = 110 lies in the second input's 100 to 140 and below the first one's 0 to 40.
  stage.fingerDown(10, 110);
  stage.fingerUp(10, 110);
  stage.typeText("x");
  EXPECT_EQ(other->text(), "x") << "another input pressed takes the typing";
  stage.remove(other.get());
  stage.typeText("d");
  EXPECT_EQ(field->text(), "Abcd") << "and gives it back when it leaves";

  // Once the kept input itself leaves, there is nothing to fall back to.
  stage.remove(field.get());
  EXPECT_EQ(stage.focused(), nullptr);
}

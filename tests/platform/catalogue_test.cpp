/*
 * Feeds small JSON texts to a catalogue of display symbols and checks what it builds and what it
 * refuses. Loading parses one file and rejects faults visible in that file or a clash with an
 * earlier one; validation then resolves references across all loaded files, and creation builds an
 * element tree from a symbol. Errors come back through a string, except that creating an unknown
 * symbol throws. The last case runs on the shared catalogue instead of these texts.
 */
#include "platform/display/catalogue.h"

#include <gtest/gtest.h>

#include <string>

using namespace qx::display;

namespace {

// A theme file and a file of symbols that uses it.
constexpr const char* kTheme = R"({
  "@colours": { "navy": "#0E1B33", "glass": "#FFFFFF14" },
  "@styles": { "title": { "size": 26, "bold": true, "color": "@navy" } }
})";

// Page nests Card twice, so one definition must yield two separate subtrees. Card leans on the
// theme for its fill and for the header's style, whose size of 26 the header overrides with 20.
constexpr const char* kScreens = R"({
  "Card": { "w": 200, "h": 100, "fill": "@glass", "radius": 8, "children": [
    { "name": "Header", "kind": "text", "x": 10, "y": 4, "w": 180, "h": 30, "style": "title",
      "text": "Header", "size": 20 },
    { "name": "Done", "kind": "button", "x": 60, "y": 60, "w": 80, "h": 30, "border": "#FFFFFF",
      "children": [ { "name": "Label", "kind": "text", "w": 80, "h": 30 } ] }
  ]},
  "Page": { "w": 960, "h": 640, "children": [
    { "name": "Left", "kind": "symbol", "symbol": "Card", "x": 20, "y": 40 },
    { "name": "Right", "kind": "symbol", "symbol": "Card", "x": 300, "y": 40, "visible": false },
    { "name": "Name", "kind": "input", "x": 20, "y": 300, "w": 300, "h": 40, "maxLength": 12 }
  ]}
})";

// A data file that must be refused, and a word the refusal must name.
struct BadFile {
  const char* why;
  const char* json;
  // Text that must occur somewhere in the error, not the whole message, so the rest of the wording
  // can change freely.
  const char* mentions;
};

// Loads in the order given and stops at the first refused file, leaving its message in error.
// Validation waits until every file is in, since a reference may point into another file.
bool LoadAll(Catalogue& c, std::initializer_list<std::pair<const char*, const char*>> files,
             std::string& error) {
  for (const auto& [name, json] : files)
    if (!c.load(name, json, error)) return false;
  return c.validate(error);
}

}  // namespace

TEST(Catalogue, BuildsSymbolsWithTheirThemeNestedSymbolsAndDefaults) {
  Catalogue c;
  std::string error;
  ASSERT_TRUE(LoadAll(c, {{"theme.json", kTheme}, {"screens.json", kScreens}}, error)) << error;
  EXPECT_EQ(c.fileOf("Card"), "screens.json");

  ElementPtr page = c.create("Page");
  EXPECT_EQ(page->symbol, "Page");
  // The path steps through the nested Card by the names of the children, not by the symbol's name.
  Element& header = page->child("Left/Header");
  EXPECT_EQ(header.text(), "Header");
  EXPECT_EQ(header.textColour(), 0x0E1B33u);  // from the style
  EXPECT_EQ(header.look.fontSize, 20);        // its own size wins over the style's
  EXPECT_TRUE(header.look.bold);
  EXPECT_EQ(page->child("Left").x, 20);
  EXPECT_EQ(page->child("Left").width, 200);  // a nested symbol takes the symbol's size
  EXPECT_FALSE(page->child("Right").visible);
  // A fill keeps its alpha as the lowest byte: #FFFFFF14 becomes 0xFFFFFF14, while the text colour
  // above has six digits only.
  EXPECT_EQ(page->child("Left").look.fill, 0xFFFFFF14u);

  // Right is hidden, yet its children are built and can be reached.
  Element& done = page->child("Right/Done");
  EXPECT_EQ(done.look.align, Align::Center);  // buttons centre their text
  EXPECT_EQ(done.look.padding, 6);
  EXPECT_EQ(done.look.borderWidth, 1);  // a border without a width is one pixel
  EXPECT_EQ(page->child("Name").maxLength, 12u);
  EXPECT_EQ(page->child("Name").look.padding, 8);

  // Each creation is a tree of its own.
  page->child("Left/Header").setText("Changed");
  EXPECT_EQ(c.create("Page")->child("Left/Header").text(), "Header");
}

TEST(Catalogue, MalformedEntriesAreRefusedNamingTheFileAndTheSymbol) {
  // Each of these faults shows within the file itself, so load must refuse it without waiting for
  // validation.
  const BadFile cases[] = {
      {"not JSON", "{ \"A\": ", "bad.json"},
      {"an unknown key", R"({"A": {"w": 1, "h": 1, "colour": "#FFFFFF"}})", "symbol A"},
      {"no size", R"({"A": {"w": 1}})", "\"h\" are required"},
      {"a child without a kind", R"({"A": {"w": 1, "h": 1, "children": [{"name": "B"}]}})",
       "child B"},
      {"a number of the wrong kind", R"({"A": {"w": "wide", "h": 1}})", "must be a number"},
      {"an alpha out of range", R"({"A": {"w": 1, "h": 1, "alpha": 2}})", "out of range"},
      {"a malformed colour", R"({"A": {"w": 1, "h": 1, "fill": "blue"}})", "#RRGGBB"},
      {"named siblings alike",
       R"({"A": {"w": 1, "h": 1, "children": [{"name": "B", "kind": "text", "w": 1, "h": 1},
                                            {"name": "B", "kind": "text", "w": 1, "h": 1}]}})",
       "same name"},
      {"a key twice", R"({"A": {"w": 1, "w": 2, "h": 1}})", "appears twice"},
      {"children of a text",
       R"({"A": {"w": 1, "h": 1, "children": [{"name": "B", "kind": "text", "w": 1, "h": 1,
                                            "children": []}]}})",
       "has no children"},
      {"a symbol of kind symbol", R"({"A": {"kind": "symbol", "symbol": "B"}})", "symbol A"},
  };
  for (const auto& c : cases) {
    Catalogue cat;
    // Fresh for each case, so a message left by the previous one cannot satisfy the searches
    // below.
    std::string error;
    EXPECT_FALSE(cat.load("bad.json", c.json, error)) << c.why;
    EXPECT_NE(error.find("bad.json"), std::string::npos) << c.why << ": " << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.why << ": " << error;
    // Nothing of a refused file is kept.
    EXPECT_TRUE(cat.validate(error)) << c.why;
    EXPECT_TRUE(cat.symbols().empty()) << c.why;
  }
}

// These files are well formed, so load accepts them; only validation, which sees all the files
// together, can tell that a name leads nowhere or that A and C contain each other. The
// half-transparent #FFFFFF80 is likewise a readable colour that fails only because it is used for
// text.
TEST(Catalogue, UnresolvedReferencesFailValidationAndTheSoundSymbolsStay) {
  const BadFile cases[] = {
      {"an unknown colour", R"({"A": {"w": 1, "h": 1, "fill": "@nothing"}})", "@nothing"},
      {"an unknown style", R"({"A": {"w": 1, "h": 1, "style": "huge"}})", "huge"},
      {"an unknown picture", R"({"A": {"w": 1, "h": 1, "picture": "none.png"}})", "none.png"},
      {"an unknown nested symbol",
       R"({"A": {"w": 1, "h": 1, "children": [{"name": "B", "kind": "symbol", "symbol": "Z"}]}})",
       "\"Z\""},
      {"a cycle of nested symbols",
       R"({"A": {"w": 1, "h": 1, "children": [{"name": "B", "kind": "symbol", "symbol": "C"}]},
          "C": {"w": 1, "h": 1, "children": [{"name": "D", "kind": "symbol", "symbol": "A"}]}})",
       "cycle"},
      {"a text colour with transparency", R"({"A": {"w": 1, "h": 1, "color": "#FFFFFF80"}})",
       "transparency"},
  };
  for (const auto& c : cases) {
    Catalogue cat;
    std::string error;
    ASSERT_TRUE(cat.load("theme.json", kTheme, error)) << error;
    ASSERT_TRUE(cat.load("screens.json", kScreens, error)) << error;
    ASSERT_TRUE(cat.load("bad.json", c.json, error)) << c.why << ": " << error;
    EXPECT_FALSE(cat.validate(error)) << c.why;
    EXPECT_NE(error.find("bad.json"), std::string::npos) << c.why << ": " << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.why << ": " << error;
    // Validation removes the faulty symbol but keeps Card from the good file, so one bad entry
    // does not empty the catalogue.
    EXPECT_FALSE(cat.has("A")) << c.why;
    EXPECT_TRUE(cat.has("Card")) << c.why;
  }
}

TEST(Catalogue, ASymbolDefinedInTwoFilesIsRefused) {
  Catalogue c;
  std::string error;
  ASSERT_TRUE(c.load("one.json", R"({"A": {"w": 1, "h": 1}})", error)) << error;
  // B comes before the clashing A, so it has already been read when the clash is met. It must
  // still be absent afterwards: a file is taken whole or not at all.
  EXPECT_FALSE(c.load("two.json", R"({"B": {"w": 1, "h": 1}, "A": {"w": 2, "h": 2}})", error));
  EXPECT_NE(error.find("one.json"), std::string::npos) << error;
  ASSERT_TRUE(c.validate(error));
  EXPECT_FALSE(c.has("B"));
}

TEST(Catalogue, AnUnknownSymbolFailsLoudly) {
  Catalogue c;
  // Caught by hand so that the message can be searched for the symbol's name. FAIL is reached only
  // if create returns, and an exception of another type escapes the handler and fails the test.
  try {
    c.create("Nowhere");
    FAIL() << "an unknown symbol was created";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos) << e.what();
  }
}

TEST(Catalogue, TheProgramsOwnCatalogueLoads) {
  // Throws naming every problem when one of the data files is broken.
  const Catalogue& c = Catalogue::shared();
  for (const char* symbol : {"Background1", "MainMenuImg", "AlertPage", "DragListen"})
    EXPECT_TRUE(c.has(symbol)) << symbol;
}

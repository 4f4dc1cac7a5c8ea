/*
 * Builds element trees from the definitions read out of the data files and hands out copies of
 * them. load() adds one parsed file at a time to the shared sources and resolves nothing, so files
 * may refer to each other in whatever order they arrive. validate() must follow the last load():
 * it runs a Builder over all sources and refills the prototype map, which has() and create() read.
 * create() clones a prototype, so callers can change their tree without touching later ones.
 * shared() runs this whole sequence once over the built-in assets.
 */
#include "platform/display/catalogue.h"

#include <algorithm>
#include <iostream>
#include <set>
#include <stdexcept>

#include "platform/assets.h"
#include "platform/display/catalogue_defs.h"

namespace qx::display {
namespace {

// Ends the build of one symbol. symbol() catches it and records the message, so the remaining
// symbols still get built and one run reports many problems.
struct BuildError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Turns the definitions into prototype trees, nested symbols first.
class Builder {
 public:
  // Both references must outlive the builder; finished prototypes go straight into the caller's
  // map.
  Builder(const CatalogueSources& src, std::map<std::string, ElementPtr, std::less<>>& built)
      : src_(src), built_(built) {}

  // The prototype of a symbol, or nullptr when it (or a symbol it nests) has errors.
  ElementPtr symbol(const std::string& name) {
    // A symbol may have been built earlier because another one nests it.
    if (auto it = built_.find(name); it != built_.end()) return it->second;
    // A failed symbol is not tried again, so its own error is listed once however many symbols
    // nest it.
    if (failed_.count(name)) return nullptr;
    // The result of find() is used unchecked: the name must exist in the sources. validate() takes
    // names from there and nested() checks first.
    const auto& entry = src_.symbols.find(name)->second;
    // The chain holds the symbols under construction, outermost first, for the cycle check in
    // nested(). It is popped after the catch, so a failure unwinds it too.
    chain_.push_back(name);
    ElementPtr e;
    try {
      e = element(entry.value, entry.file, name);
      built_[name] = e;
    } catch (const BuildError& err) {
      errors.push_back(entry.file + ": " + err.what());
      failed_.insert(name);
    }
    chain_.pop_back();
    return e;
  }

  std::vector<std::string> errors;

 private:
  [[noreturn]] static void fail(const def::ElementDef& d, const std::string& what) {
    throw BuildError(d.where + ": " + what);
  }

  // One lookup is enough for "@navy", because the parser accepts only hex values for named
  // colours, never another "@name".
  Colour colour(const def::ElementDef& d, const std::string& spec) {
    std::string hex = spec;
    if (spec[0] == '@') {
      auto it = src_.colours.find(std::string_view(spec).substr(1));
      if (it == src_.colours.end()) fail(d, "unknown colour \"" + spec + "\"");
      hex = it->second.value;
    }
    // Dereferenced without a test since the parser has already refused malformed hex.
    return *def::parseHex(hex);
  }

  // Writes only the fields that are present, so it can run twice on one element: first with the
  // style, then with the element's own fields on top.
  void apply(const def::ElementDef& d, const def::LookFields& f, Element& e, bool& widthGiven) {
    Look& l = e.look;
    if (f.fill) l.fill = colour(d, *f.fill);
    if (f.gradient) l.gradient = colour(d, *f.gradient);
    if (f.border) l.border = colour(d, *f.border);
    if (f.glowColor) l.glowColour = colour(d, *f.glowColor);
    if (f.color) {
      Colour c = colour(d, *f.color);
      // The lowest byte is the alpha and must be FF. "#112233" arrives as 0x112233FF and is stored
      // as 0x112233; "#11223380" is refused.
      if ((c & 0xFF) != 0xFF) fail(d, "a text colour has no transparency (\"" + *f.color + "\")");
      e.setTextColour(c >> 8);
    }
    if (f.borderWidth) {
      l.borderWidth = static_cast<float>(*f.borderWidth);
      // An explicit width of 0 also counts as given, which keeps element() from raising it to 1.
      widthGiven = true;
    }
    if (f.radius) l.radius = static_cast<float>(*f.radius);
    if (f.size) l.fontSize = static_cast<float>(*f.size);
    if (f.padding) l.padding = static_cast<float>(*f.padding);
    if (f.soft) l.soft = static_cast<float>(*f.soft);
    if (f.clip) l.clip = *f.clip;
    if (f.bold) l.bold = *f.bold;
    if (f.wrap) l.wrap = *f.wrap;
    if (f.align) l.align = *f.align;
    if (f.valign) l.valign = *f.valign;
    if (f.picture) {
      if (assets::find("pictures/" + *f.picture).empty())
        fail(d, "no picture \"" + *f.picture + "\" in assets/pictures");
      l.picture = *f.picture;
    }
  }

  ElementPtr nested(const def::ElementDef& d) {
    if (!src_.symbols.count(d.symbol)) fail(d, "unknown symbol \"" + d.symbol + "\"");
    // With A nesting B and B nesting A, the chain is A, B when A turns up again, giving "A -> B ->
    // A". Without this check the recursion would not end.
    if (std::find(chain_.begin(), chain_.end(), d.symbol) != chain_.end()) {
      std::string cycle;
      for (const auto& s : chain_) cycle += s + " -> ";
      fail(d, "nested symbols form a cycle: " + cycle + d.symbol);
    }
    ElementPtr proto = symbol(d.symbol);
    if (!proto) fail(d, "the nested symbol \"" + d.symbol + "\" has errors");
    // The placement changes a clone, never the shared prototype. Name and position come from the
    // placement; size, visibility, alpha and glow stay the symbol's unless given. A new size
    // applies to the top element only, not to its children.
    ElementPtr e = proto->cloneTree();
    e->name = d.name;
    e->x = d.x;
    e->y = d.y;
    if (d.w) e->width = *d.w;
    if (d.h) e->height = *d.h;
    if (d.visible) e->visible = *d.visible;
    if (d.alpha) e->alpha = *d.alpha;
    if (d.glow) e->glow = *d.glow;
    return e;
  }

  // Only the top element of a symbol gets a non-empty sym; that is where Element::describe() stops
  // climbing.
  ElementPtr element(const def::ElementDef& d, const std::string& file, const std::string& sym) {
    Kind kind = d.kind.value_or(Kind::Panel);
    if (kind == Kind::Symbol) return nested(d);
    auto e = std::make_shared<Element>(sym, d.name, kind);
    // Defaults of the kind go in before style and own fields, so either can override them.
    if (kind == Kind::Button) {
      e->look.align = Align::Center;
      e->look.padding = 6;
    }
    if (kind == Kind::Input) e->look.padding = 8;
    bool widthGiven = false;
    if (!d.style.empty()) {
      auto it = src_.styles.find(d.style);
      if (it == src_.styles.end()) fail(d, "unknown style \"" + d.style + "\"");
      apply(d, it->second.value, *e, widthGiven);
    }
    apply(d, d.look, *e, widthGiven);
    if (e->look.border != 0 && !widthGiven) e->look.borderWidth = 1;
    e->x = d.x;
    e->y = d.y;
    e->width = d.w.value_or(0);
    e->height = d.h.value_or(0);
    if (d.text) e->setText(*d.text);
    if (d.visible) e->visible = *d.visible;
    if (d.alpha) e->alpha = *d.alpha;
    if (d.glow) e->glow = *d.glow;
    if (d.maxLength) e->maxLength = *d.maxLength;
    if (d.touchSize) e->touchSize = *d.touchSize;
    // An error in a child passes up through all levels and drops the whole symbol, not just the
    // child.
    for (const auto& c : d.children) e->addChild(element(c, file, ""));
    return e;
  }

  const CatalogueSources& src_;
  std::map<std::string, ElementPtr, std::less<>>& built_;
  std::set<std::string> failed_;
  std::vector<std::string> chain_;
};

}  // namespace

// Constructor and destructor are defined here because the header only declares CatalogueSources,
// and unique_ptr needs the full type to delete it.
Catalogue::Catalogue() : sources_(std::make_unique<CatalogueSources>()) {}
Catalogue::~Catalogue() = default;

const Catalogue& Catalogue::shared() {
  static const Catalogue* shared = [] {
    auto* c = new Catalogue;
    std::string errors;
    for (std::string_view path : assets::list("catalogue/")) {
      // The length test comes first: for a shorter path, size() - 5 would wrap around and substr()
      // would throw.
      if (path.size() < 5 || path.substr(path.size() - 5) != ".json") continue;
      std::string error;
      // Loading goes on after a bad file so that the final message covers all files.
      if (!c->load(path, assets::find(path), error)) errors += error + "\n";
    }
    std::string error;
    if (!c->validate(error)) errors += error + "\n";
    if (!errors.empty()) {
      // The policy is read during the first call, so it has to be set before then.
      if (missingChildPolicy() == MissingChildPolicy::Throw)
        throw std::logic_error("the screen catalogue is broken:\n" + errors);
      std::cerr << "display: the screen catalogue is broken:\n" << errors;
    }
    return c;
  }();
  return *shared;
}

bool Catalogue::load(std::string_view fileName, std::string_view json, std::string& error) {
  // Parsing into a separate set and checking all three maps for clashes before merging keeps a
  // rejected file from leaving anything behind.
  CatalogueSources fresh;
  if (!def::parseFile(fileName, json, fresh, error)) return false;
  auto clash = [&](const auto& mine, const auto& theirs, const char* what) {
    for (const auto& [name, entry] : theirs)
      if (auto it = mine.find(name); it != mine.end()) {
        error = std::string(fileName) + ": " + what + " " + name + " is already defined in " +
                it->second.file;
        return true;
      }
    return false;
  };
  if (clash(sources_->symbols, fresh.symbols, "symbol") ||
      clash(sources_->colours, fresh.colours, "colour") ||
      clash(sources_->styles, fresh.styles, "style"))
    return false;
  sources_->symbols.merge(fresh.symbols);
  sources_->colours.merge(fresh.colours);
  sources_->styles.merge(fresh.styles);
  return true;
}

bool Catalogue::validate(std::string& error) {
  // Starts from nothing each time, so validate() can be repeated after more files are loaded.
  prototypes_.clear();
  Builder b(*sources_, prototypes_);
  for (const auto& [name, entry] : sources_->symbols) b.symbol(name);
  error.clear();
  for (const auto& e : b.errors) error += (error.empty() ? "" : "\n") + e;
  return b.errors.empty();
}

bool Catalogue::has(std::string_view symbol) const {
  return prototypes_.count(symbol) > 0;
}

std::vector<std::string> Catalogue::symbols() const {
  std::vector<std::string> out;
  for (const auto& [name, proto] : prototypes_) out.push_back(name);
  return out;
}

// Asks the sources, not the prototypes, so it also answers for a symbol that failed to build.
std::string Catalogue::fileOf(std::string_view symbol) const {
  auto it = sources_->symbols.find(symbol);
  return it == sources_->symbols.end() ? std::string() : it->second.file;
}

ElementPtr Catalogue::create(std::string_view symbol) const {
  auto it = prototypes_.find(symbol);
  if (it != prototypes_.end()) return it->second->cloneTree();
  ElementPtr dummy =
      failMissing("unknown symbol \"" + std::string(symbol) + "\" in the screen catalogue", symbol);
  dummy->symbol = std::string(symbol);
  dummy->name.clear();
  return dummy;
}

ElementPtr create(std::string_view symbol) {
  return Catalogue::shared().create(symbol);
}

}  // namespace qx::display

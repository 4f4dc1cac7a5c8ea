// Reading the catalogue's data files: keys, types and ranges; references are resolved later.
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "platform/display/catalogue_defs.h"

namespace qx::display::def {
namespace {

using nlohmann::json;

// Stops the reading of a file at its first problem. parseFile() catches it and puts the file name
// in front.
struct BadEntry : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The context decides the rules for an element: a child must state its kind and may have a name
// and position, while a symbol's kind is optional and a name or position is refused.
enum class Context { Symbol, Child, Style };

const std::map<std::string_view, Kind> kKinds = {
    {"panel", Kind::Panel},     {"text", Kind::Text},     {"input", Kind::Input},
    {"bar", Kind::Bar},         {"button", Kind::Button}, {"icon", Kind::Icon},
    {"picture", Kind::Picture}, {"symbol", Kind::Symbol}};

// Shared by elements and styles, and must match what readLook() reads: a field missing here is
// refused as unknown, and one listed here but not read there would be silently ignored.
const std::set<std::string_view> kLookKeys = {
    "fill",  "gradient", "border", "borderWidth", "radius", "picture",   "size", "bold",
    "align", "valign",   "wrap",   "padding",     "color",  "glowColor", "soft", "clip"};

// A nested symbol brings its own look and children, so only placement and state may be set on it.
const std::set<std::string_view> kSymbolChildKeys = {
    "note", "name", "kind", "symbol", "x", "y", "w", "h", "visible", "alpha", "glow"};

bool holdsChildren(Kind k) {
  return k == Kind::Panel || k == Kind::Button || k == Kind::Icon || k == Kind::Picture;
}

std::string inQuotes(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// Typed access to one JSON object. An absent key gives an empty result, leaving the default to the
// caller; a present key of the wrong type throws with the element's place in the message.
class Reader {
 public:
  // Keeps references to both arguments, so neither may be a temporary that dies before the reader.
  Reader(const json& obj, const std::string& where) : obj_(obj), where_(where) {
    if (!obj.is_object()) fail("must be an object");
  }

  [[noreturn]] void fail(const std::string& what) const {
    throw BadEntry(where_.empty() ? what : where_ + ": " + what);
  }

  // A key holding JSON null is still present, so it fails the type checks instead of counting as
  // absent.
  const json* get(std::string_view key) const {
    auto it = obj_.find(key);
    return it == obj_.end() ? nullptr : &*it;
  }

  std::optional<double> number(std::string_view key, double min, double max) const {
    const json* v = get(key);
    if (!v) return std::nullopt;
    if (!v->is_number()) fail(inQuotes(key) + " must be a number");
    double d = v->get<double>();
    // Both bounds are allowed values.
    if (!std::isfinite(d) || d < min || d > max)
      fail(inQuotes(key) + " is out of range (" + v->dump() + ")");
    return d;
  }

  std::optional<bool> flag(std::string_view key) const {
    const json* v = get(key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) fail(inQuotes(key) + " must be true or false");
    return v->get<bool>();
  }

  std::optional<std::string> text(std::string_view key) const {
    const json* v = get(key);
    if (!v) return std::nullopt;
    if (!v->is_string()) fail(inQuotes(key) + " must be a text");
    return v->get<std::string>();
  }

  std::optional<std::string> colour(std::string_view key) const {
    auto s = text(key);
    if (!s) return s;
    // A lone "@" is not a name and falls through to the hex test, which refuses it. Whether
    // "@navy" exists is left to the builder, since another file may define it.
    bool named = s->size() > 1 && (*s)[0] == '@';
    if (!named && !parseHex(*s))
      fail(inQuotes(key) + " must be #RRGGBB, #RRGGBBAA or @name, not " + inQuotes(*s));
    return s;
  }

  template <class T>
  std::optional<T> choice(std::string_view key,
                          const std::map<std::string_view, T>& options) const {
    auto s = text(key);
    if (!s) return std::nullopt;
    auto it = options.find(*s);
    if (it == options.end()) fail(inQuotes(key) + " cannot be " + inQuotes(*s));
    return it->second;
  }

  // Turns a misspelt key, such as "colour" for "color", into an error instead of a setting without
  // effect.
  void onlyKeys(const std::set<std::string_view>& allowed, const std::string& why) const {
    for (const auto& [key, value] : obj_.items())
      if (!allowed.count(key)) fail("unknown key " + inQuotes(key) + why);
  }

 private:
  const json& obj_;
  const std::string& where_;
};

// Fields that are not given stay empty rather than taking a default, because the builder must know
// which ones an element overrides in its style.
LookFields readLook(const Reader& r) {
  LookFields f;
  f.fill = r.colour("fill");
  f.gradient = r.colour("gradient");
  f.border = r.colour("border");
  f.color = r.colour("color");
  f.glowColor = r.colour("glowColor");
  f.borderWidth = r.number("borderWidth", 0, 1000);
  f.radius = r.number("radius", 0, 10000);
  f.size = r.number("size", 1, 500);
  f.padding = r.number("padding", 0, 1000);
  f.soft = r.number("soft", 0, 1000);
  f.bold = r.flag("bold");
  f.clip = r.flag("clip");
  f.wrap = r.flag("wrap");
  f.align = r.choice<Align>(
      "align", {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}});
  f.valign = r.choice<VAlign>(
      "valign", {{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}});
  f.picture = r.text("picture");
  if (f.picture && f.picture->empty()) r.fail("\"picture\" must name a picture");
  return f;
}

// Reads an element and, by recursion, its children. The kind comes first because it decides which
// keys are allowed; where is the readable path used in messages.
ElementDef readElement(const json& obj, Context ctx, const std::string& where) {
  Reader r(obj, where);
  ElementDef d;
  d.where = where;
  // Read only for its type check; the text is dropped.
  r.text("note");
  d.kind = r.choice<Kind>("kind", kKinds);
  if (ctx == Context::Child && !d.kind) r.fail("\"kind\" is required");
  if (ctx == Context::Symbol && d.kind == Kind::Symbol)
    r.fail("a symbol cannot be of kind \"symbol\"");
  bool nested = d.kind == Kind::Symbol;

  std::set<std::string_view> allowed = nested ? kSymbolChildKeys : kLookKeys;
  if (!nested) {
    allowed.insert(
        {"note", "kind", "w", "h", "style", "text", "visible", "alpha", "glow", "children"});
    if (ctx == Context::Child) allowed.insert({"name", "x", "y"});
    if (d.kind == Kind::Input) allowed.insert("maxLength");
    if (d.kind == Kind::Button) allowed.insert("touchSize");
  }
  // Since this runs before the values are read, "maxLength" on a panel is already refused here,
  // and the reads below need no test of the kind.
  r.onlyKeys(allowed, nested ? " for a nested symbol" : "");

  if (ctx == Context::Child) {
    d.name = r.text("name").value_or("");
    d.x = r.number("x", -100000, 100000).value_or(0);
    d.y = r.number("y", -100000, 100000).value_or(0);
  }
  d.w = r.number("w", 0, 100000);
  d.h = r.number("h", 0, 100000);
  // For a nested symbol a missing size is kept empty and means the symbol's own size.
  if (!nested && (!d.w || !d.h)) r.fail("\"w\" and \"h\" are required");
  d.visible = r.flag("visible");
  d.alpha = r.number("alpha", 0, 1);
  d.glow = r.flag("glow");
  if (nested) {
    auto s = r.text("symbol");
    if (!s || s->empty()) r.fail("a child of kind \"symbol\" needs \"symbol\"");
    d.symbol = *s;
    return d;
  }
  d.style = r.text("style").value_or("");
  d.look = readLook(r);
  d.text = r.text("text");
  d.touchSize = r.number("touchSize", 0, 1000);
  if (auto m = r.number("maxLength", 0, 100000)) {
    // 12 passes and 12.5 is refused; the cast below would otherwise cut it to 12 unnoticed.
    if (*m != std::floor(*m)) r.fail("\"maxLength\" must be a whole number");
    d.maxLength = static_cast<std::size_t>(*m);
  }

  if (const json* kids = r.get("children")) {
    if (!holdsChildren(d.kind.value_or(Kind::Panel)))
      r.fail("an element of this kind has no children");
    if (!kids->is_array()) r.fail("\"children\" must be a list");
    std::set<std::string> names;
    std::size_t index = 0;
    for (const json& k : *kids) {
      // The index counts named children as well, so an unnamed third child is "[2]".
      std::string label = "[" + std::to_string(index++) + "]";
      // The label is needed before the child is checked, so a name that is not text falls back to
      // the index and readElement() then reports the wrong type.
      if (k.is_object() && k.contains("name") && k["name"].is_string())
        label = k["name"].get<std::string>();
      // The first level adds ", child " and deeper ones a slash: "symbol Menu", then "symbol Menu,
      // child Header", then "symbol Menu, child Header/[2]".
      std::string at =
          where + (where.find(", child ") == std::string::npos ? ", child " : "/") + label;
      ElementDef c = readElement(k, Context::Child, at);
      // Element::find() takes the first match, so a second sibling of the same name could not be
      // reached. Unnamed children may repeat.
      if (!c.name.empty() && !names.insert(c.name).second)
        throw BadEntry(at + ": a sibling has the same name");
      d.children.push_back(std::move(c));
    }
  }
  return d;
}

// Rejects a key that appears twice in one object: the JSON reader would keep only the last.
json parseStrict(std::string_view text) {
  // A stack with one key set for each object still open. In {"A": {"w": 1}, "B": {"w": 2}} the two
  // "w" land in different sets and do not clash.
  std::vector<std::set<std::string>> keys;
  std::string duplicate;
  auto cb = [&](int, json::parse_event_t ev, json& parsed) {
    if (ev == json::parse_event_t::object_start) keys.emplace_back();
    if (ev == json::parse_event_t::object_end && !keys.empty()) keys.pop_back();
    if (ev == json::parse_event_t::key && !keys.empty() &&
        !keys.back().insert(parsed.get<std::string>()).second && duplicate.empty())
      duplicate = parsed.get<std::string>();
    // Returning true keeps every value. The duplicate is only remembered here and thrown after
    // parsing, so a syntax error later in the text is reported in its place.
    return true;
  };
  json j = json::parse(text.begin(), text.end(), cb);
  if (!duplicate.empty()) throw BadEntry("the key " + inQuotes(duplicate) + " appears twice");
  return j;
}

}  // namespace

std::optional<Colour> parseHex(std::string_view spec) {
  // The length is tested first, so spec[0] is not read from an empty text.
  if ((spec.size() != 7 && spec.size() != 9) || spec[0] != '#') return std::nullopt;
  Colour c = 0;
  for (char ch : spec.substr(1)) {
    int v = ch >= '0' && ch <= '9'   ? ch - '0'
            : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
            : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                     : -1;
    if (v < 0) return std::nullopt;
    // Each digit moves the earlier ones up by four bits, so the first digit ends up highest.
    c = (c << 4) | static_cast<Colour>(v);
  }
  // Six digits get an opaque alpha: "#0E1B33" becomes 0x0E1B33FF. With eight digits the last two
  // are the alpha already, as in 0xFFFFFF14 for "#FFFFFF14".
  return spec.size() == 7 ? (c << 8) | 0xFF : c;
}

// On failure out may already hold entries read before the error, so the caller must discard it, as
// Catalogue::load() does. error is written only on failure.
bool parseFile(std::string_view file, std::string_view text, CatalogueSources& out,
               std::string& error) {
  const std::string f(file);
  try {
    json top;
    try {
      top = parseStrict(text);
    } catch (const json::exception& e) {
      // Converted to BadEntry so that syntax errors get the same file prefix as the others.
      throw BadEntry(std::string("not valid JSON: ") + e.what());
    }
    if (!top.is_object()) throw BadEntry("the file must hold one object of symbols");
    for (const auto& [key, value] : top.items()) {
      if (key == "@colours") {
        if (!value.is_object()) throw BadEntry("\"@colours\" must be an object");
        for (const auto& [name, spec] : value.items()) {
          // "@name" is not accepted here, so named colours cannot refer to each other or form a
          // loop.
          if (!spec.is_string() || !parseHex(spec.get<std::string>()))
            throw BadEntry("colour " + inQuotes(name) + " must be #RRGGBB or #RRGGBBAA");
          out.colours[name] = {f, spec.get<std::string>()};
        }
      } else if (key == "@styles") {
        if (!value.is_object()) throw BadEntry("\"@styles\" must be an object");
        for (const auto& [name, obj] : value.items()) {
          // A named variable because the reader keeps a reference to it.
          std::string where = "style " + name;
          Reader r(obj, where);
          std::set<std::string_view> allowed = kLookKeys;
          allowed.insert("note");
          r.onlyKeys(allowed, " in a style");
          out.styles[name] = {f, readLook(r)};
        }
      } else if (key.empty() || key[0] == '@') {
        // Keys starting with "@" are reserved for sections, so a mistyped section name is not
        // taken for a symbol.
        throw BadEntry("unknown section " + inQuotes(key));
      } else {
        out.symbols[key] = {f, readElement(value, Context::Symbol, "symbol " + key)};
      }
    }
  } catch (const BadEntry& e) {
    error = f + ": " + e.what();
    return false;
  }
  return true;
}

}  // namespace qx::display::def

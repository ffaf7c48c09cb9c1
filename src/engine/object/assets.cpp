/*
 * Finds the asset folder, turns asset names into paths that stay inside it, and loads the files as
 * text or parsed JSON. Json goes through Text, PathOf and Resolve to reach a file, then through
 * ParseJsonLimited, which stops at a nesting limit. The root, the parsed files, the resolved paths
 * and the names known to exist are kept in function statics shared by the whole program, so a file
 * changed on disk is not seen by Json until ClearCache.
 */
#include "engine/object/assets.h"

#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "engine/base/json_text.h"
#include "engine/storage/file_io.h"

namespace ink {
namespace {
std::filesystem::path& RootSlot() {
  static std::filesystem::path root;
  return root;
}
std::map<std::string, std::shared_ptr<const nlohmann::json>>& Cache() {
  static std::map<std::string, std::shared_ptr<const nlohmann::json>> cache;
  return cache;
}
// Resolved names under Root(): templates are instantiated many times a battle, and resolving
// follows every symlink on the way.
std::map<std::string, std::filesystem::path, std::less<>>& Resolved() {
  static std::map<std::string, std::filesystem::path, std::less<>> resolved;
  return resolved;
}

// Names known to be files under Root(): every template field of every instance asks.
std::set<std::string, std::less<>>& Existing() {
  static std::set<std::string, std::less<>> existing;
  return existing;
}

std::filesystem::path FindRoot() {
  if (const char* env = std::getenv("INKFRONT_ASSETS"); env && *env) return env;
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Tries each folder from the program's own upwards, stopping short of the filesystem root:
    // /a/build/bin/game looks for assets/Scenes in /a/build/bin, /a/build and /a.
    for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
      if (std::filesystem::is_directory(dir / "assets" / "Scenes", ec)) return dir / "assets";
  }
  // Made absolute so that a later change of working folder does not move the root.
  if (std::filesystem::is_directory("assets", ec)) return std::filesystem::absolute("assets", ec);
  return INKFRONT_SOURCE_ASSETS;
}

std::string Printable(std::string_view name) { return PrintableText(name, 120); }

bool Inside(const std::filesystem::path& root, const std::filesystem::path& path) {
  // Compares whole path elements, not characters, so /data/assets2 is not inside /data/assets.
  auto [r, p] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  // A trailing empty element ("assets/") matches anything.
  return r == root.end() || (std::next(r) == root.end() && r->empty());
}

[[noreturn]] void Refuse(std::string_view askedBy, std::string_view name, const std::string& why) {
  std::string text = askedBy.empty() ? std::string() : std::string(askedBy) + ": ";
  throw LoadError(text + "asset '" + Printable(name) + "': " + why);
}

// Builds a value with a SAX parser that counts nesting, so a hostile file is refused before
// anything (the library's own dump or destructor, or our loaders) recurses on it.
// It keeps the way down (member names and list positions) to say where the limit was passed.
class DepthLimitedSax : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
  using Base = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;

 public:
  struct TooDeep {};
  // The true makes the base throw on a syntax error, which ParseJsonLimited turns into a
  // LoadError.
  DepthLimitedSax(nlohmann::json& out, int maxDepth) : Base(out, true), maxDepth_(maxDepth) {}

  // These hide the base's functions rather than override them; sax_parse is a template on the
  // handler type and so calls these. The value is counted first, then the base builds it.
  bool null() { return Value(), Base::null(); }
  bool boolean(bool v) { return Value(), Base::boolean(v); }
  bool number_integer(number_integer_t v) { return Value(), Base::number_integer(v); }
  bool number_unsigned(number_unsigned_t v) { return Value(), Base::number_unsigned(v); }
  bool number_float(number_float_t v, const string_t& s) { return Value(), Base::number_float(v, s); }
  bool string(string_t& v) { return Value(), Base::string(v); }
  bool binary(binary_t& v) { return Value(), Base::binary(v); }
  bool key(string_t& k) {
    if (!way_.empty()) way_.back().key = k;
    return Base::key(k);
  }
  bool start_object(std::size_t n) { return Open(false), Base::start_object(n); }
  bool start_array(std::size_t n) { return Open(true), Base::start_array(n); }
  bool end_object() { return way_.pop_back(), Base::end_object(); }
  bool end_array() { return way_.pop_back(), Base::end_array(); }

  // "/objects/0/children/0/.../children/0", the middle left out when long.
  std::string Place() const {
    std::vector<std::string> steps;
    // Value has already counted the element being read, so its position is index - 1.
    for (const Step& s : way_) steps.push_back(s.array ? std::to_string(s.index - 1) : s.key.substr(0, 40));
    std::string out;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      // Beyond ten steps the first six and the last four stay: of 200 steps, 0 to 5 and then 196
      // to 199.
      if (steps.size() > 10 && i == 6) {
        out += "/...";
        i = steps.size() - 4;
      }
      out += "/" + steps[i];
    }
    return out;
  }

 private:
  struct Step {
    bool array = false;
    std::size_t index = 0;  // values seen so far in a list
    std::string key;        // the last member name in an object
  };
  void Value() {
    if (!way_.empty() && way_.back().array) ++way_.back().index;
  }
  // A container counts as a value of its parent before it becomes a step itself. The limit is
  // checked before the push: with maxDepth 200, 200 levels may be open and the 201st throws,
  // leaving way_ as the path to it.
  void Open(bool array) {
    Value();
    if (static_cast<int>(way_.size()) >= maxDepth_) throw TooDeep{};
    way_.push_back({array, 0, {}});
  }

  std::vector<Step> way_;
  int maxDepth_;
};

void Excerpt(const nlohmann::json& value, std::string& out, std::size_t limit, int depth) {
  if (out.size() > limit) return;
  if (!value.is_structured()) {
    // One character past the limit is kept so that JsonExcerpt can tell a cut text from one that
    // just fits. The replace handler keeps invalid UTF-8 from throwing.
    out += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).substr(0, limit + 1);
    return;
  }
  // Bounds the recursion by itself, because brackets add so little text that the length limit
  // alone would let it go deep.
  if (depth > 8) {
    out += "...";
    return;
  }
  const bool object = value.is_object();
  out += object ? '{' : '[';
  bool first = true;
  for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
    if (!first) out += ", ";
    first = false;
    if (object) out += nlohmann::json(it.key()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ": ";
    Excerpt(*it, out, limit, depth + 1);
  }
  out += object ? '}' : ']';
}
}  // namespace

std::string PrintableText(std::string_view text, std::size_t limit) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text.substr(0, limit)) {
    // Bytes from 0x80 up pass through, so UTF-8 text stays readable, while byte 0x1b becomes \x1b.
    // The limit counts input bytes, so escapes can make the result longer than it.
    if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > limit) out += "...";
  return out;
}

const std::filesystem::path& Assets::Root() {
  // An empty slot means no root is chosen yet, so the search runs on first use, and again after
  // SetRoot with an empty path.
  if (RootSlot().empty()) RootSlot() = FindRoot();
  return RootSlot();
}

std::filesystem::path Assets::SourceTree() { return INKFRONT_SOURCE_ASSETS; }

void Assets::SetRoot(std::filesystem::path root) {
  RootSlot() = std::move(root);
  // The cached entries were found under the old root and would otherwise still be served.
  ClearCache();
}

std::string Assets::NameProblem(std::string_view name) {
  if (name.empty()) return "the name is empty";
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f) return c == 0 ? "the name holds a NUL character" : "the name holds a control character";
  if (name.front() == '/' || name.front() == '\\') return "absolute paths are not allowed";
  std::size_t start = 0;
  // Both slashes separate segments, and only a whole segment counts: "a/../b" is refused, "a..b"
  // passes. The last segment sets start to size + 1, which ends the loop.
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return "'..' is not allowed in asset paths";
    start = end + 1;
  }
  return {};
}

std::filesystem::path Assets::Resolve(const std::filesystem::path& root, std::string_view name, const char* extension,
                                      std::string_view askedBy) {
  // Must come before the join, where an absolute name would replace root altogether.
  if (std::string why = NameProblem(name); !why.empty()) Refuse(askedBy, name, why);
  std::filesystem::path path = root / std::filesystem::path(name);
  // Appends rather than replaces: "v1.2" becomes "v1.2.json", and "a.json" stays as it is.
  if (extension && *extension && path.extension() != extension) path += extension;
  // Symlinks inside the folder may point anywhere: compare where both really are.
  std::error_code error;
  const std::filesystem::path realRoot = std::filesystem::weakly_canonical(root, error);
  if (error) Refuse(askedBy, name, "the asset folder " + root.string() + " cannot be resolved: " + error.message());
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
  if (error) Refuse(askedBy, name, "cannot be resolved: " + error.message());
  if (!Inside(realRoot, real)) Refuse(askedBy, name, "leads outside the asset folder (to " + real.string() + ")");
  // The joined path is returned, not the one with symlinks followed; that one serves only for the
  // check.
  return path;
}

std::filesystem::path Assets::PathOf(const std::string& relative, const char* extension, std::string_view askedBy) {
  std::string key = relative;
  // The NUL keeps name and extension apart, so "a.b" without an extension and "a" with ".b" get
  // separate entries. No accepted name can hold one.
  key += '\0';
  key += extension ? extension : "";
  if (auto it = Resolved().find(key); it != Resolved().end()) return it->second;
  std::filesystem::path path = Resolve(Root(), relative, extension, askedBy);
  // Reached only when Resolve accepted the name; a refusal throws and is worked out again next
  // time.
  Resolved().emplace(std::move(key), path);
  return path;
}

bool Assets::Exists(const std::string& relative, const char* extension) {
  std::string key = relative;
  key += '\0';
  key += extension ? extension : "";
  if (Existing().count(key)) return true;
  try {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(PathOf(relative, extension), ec)) return false;
  } catch (const LoadError&) {
    return false;
  }
  Existing().insert(std::move(key));  // a missing one is asked again: it may be written yet
  return true;
}

std::string Assets::Text(const std::string& relative, const char* extension) {
  auto path = PathOf(relative, extension);
  ReadResult read = ReadWholeFile(path, kMaxFileBytes);
  if (read.status == ReadResult::Status::Missing) throw LoadError(path.string() + ": file not found");
  if (!read.Ok()) throw LoadError(read.error);
  // contents is a member of a local, so without the move it would be copied.
  return std::move(read.contents);
}

std::shared_ptr<const nlohmann::json> Assets::Json(const std::string& relative, const char* extension) {
  std::string key = relative + (extension ? extension : "");
  if (auto it = Cache().find(key); it != Cache().end()) return it->second;
  std::string text = Text(relative, extension);
  // This PathOf is answered from Resolved(), which the call inside Text has filled. A failed read
  // or parse throws before the cache is written, so the next call tries the file again.
  auto parsed = std::make_shared<const nlohmann::json>(ParseJsonLimited(text, PathOf(relative, extension).string()));
  Cache()[key] = parsed;
  return parsed;
}

// JSON already handed out stays alive through its holders' shared_ptr.
void Assets::ClearCache() {
  Cache().clear();
  Resolved().clear();
  Existing().clear();
}

nlohmann::json ParseJsonLimited(std::string_view text, const std::string& file, int maxDepth) {
  nlohmann::json out;
  // Declared outside the try so that the handler can still ask it for Place().
  DepthLimitedSax sax(out, maxDepth);
  try {
    nlohmann::json::sax_parse(text, &sax);
  } catch (const DepthLimitedSax::TooDeep&) {
    throw LoadError(file + ": nested deeper than " + std::to_string(maxDepth) + " levels at " + sax.Place());
  } catch (const nlohmann::json::exception& e) {
    // Syntax errors and numbers beyond a double (1e999) alike.
    throw LoadError(file + ": not valid JSON: " + JsonLibraryMessage(e));
  }
  return out;
}

std::string JsonExcerpt(const nlohmann::json& value, std::size_t limit) {
  std::string out;
  Excerpt(value, out, limit, 0);
  if (out.size() > limit) {
    out.resize(limit);
    out += "...";
  }
  return out;
}

}  // namespace ink

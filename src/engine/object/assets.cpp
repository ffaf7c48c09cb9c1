#include "engine/object/assets.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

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

std::filesystem::path FindRoot() {
  if (const char* env = std::getenv("INKFRONT_ASSETS"); env && *env) return env;
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
      if (std::filesystem::is_directory(dir / "assets" / "Scenes", ec)) return dir / "assets";
  }
  if (std::filesystem::is_directory("assets", ec)) return std::filesystem::absolute("assets", ec);
  return INKFRONT_SOURCE_ASSETS;
}
}  // namespace

const std::filesystem::path& Assets::Root() {
  if (RootSlot().empty()) RootSlot() = FindRoot();
  return RootSlot();
}

std::filesystem::path Assets::SourceTree() { return INKFRONT_SOURCE_ASSETS; }

void Assets::SetRoot(std::filesystem::path root) {
  RootSlot() = std::move(root);
  ClearCache();
}

std::filesystem::path Assets::PathOf(const std::string& relative, const char* extension) {
  std::filesystem::path p = Root() / relative;
  if (extension && *extension && p.extension() != extension) p += extension;
  return p;
}

bool Assets::Exists(const std::string& relative, const char* extension) {
  // Asset names come from data: never let one climb out of the asset folder.
  if (relative.find("..") != std::string::npos) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(relative, extension), ec);
}

std::string Assets::Text(const std::string& relative, const char* extension) {
  if (relative.find("..") != std::string::npos) throw LoadError(relative + ": asset paths may not contain '..'");
  auto path = PathOf(relative, extension);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LoadError(path.string() + ": file not found");
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::shared_ptr<const nlohmann::json> Assets::Json(const std::string& relative, const char* extension) {
  std::string key = relative + (extension ? extension : "");
  if (auto it = Cache().find(key); it != Cache().end()) return it->second;
  std::string text = Text(relative, extension);
  try {
    auto parsed = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
    Cache()[key] = parsed;
    return parsed;
  } catch (const nlohmann::json::parse_error& e) {
    throw LoadError(PathOf(relative, extension).string() + ": not valid JSON: " + e.what());
  }
}

void Assets::ClearCache() { Cache().clear(); }

}  // namespace ink

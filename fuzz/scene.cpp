// The scene and template loader. The input is written as a scene and as a template
// ("Prefabs/Fuzz") that it may instantiate, into an asset folder of its own; a probe component
// declares one field of every kind the loader reads.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/object/fields.h"
#include "engine/object/registry.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "fuzz/fuzz_target.h"

namespace {

class Probe : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<Probe>& t) {
    t.Field("count", &Probe::count)
        .Field("small", &Probe::small)
        .Field("big", &Probe::big)
        .Field("speed", &Probe::speed)
        .Field("flag", &Probe::flag)
        .Field("label", &Probe::label)
        .Field("at", &Probe::at)
        .Field("place", &Probe::place)
        .Field("color", &Probe::color)
        .Field("list", &Probe::list)
        .Field("maybe", &Probe::maybe)
        .Field("peer", &Probe::peer)
        .Field("target", &Probe::target)
        .Field("spawn", &Probe::spawn);
  }
  int count = 0;
  std::uint8_t small = 0;
  std::uint64_t big = 0;
  float speed = 0;
  bool flag = false;
  std::string label;
  ink::Vec2 at;
  ink::Vec3 place;
  ink::Color color;
  std::vector<int> list;
  std::optional<double> maybe;
  ink::Ref<Probe> peer;
  ink::Ref<ink::GameObject> target;
  ink::TemplateRef spawn;
};

// An asset folder of its own for the run, removed at exit.
const std::filesystem::path& Root() {
  static const std::filesystem::path root = [] {
    ink::ComponentRegistry::Instance().Register<Probe>("Probe");
    std::string pattern = (std::filesystem::temp_directory_path() / "inkfront-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::filesystem::create_directories(std::filesystem::path(pattern) / "Scenes");
    std::filesystem::create_directories(std::filesystem::path(pattern) / "Prefabs");
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Root(), ignored);
    });
    return std::filesystem::path(pattern);
  }();
  return root;
}

void Write(const std::filesystem::path& file, std::string_view data) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(data.data(), static_cast<std::streamsize>(data.size()));
}

}  // namespace

INK_FUZZ_TARGET(scene) {
  ink::Log::MuteEcho();
  const std::filesystem::path& root = Root();
  Write(root / "Scenes/Fuzz.json", data);
  Write(root / "Prefabs/Fuzz.json", data);
  const std::filesystem::path previous = ink::Assets::Root();
  ink::Assets::SetRoot(root);
  {
    ink::World world;
    try {
      ink::SceneLoader::LoadScene(world, "Fuzz");
      world.RunStarts();
    } catch (const ink::LoadError&) {
    }
    try {
      ink::SceneLoader::Instantiate(world, "Prefabs/Fuzz");
    } catch (const ink::LoadError&) {
    }
  }
  ink::Assets::SetRoot(previous);
  ink::Log::Clear();
}

// The scene and template loader. The input is written as a scene and as a template
// ("Prefabs/Fuzz") that it may instantiate, into an asset folder of its own; a probe component
// declares one field of every kind the loader reads.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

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

constexpr std::string_view kFolderPrefix = "inkfront-fuzz-scene-";

// An asset folder of its own for the run, named by the process. libFuzzer may end a run without
// the exit handlers, so the folders of runs that have ended are removed at the next start.
const std::filesystem::path& Root() {
  static const std::filesystem::path root = [] {
    ink::ComponentRegistry::Instance().Register<Probe>("Probe");
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(temp, ignored)) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with(kFolderPrefix)) continue;
      const long pid = std::strtol(name.c_str() + kFolderPrefix.size(), nullptr, 10);
      if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) std::filesystem::remove_all(entry.path(), ignored);
    }
    const std::filesystem::path folder = temp / (std::string(kFolderPrefix) + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Scenes");
    std::filesystem::create_directories(folder / "Prefabs");
    return folder;
  }();
  // Registered once `root` is built, so that it runs before `root` is destroyed.
  static const bool cleanup = std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(Root(), ignored);
  }) == 0;
  (void)cleanup;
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

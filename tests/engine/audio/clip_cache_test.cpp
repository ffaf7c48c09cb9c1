#include "engine/audio/clip_cache.h"

#include <gtest/gtest.h>

#include "engine/audio/clip_library.h"
#include "engine/base/log.h"

namespace ink {
namespace {

std::string SoundFile(const char* name, int frequency) {
  return std::string(R"({"clips": {")") + name + R"(": {"wave": "sine", "frequency": )" + std::to_string(frequency) +
         R"(, "sustain": 0.02, "decay": 0.02}}})";
}

TEST(ClipCache, FollowsItsNameAndTheLibraryReplacingOrAddingAClip) {
  Log::MuteEcho();
  ClipLibrary library;
  library.LoadText(SoundFile("shot", 440), "Sounds/a.json");
  library.LoadText(SoundFile("reload", 220), "Sounds/b.json");
  ClipCache cache;

  const Clip* shot = cache.Get(library, "shot");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(cache.Get(library, "shot"), shot);
  EXPECT_EQ(cache.Get(library, "reload"), library.Find("reload")) << "a new name is looked up";
  EXPECT_EQ(cache.Get(library, "shot"), shot);

  // A later file replaces "shot": the cache must not hand out the clip the library has freed.
  library.LoadText(SoundFile("shot", 880), "Sounds/c.json");
  const Clip* replaced = cache.Get(library, "shot");
  EXPECT_EQ(replaced, library.Find("shot"));
  EXPECT_NE(replaced->Samples(), std::vector<std::int16_t>()) << "the new clip is rendered";

  // An unknown name is remembered as unknown until a clip of that name arrives.
  EXPECT_EQ(cache.Get(library, "later"), nullptr);
  library.LoadText(SoundFile("later", 330), "Sounds/d.json");
  EXPECT_EQ(cache.Get(library, "later"), library.Find("later"));
  EXPECT_NE(cache.Get(library, "later"), nullptr);

  // Another library (another world's) is never answered from this one's clips.
  ClipLibrary other;
  other.LoadText(SoundFile("later", 660), "Sounds/e.json");
  EXPECT_EQ(cache.Get(other, "later"), other.Find("later"));
}

}  // namespace
}  // namespace ink

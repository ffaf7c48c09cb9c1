// Vector sprite files, read and tessellated as the renderer does.
#include "engine/render/vector_sprite.h"
#include "fuzz/fuzz_target.h"

INK_FUZZ_TARGET(sprite) {
  std::string error;
  if (auto sprite = ink::ParseVectorSprite(data, "fuzz.json", &error)) ink::TessellateSprite(*sprite);
}

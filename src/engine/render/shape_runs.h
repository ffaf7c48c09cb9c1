#pragma once
// The order in which VectorRenderer draws a mesh's shapes. A run of opaque shapes of one colour
// draws its insides first and its fringes after (a fringe over a neighbour of the same colour
// changes nothing, and the insides can skip blending); any other visible shape is a run of its
// own; an invisible shape (no triangles, or alpha 0) is skipped whole, since its fringe would be
// a uniform, rectangle-prone strip.
#include <SDL.h>

#include <cstddef>

#include "engine/render/vector_sprite.h"

namespace ink {

inline bool SameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Calls `run(first, end, opaque)` for each run of shapes [first, end) of `mesh`, given the
// colour each shape is drawn in by `colourOf(shape)`.
template <typename ColourOf, typename Run>
void ForEachShapeRun(const SpriteMesh& mesh, const ColourOf& colourOf, const Run& run) {
  const std::size_t count = mesh.shapes.size();
  for (std::size_t first = 0; first < count;) {
    const SDL_Color colour = colourOf(mesh.shapes[first]);
    if (mesh.shapes[first].indexCount == 0 || colour.a == 0) {
      ++first;
      continue;
    }
    const bool opaque = colour.a == 255;
    std::size_t end = first + 1;
    while (opaque && end < count && mesh.shapes[end].indexCount > 0 && SameColour(colourOf(mesh.shapes[end]), colour)) ++end;
    run(first, end, opaque);
    first = end;
  }
}

}  // namespace ink

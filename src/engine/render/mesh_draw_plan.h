#pragma once
// What VectorRenderer hands to its batch for a mesh drawn in its own colours with a fringe
// (the order of shape_runs.h), worked out once when the mesh is made, so that drawing the mesh
// through a rotation, mirror and uniform scale only transforms and copies.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ink {

struct SpriteMesh;

// What drawing a mesh untinted, with a fringe, hands to the batch. Indices count from the
// mesh's first vertex; the fringe vertices follow the mesh's own.
struct MeshDrawPlan {
  struct ModeChange {
    std::uint32_t index;  // into indices: where the blend mode is set
    bool blend;
  };
  std::vector<int> indices;
  // For each fringe vertex, its position in the mesh's loopVertices (and fringe offsets).
  std::vector<std::uint32_t> fringeFrom;
  std::vector<ModeChange> modes;
  // The mesh the plan was made for; a mesh changed since is drawn without it.
  std::size_t vertexCount = 0, indexCount = 0;

  bool Fits(const SpriteMesh& mesh) const;
};

// The plan for a mesh with kept fringe offsets; an empty plan for one without.
MeshDrawPlan PlanMeshDraw(const SpriteMesh& mesh);

// The two triangles per edge between a loop of `n` vertices (plus `base`) and its fringe
// vertices, which are numbered from `outer`; returns the end of what it wrote (6 n indices).
int* WriteFringeStrip(int* out, const std::uint32_t* loop, std::size_t n, int base, int outer);

}  // namespace ink

/*
 * Flattens a SpriteMesh into one triangle index list, with marks where blending switches on or
 * off. Indices below the mesh's vertex count refer to its own vertices; higher ones refer to extra
 * fringe vertices, whose sources fringeFrom lists in order. Fits later tells whether a plan
 * matches a mesh by its counts.
 */
#include "engine/render/mesh_draw_plan.h"

#include "engine/render/shape_runs.h"
#include "engine/render/vector_sprite.h"

namespace ink {

bool MeshDrawPlan::Fits(const SpriteMesh& mesh) const {
  return vertexCount == mesh.vertices.size() && indexCount == mesh.indices.size() && vertexCount > 0;
}

// Joins each loop edge to its outer copy with two triangles, writing 6 * n indices, for which out
// must have room. With loop {4, 5, 6}, base 0 and outer 10, the last edge wraps to the start and
// writes 6, 4, 10, 6, 10, 12.
int* WriteFringeStrip(int* out, const std::uint32_t* loop, std::size_t n, int base, int outer) {
  for (std::size_t i = 0; i < n; ++i, out += 6) {
    const std::size_t j = i + 1 < n ? i + 1 : 0;
    const int a = static_cast<int>(loop[i]) + base, b = static_cast<int>(loop[j]) + base;
    const int oa = outer + static_cast<int>(i), ob = outer + static_cast<int>(j);
    out[0] = a;
    out[1] = b;
    out[2] = ob;
    out[3] = a;
    out[4] = ob;
    out[5] = oa;
  }
  return out;
}

MeshDrawPlan PlanMeshDraw(const SpriteMesh& mesh) {
  MeshDrawPlan plan;
  if (mesh.vertices.empty() || mesh.fringe.size() != mesh.loopVertices.size()) return plan;
  // Call before appending indices: a new mode starts at the current end of the list, and equal
  // neighbours merge.
  auto mode = [&plan](bool blend) {
    if (plan.modes.empty() || plan.modes.back().blend != blend)
      plan.modes.push_back({static_cast<std::uint32_t>(plan.indices.size()), blend});
  };
  auto colourOf = [&mesh](const MeshShape& s) { return mesh.vertices[static_cast<std::size_t>(mesh.indices[s.firstIndex])].color; };
  ForEachShapeRun(mesh, colourOf, [&](std::size_t first, std::size_t end, bool opaque) {
    for (std::size_t k = first; k < end; ++k) {
      const MeshShape& s = mesh.shapes[k];
      mode(!opaque);
      const auto from = mesh.indices.begin() + s.firstIndex;
      // Drops a trailing partial triangle: 8 indices are copied as 6.
      plan.indices.insert(plan.indices.end(), from, from + (s.indexCount - s.indexCount % 3));
    }
    // Fringes follow all the fills of their run, so they blend over fills already drawn.
    for (std::size_t k = first; k < end; ++k) {
      const MeshShape& s = mesh.shapes[k];
      for (std::uint32_t l = s.firstLoop; l < s.firstLoop + s.loopCount; ++l) {
        const MeshLoop& loop = mesh.loops[l];
        if (loop.count < 3) continue;
        mode(true);
        // Taken before this loop's entries are pushed: with 100 mesh vertices and 8 fringe ones so
        // far, its outer vertices start at 108.
        const int outer = static_cast<int>(mesh.vertices.size() + plan.fringeFrom.size());
        for (std::uint32_t i = 0; i < loop.count; ++i) plan.fringeFrom.push_back(loop.first + i);
        const std::size_t at = plan.indices.size();
        plan.indices.resize(at + 6 * loop.count);
        WriteFringeStrip(plan.indices.data() + at, mesh.loopVertices.data() + loop.first, loop.count, 0, outer);
      }
    }
  });
  plan.vertexCount = mesh.vertices.size();
  plan.indexCount = mesh.indices.size();
  return plan;
}

}  // namespace ink

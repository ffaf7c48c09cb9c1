#pragma once
// Drawable: a component the world renderer draws. While it runs, it is listed with the world's
// RenderSystem; each frame the system asks it to add its draws to the frame's DrawList.
#include <cstddef>

#include "engine/object/component.h"
#include "engine/render/affine.h"

namespace ink {

class DrawList;
class RenderSystem;
class Transform;

class Drawable : public Component {
 public:
  int sortingLayer = 0;  // lower draws further back
  int orderInLayer = 0;

  virtual void Submit(DrawList& list, RenderSystem& system) = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The object's local-to-world transform for drawing.
  Affine2 WorldTransform() const;

 private:
  friend class RenderSystem;
  std::size_t drawSlot_ = static_cast<std::size_t>(-1);  // its place among the render system's drawables
};

Affine2 ToAffine(const Transform& transform);

}  // namespace ink

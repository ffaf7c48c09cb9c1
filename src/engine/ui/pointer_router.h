#pragma once
// PointerRouter: hands each frame's mouse and touch presses, moves and releases from the input
// system to the UI, one pointer id per mouse or finger. Real and injected input (the bot) take the
// same road. Added after the input system, so it reads the state of the frame just begun.
#include "engine/base/math.h"
#include "engine/object/world.h"

namespace ink {

class PointerRouter final : public WorldSystem {
 public:
  static constexpr int kMousePointer = 0;
  static PointerRouter& Install(World& world);
  explicit PointerRouter(World& world) : world_(world) {}
  void BeginFrame() override;

 private:
  World& world_;
  Vec2 lastMouse_{-1, -1};
};

}  // namespace ink

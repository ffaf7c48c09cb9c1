/*
 * Turns keyframes into bone poses for one moment. For each timeline, Apply has Blend find the key
 * to start from and the share of the way to the next one, then writes setup plus the mixed offset.
 * A channel without keys is left as it was in the pose, which lets several animations be applied
 * on top of each other.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>

namespace ink {
namespace {

float Shape(float u, Curve curve) {
  switch (curve) {
    case Curve::Linear: return u;
    case Curve::Ease: return u * u * (3 - 2 * u);
    case Curve::Stepped: return 0;
  }
  return u;
}

// Index of the last key at or before `time` (0 when time is before every key).
template <class Key>
std::size_t KeyBefore(const std::vector<Key>& keys, float time) {
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  return it == keys.begin() ? 0 : static_cast<std::size_t>(it - keys.begin()) - 1;
}

// Sets i to the starting key and returns the shaped share of the way to key i + 1; 0 before the
// first key and from the last one on.
template <class Key>
float Blend(const std::vector<Key>& keys, float time, std::size_t& i) {
  i = KeyBefore(keys, time);
  if (i + 1 >= keys.size() || time <= keys[i].time) return 0;
  const float span = keys[i + 1].time - keys[i].time;
  return span > 0 ? Shape((time - keys[i].time) / span, keys[i].curve) : 0;
}

}  // namespace

void Animation::Apply(const BonePose* setup, BonePose* pose, float time) const {
  time = std::clamp(time, 0.0f, duration);
  for (const BoneTimeline& line : timelines) {
    // The bone index must fit both arrays; it is not checked here.
    BonePose& out = pose[line.bone];
    const BonePose& base = setup[line.bone];
    std::size_t i = 0;
    if (!line.rotate.empty()) {
      const float u = Blend(line.rotate, time, i);
      const float a = line.rotate[i].angle;
      const float b = i + 1 < line.rotate.size() ? line.rotate[i + 1].angle : a;
      // Linear keys of 25 at 0 s and -25 at 0.4 s give 25 - 50 * 0.25 = 12.5 at 0.1 s. Angles mix
      // as plain numbers, so 170 to -170 turns 340 degrees back.
      out.rotation = base.rotation + a + (b - a) * u;
    }
    if (!line.translate.empty()) {
      const float u = Blend(line.translate, time, i);
      const Vec2 a = line.translate[i].offset;
      const Vec2 b = i + 1 < line.translate.size() ? line.translate[i + 1].offset : a;
      out.position = base.position + a + (b - a) * u;
    }
  }
}

bool Animation::Keys(int bone) const {
  return std::any_of(timelines.begin(), timelines.end(), [bone](const BoneTimeline& l) { return l.bone == bone; });
}

}  // namespace ink

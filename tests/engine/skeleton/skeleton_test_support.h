#pragma once
// Helpers for the skeleton tests: the real stickman, and small skeletons written inline.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/skeleton/skeleton_data.h"

namespace ink::test {

inline std::shared_ptr<const SkeletonData> Stickman() { return SkeletonData::Load("Skeletons/stickman"); }

// A three-bone arm: root at the origin, "upper" 1 unit long rotated 90 degrees, "lower" at its
// end; one slot per bone. Animations are added from `animations` (the "animations" object).
inline std::shared_ptr<SkeletonData> Arm(const nlohmann::json& animations = nlohmann::json::object()) {
  const nlohmann::json square = {{"type", "polygon"}, {"color", "#ffffff"},
                                 {"points", {{0, -0.1}, {0.2, -0.1}, {0.2, 0.1}, {0, 0.1}}}};
  nlohmann::json skeleton = {
      {"version", 1},
      {"bones",
       {{{"name", "root"}},
        {{"name", "upper"}, {"parent", "root"}, {"length", 1}, {"rotation", 90}},
        {{"name", "lower"}, {"parent", "upper"}, {"x", 1}, {"length", 1}}}},
      {"slots", {{{"name", "upper"}, {"bone", "upper"}, {"attachment", "box"}},
                 {{"name", "lower"}, {"bone", "lower"}, {"attachment", "box"}}}},
      {"skins",
       {{"default", {{"upper", {{"box", {{"tint", true}, {"shapes", {square}}}}}},
                     {"lower", {{"box", {{"shapes", {square}}}}, {"spare", {{"shapes", {square}}}}}}}},
        {"Red", {{"lower", {{"box", {{"x", 0.5}, {"shapes", {square}}}}}}}}}}};
  auto data = SkeletonData::Parse(skeleton, "arm.json");
  data->AddAnimations({{"version", 1}, {"animations", animations}}, "arm-animations.json");
  return data;
}

// An animation of `duration` seconds turning `bone` from 0 to `angle` degrees (linear).
inline nlohmann::json Turn(const std::string& bone, float duration, float angle) {
  return {{"duration", duration},
          {"bones", {{bone, {{"rotate", {{{"time", 0}, {"angle", 0}}, {{"time", duration}, {"angle", angle}}}}}}}}};
}

}  // namespace ink::test

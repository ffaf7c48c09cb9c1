#pragma once
// GameIntro: brings scene objects in when the scene first runs, in list order (panels authored
// hidden so that they wake only once the rest of the scene is set up).
#include <vector>

#include "engine/object/registry.h"

namespace inkfront {

class GameIntro : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<GameIntro>& t) { t.Field("objects", &GameIntro::objects); }

  std::vector<ink::Ref<ink::GameObject>> objects;

  void Start() override;
};

}  // namespace inkfront

/*
 * Activates the listed objects in Start, passing over empty references.
 */
#include "meta/game_intro.h"

#include "engine/object/game_object.h"

namespace inkfront {

void GameIntro::Start() {
  for (const auto& o : objects)
    if (o) o->SetActive(true);
}

}  // namespace inkfront

#pragma once
// LevelDeclaration: which level a battle scene is, authored with the scene. When a scene is
// started by name (the command line, a designer's test run) rather than from the campaign map,
// this is what fills Level::LevelData; a level chosen on the map keeps the entry's data. The chosen
// difficulty is kept either way.
#include <cstdint>

#include "core/enums.h"
#include "engine/object/registry.h"

namespace inkfront {

class LevelDeclaration : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<LevelDeclaration>& t) {
    t.Field("Type", &LevelDeclaration::Type).Field("Number", &LevelDeclaration::Number);
  }
  TypeLevel Type = TypeLevel::Destroyer;
  std::int32_t Number = 0;  // position in its campaign list

  void Awake() override;
};

}  // namespace inkfront

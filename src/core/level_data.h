#pragma once
// CurrentLevelData: which level is being played. The campaign map fills it from the chosen entry and
// the duel menu builds the duel's; the level controller holds the current one.
#include <cstdint>
#include <string>

#include "core/enums.h"
#include "engine/object/fields.h"

namespace inkfront {

struct CurrentLevelData {
  TypeLevel Type = TypeLevel::Destroyer;
  DifficultyType Difficulty = DifficultyType::Easy;
  std::string SceneName;  // the battle scene to load; a few rules also compare it with fixed names
  std::int32_t Number = 0;  // position of the level in its campaign list

  // The duel against a generated opponent: always hard, in its own scene, outside any campaign.
  static CurrentLevelData Duel();

  bool operator==(const CurrentLevelData&) const = default;

  static void Describe(ink::FieldList<CurrentLevelData>& f) {
    f.Field("Type", &CurrentLevelData::Type)
        .Field("Difficulty", &CurrentLevelData::Difficulty)
        .Field("SceneName", &CurrentLevelData::SceneName)
        .Field("Number", &CurrentLevelData::Number);
  }
};

}  // namespace inkfront

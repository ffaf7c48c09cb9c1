#include "battle/level.h"

#include "core/constants.h"
#include "creatures/player.h"
#include "engine/base/log.h"
#include "engine/object/world.h"
#include "meta/gameplay_manager.h"

namespace inkfront {

Level* Level::Instance = nullptr;
ink::Event<> Level::EventWin;
ink::Event<> Level::EventLose;
bool Level::IsWin = false;
CurrentLevelData Level::LevelData;

Level::Level() {
  Instance = this;
  IsWin = false;
  try {
    effects_ = EffectViewRepository::Load(Constants::PATH_EFFECT_VIEW_REPOSITORY);
  } catch (const std::exception& e) {
    ink::Log::Error(e.what());  // the battle runs on without effects rather than not at all
  }
  LevelData.Difficulty = GameplayManager::CurrentDifficultyType();
}

Level::~Level() {
  if (Instance == this) Instance = nullptr;
}

void Level::ShowPopUpRewardedDead(DamagerArgs e) {
  Player* player = dynamic_cast<Player*>(e.Owner.Get());
  if (!player && OwnerPtr()) player = Owner().GetWorld().FindObjectOfType<Player>();
  if (player) player->Die(e);
}

void Level::ChangeAmountGrenade(std::int32_t amount) {
  if (auto& g = GameplayManager::User().GrenadeSO) g->Amount -= amount;
}

void Level::ChangeAmountHealth(std::int32_t amount) {
  if (auto& m = GameplayManager::User().MedSo) m->Amount -= amount;
}

}  // namespace inkfront

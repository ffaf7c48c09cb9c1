/*
 * Holds the state of the running battle that other code reaches through statics, and connects it
 * to the creatures' events. The constructor publishes the instance, loads the effects and the
 * damage number template and records the difficulty; OnEnable then subscribes to deaths, damage
 * and weapon collisions. A death that may be bought off goes through ShowPopUpRewardedDead, which
 * hands it to the offer panel or lets the player die. The two ChangeAmount methods keep the user's
 * stock and its HUD text in step.
 */
#include "battle/level.h"

#include "battle/hud/damage_text.h"
#include "battle/resurrect_pop_up.h"
#include "core/constants.h"
#include "creatures/creature.h"
#include "creatures/player.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/gameplay_manager.h"

namespace inkfront {

// Statics outlive any one Level. The constructor renews Instance, IsWin and the difficulty in
// LevelData, but leaves the events and their listeners alone.
Level* Level::Instance = nullptr;
ink::Event<> Level::EventWin;
ink::Event<> Level::EventLose;
ink::Event<> Level::EventMissionLose;
ink::Event<GameResult> Level::EventResultDeclared;
bool Level::IsWin = false;
CurrentLevelData Level::LevelData;

// The strings are the names that scene data binds to, so changing one means changing the data as
// well. The methods at the end are operations that can be called by name, for example from a
// button.
void Level::Describe(ink::TypeBuilder<Level>& t) {
  t.Field("TimeScaleLevel", &Level::TimeScaleLevel)
      .Field("timeLifeBlood", &Level::timeLifeBlood)
      .Field("additionalVictoryConditions", &Level::additionalVictoryConditions)
      .Field("LevelNotWallBlood", &Level::LevelNotWallBlood)
      .Field("instanceEnemy", &Level::instanceEnemy)
      .Field("instanceAlly", &Level::instanceAlly)
      .Field("amountEnemyText", &Level::amountEnemyText)
      .Field("amountAllyText", &Level::amountAllyText)
      .Field("difficaltyLevelText", &Level::difficaltyLevelText)
      .Field("amountGrenadeText", &Level::amountGrenadeText)
      .Field("amountHealthText", &Level::amountHealthText)
      .Field("wavesText", &Level::wavesText)
      .Field("textIdWeaponButtonReplacment", &Level::textIdWeaponButtonReplacment)
      .Field("killsCount", &Level::killsCount)
      .Field("scoreText", &Level::scoreText)
      .Field("comboCountText", &Level::comboCountText)
      .Field("finalTimeText", &Level::finalTimeText)
      .Field("finalKillsText", &Level::finalKillsText)
      .Field("finalExperienceText", &Level::finalExperienceText)
      .Field("finalMoneyText", &Level::finalMoneyText)
      .Field("finalDifficaltyText", &Level::finalDifficaltyText)
      .Field("finalButtonResultSwitchedText", &Level::finalButtonResultSwitchedText)
      .Field("finalResultText", &Level::finalResultText)
      .Field("finalScoreText", &Level::finalScoreText)
      .Field("finalComboText", &Level::finalComboText)
      .Field("victoryColor", &Level::victoryColor)
      .Field("defeatColor", &Level::defeatColor)
      .Field("popUpResult", &Level::popUpResult)
      .Field("popUpPause", &Level::popUpPause)
      .Field("buttonWeaponReplacement", &Level::buttonWeaponReplacement)
      .Field("result", &Level::result)
      .Field("button", &Level::button)
      .Field("x2", &Level::x2)
      .Field("containerDamageTextNotification", &Level::containerDamageTextNotification)
      .Field("hitMarker", &Level::hitMarker)
      .Field("headHitMarker", &Level::headHitMarker)
      .Field("animBorderBloodDamage", &Level::animBorderBloodDamage)
      .Field("animationCombo", &Level::animationCombo)
      .Field("animationScore", &Level::animationScore)
      .Field("backMusic", &Level::backMusic)
      .Field("finalClip", &Level::finalClip)
      .Field("win", &Level::win)
      .Field("lose", &Level::lose)
      .Method("EndLevelShowTable", &Level::EndLevelShowTable)
      .Method("X2Reward", &Level::X2Reward)
      .Method("Pause", &Level::Pause)
      .Method("UnPause", &Level::UnPause)
      .Method("Restart", &Level::Restart)
      .Method("LoadMenu", &Level::LoadMenu);
}

Level::Level() {
  Instance = this;
  IsWin = false;
  // An exception leaving the constructor would mean no Level at all, while Instance already points
  // at this one and the destructor would not run to clear it.
  try {
    effects_ = EffectViewRepository::Load(Constants::PATH_EFFECT_VIEW_REPOSITORY);
  } catch (const std::exception& e) {
    ink::Log::Error(e.what());  // the battle runs on without effects rather than not at all
  }
  // The path is set only when the asset exists; otherwise the template keeps its default path and
  // construction goes on.
  if (ink::Assets::Exists(Constants::PATH_PREFAB_DAMAGE))
    damageTemplate_.path = Constants::PATH_PREFAB_DAMAGE;
  else
    ink::Log::Error("damage number template not found: " + Constants::PATH_PREFAB_DAMAGE);
  LevelData.Difficulty = GameplayManager::CurrentDifficultyType();
}

Level::~Level() {
  // A new Level may be constructed before the old one is destroyed. Clearing without this test
  // would then wipe the new one's pointer.
  if (Instance == this) Instance = nullptr;
}

void Level::OnEnable() {
  Listen(Creature::EventDie, [this](const DamagerArgs& a) { CreatureDie(a); });
  Listen(Creature::EventApplyDamage, [this](const DamagerArgs& a) { OnApplyDamage(a); });
  Listen(Creature::EventCollisionWeaponInFloor,
         [this](Creature* c, bool active, const std::string& id) { WeaponCollision(c, active, id); });
}

void Level::OnDisable() {
  // These connections are kept in a list of their own, so they are cut by hand here; clearing it
  // keeps dead ones from piling up over repeated enabling.
  for (auto& c : resultListeners_) c.Disconnect();
  resultListeners_.clear();
}

// Counts game time, not real time, so it stands still while the battle is frozen.
void Level::Update() { currentLevelTime += ink::Time::DeltaTime(); }

void Level::ShowPopUpRewardedDead(DamagerArgs e) {
  // The scene's offer panel decides while the battle is on; a scene without one, or a battle that
  // has already ended, lets the player die.
  auto* offer = OwnerPtr() && !ended_ ? Owner().GetWorld().FindObjectOfType<ResurrectPopUP>(true) : nullptr;
  if (offer) {
    // `e` is moved into the panel and must not be read afterwards, hence the return before the
    // code below.
    offer->Show(std::move(e));
    return;
  }
  // The event's owner dies if it is a Player; otherwise one is looked up in the world, which needs
  // an owner object to search from. With neither, nothing happens.
  Player* player = dynamic_cast<Player*>(e.Owner.Get());
  if (!player && OwnerPtr()) player = Owner().GetWorld().FindObjectOfType<Player>();
  if (player) player->Die(e);
}

// `amount` is what is used up: with 5 in stock, 2 leaves 3, -1 makes it 6, and 0 only refreshes
// the text. Without a grenade record nothing is subtracted and the text reads 0.
void Level::ChangeAmountGrenade(std::int32_t amount) {
  auto& g = GameplayManager::User().GrenadeSO;
  if (g) g->Amount -= amount;
  if (amountGrenadeText) amountGrenadeText->text = std::to_string(g ? g->Amount : 0);
}

// Follows the same sign rule as ChangeAmountGrenade, on the MedSo record.
void Level::ChangeAmountHealth(std::int32_t amount) {
  auto& m = GameplayManager::User().MedSo;
  if (m) m->Amount -= amount;
  if (amountHealthText) amountHealthText->text = std::to_string(m ? m->Amount : 0);
}

}  // namespace inkfront

#pragma once
// Level: the battle hub, reached through Level::Instance. It listens to the creature events and
// keeps the battle's counters (kills, enemies and allies left, score, combo points, time), keeps
// the HUD texts current, decides victory and defeat of wave battles, opens the result table and
// credits its reward, owns the pause and the battle's time scale, shows damage numbers and the
// weapon pick-up button, and holds the battle's effect catalogue.
//
// Every scene reference may be absent: a level built in code (tests, tools) simply shows nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/damager_args.h"
#include "core/effect_view_repository.h"
#include "core/enums.h"
#include "core/level_data.h"
#include "engine/object/registry.h"

namespace ink {
class Animator;
class AudioSource;
class Button;
class Text;
}  // namespace ink

namespace inkfront {

class Creature;
class DamageText;

// What the level reads from a wave spawner. The spawner component implements it; the level finds
// it on the objects named by instanceEnemy and instanceAlly.
class ISpawnerTotals {
 public:
  virtual ~ISpawnerTotals() = default;
  virtual std::int32_t TotalWaves() const = 0;      // the spawner's AmountWaves
  virtual std::int32_t TotalCreatures() const = 0;  // the spawner's CountTotalEnemy
};

class Level : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<Level>& t);  // level.cpp: needs the full field types

  static Level* Instance;
  static ink::Event<> EventWin;
  static ink::Event<> EventLose;
  // A mission battle was lost: the mission briefing shows its defeat screen.
  static ink::Event<> EventMissionLose;
  // The battle's result was declared, by the level's own rules or by a mission (once, at the
  // declaration; the table opens after its delay).
  static ink::Event<GameResult> EventResultDeclared;
  static bool IsWin;              // while true, bullets deal no damage
  static CurrentLevelData LevelData;

  static constexpr float kResultDelay = 3;  // seconds between the end of a battle and its table
  static inline const std::string SCENE_MENU = "Menu";

  // Settings.
  float TimeScaleLevel = 1;  // the time scale that pause and resurrection restore
  float timeLifeBlood = 15;  // seconds a blood splash stays
  bool additionalVictoryConditions = false;  // the mission, not the last kill, wins the battle
  bool LevelNotWallBlood = false;  // no walls here (roofs, outdoors): splashes leave no wall stain

  // Spawners (objects carrying an ISpawnerTotals); either may be absent.
  ink::Ref<ink::GameObject> instanceEnemy;
  ink::Ref<ink::GameObject> instanceAlly;

  // HUD texts.
  ink::Ref<ink::Text> amountEnemyText, amountAllyText, difficaltyLevelText, amountGrenadeText, amountHealthText,
      wavesText, textIdWeaponButtonReplacment, killsCount, scoreText, comboCountText;
  // Result table texts.
  ink::Ref<ink::Text> finalTimeText, finalKillsText, finalExperienceText, finalMoneyText, finalDifficaltyText,
      finalButtonResultSwitchedText;
  // The table's heading ("Victory" or "Defeat", in these colours) and its score (as credited,
  // rounded) and combo point rows.
  ink::Ref<ink::Text> finalResultText, finalScoreText, finalComboText;
  ink::Color victoryColor{1.0f, 0.82f, 0.35f, 1}, defeatColor{1.0f, 0.42f, 0.36f, 1};
  // Panels and controls.
  ink::Ref<ink::GameObject> popUpResult, popUpPause, buttonWeaponReplacement, button;
  ink::Ref<ink::Button> result;
  ink::Ref<ink::Animator> x2;
  ink::Ref<ink::GameObject> containerDamageTextNotification;
  // Flashed where the player's bullet hits an enemy, zombie or vehicle (a head shot has its own).
  ink::TemplateRef hitMarker, headHitMarker;
  // UI animations.
  ink::Ref<ink::Animator> animBorderBloodDamage, animationCombo, animationScore;
  // Audio.
  ink::Ref<ink::AudioSource> backMusic, finalClip;
  std::string win, lose;  // clip names

  // Counters.
  float currentLevelTime = 0;
  float currentLevelKills = 0;
  std::int32_t currentLevelExp = 0;
  std::int32_t currentLevelMoney = 0;
  std::int32_t comboPoint = 0;
  float score = 0;
  std::int32_t countEnemy = 0;
  std::int32_t countAlly = 0;
  std::int32_t countKills = 0;
  bool IsPause = false;
  GameResult currentGameResult = GameResult::Win;

  // Cached translations.
  std::string lang_cash_kills, lang_cash_com1, lang_cash_com2, lang_cash_left, lang_cash_dif, lang_cash_ally;

  // Published and loaded at creation, so creatures made in the same scene load find them.
  Level();
  ~Level() override;

  const EffectViewRepository& Effects() const { return effects_; }
  const ink::TemplateRef& Effect(const std::string& id) const { return effects_.TryGetEffect(id); }

  // Counters and HUD (level_counters.cpp).
  static std::int32_t GetBonusValue(std::int32_t index);
  void UpdateBodyCount(std::int32_t count);
  void UpdateWave(std::int32_t wave);
  // More enemies are on their way than the spawner counted when the battle began (a new survival
  // wave): they join "Enemies left".
  void AddEnemies(std::int32_t count);
  void CreatureDie(const DamagerArgs& args);
  // A spawner switched on during the battle (a mission's attack) brings this many more enemies.
  void CountMoreEnemies(std::int32_t amount);

  // Hits and pick-ups (level_damage.cpp).
  void OnApplyDamage(const DamagerArgs& args);
  void WeaponCollision(Creature* creature, bool active, const std::string& id);

  // End of the battle (level_result.cpp). The first call ends the battle and schedules the table;
  // later calls (the player dying after the last kill, kills past zero) change nothing, so the
  // reward is credited once and the table's button loads one scene.
  bool ShowResultTable(GameResult result, float timeDelay);
  // Opens the table and credits the reward; only the first opening does.
  void EndLevelShowTable();
  // Credits the reward a second time; only once, only after a win and once the table has opened.
  void X2Reward();
  bool BattleEnded() const { return ended_; }
  bool TableShown() const { return tableShown_; }
  bool RewardDoubled() const { return doubled_; }

  // Pause (level_pause.cpp).
  void Pause();
  void UnPause();
  // A window that stops the battle while it is open (the field shop on Easy): the time scale is 0
  // until it lets go, and a pause ended meanwhile does not start the battle again.
  void HoldTime(bool hold);
  bool TimeHeld() const { return timeHeld_; }
  // The pause panel's other two buttons: play this level again from its start; go to the menu.
  void Restart();
  void LoadMenu();
  // Loads a scene by name at the end of the frame; a scene that does not exist is logged and the
  // battle stays as it is (nothing is torn down). False then.
  bool LoadSceneByName(const std::string& name);

  // A fatal hit on the player: the scene's resurrection offer decides; without one, the player dies.
  void ShowPopUpRewardedDead(DamagerArgs e);
  // Spend grenades or med-kits of the profile (0 only refreshes the counts).
  void ChangeAmountGrenade(std::int32_t amount);
  void ChangeAmountHealth(std::int32_t amount);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  // Enemies still to come from the scene's position spawners (ambushes), counted among the
  // enemies left so that the battle is not won before they have sprung and fallen.
  std::int32_t AmbushEnemies() const;
  // Enemies the scene's other spawners will send (the waves a mission lets loose at its steps),
  // counted among the enemies left in a battle the mission wins, so the count never runs below zero.
  std::int32_t MissionSpawnerEnemies() const;
  // No spawner of the scene sends anything more (the result table is open), nor the air.
  void StopSpawners();
  // No more air drops, air strikes or helicopter raids, and their warnings go (the battle is
  // decided, or its table open).
  void StopAirSupport();
  // When the waves have all been sent and fought off but ambushes the player never walked into
  // still hold counted enemies, those ambushes spring: the battle is finished by fighting them,
  // never left waiting for enemies that would not come.
  void SpringIdleAmbushes();

  // The totals of the spawners named by instanceEnemy / instanceAlly; null when absent.
  const ISpawnerTotals* EnemySpawner() const;
  const ISpawnerTotals* AllySpawner() const;

 private:
  void ShowWave(std::int32_t wave);
  void RefreshKills();
  void RefreshScore();
  void RefreshEnemies();
  void RefreshAllies();
  void RefreshCombo();
  void SetUpResultButton();
  void ShowHeading();
  void ShowHitMarker(const DamagerArgs& args);

  EffectViewRepository effects_;
  ink::TemplateRef damageTemplate_;
  std::vector<ink::Connection> resultListeners_;
  bool ended_ = false;
  bool tableShown_ = false;
  bool doubled_ = false;
  bool timeHeld_ = false;
};

}  // namespace inkfront

#pragma once
// Constants: the game's shared tuning numbers, resource paths, effect ids, skeleton slot and
// animation names, and the small bonus tables.
//
// Texts are `const std::string` rather than string_view: catalogues, skeletons and resource loaders
// take them as std::string keys, so a constant is passed by reference with no copy, and still
// converts to std::string_view for free where an API takes that. They are inline variables defined
// here, so any global initialised in a file that includes this header sees them already built.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>

#include "core/enums.h"
#include "core/named_field.h"
#include "engine/base/math.h"

namespace inkfront {

class Constants {
 public:
  Constants() = delete;

  // Numbers.
  static constexpr std::int32_t ARMOR_INFLICT = 4;  // health loses damage / this while armour holds
  static constexpr float VELOCITY_DEAD_H = 0.1f;    // dead body's horizontal speed per damage × direction
  static constexpr float VELOCITY_DEAD_V = 0.0f;
  static constexpr float TIME_JUMP = 0.5f;                // seconds a jump pushes forward
  static constexpr float DURATION_SHOT_ANIMATION = 0.2f;  // shortest gap between shot animations
  static constexpr std::int32_t NUMBER_OF_KEYS_TO_OPEN_THE_CHEST = 6;
  static constexpr float MAX_RECLINE = 3.9f;  // cap, in degrees, of the spread bought with accuracy
  // Per upgrade level; the profile's UpgradeLevels are 0 health, 1 accuracy, 2 armour, 3 reload.
  static constexpr std::int32_t HEALTH_FACTOR_UPGRADE = 2;
  static constexpr std::int32_t ARMOR_FACTOR_UPGRADE = 2;
  static constexpr float ACCURACY_FACTOR_UPGRADE = 0.04f;   // degrees of spread removed
  static constexpr float RELOADING_FACTOR_UPGRADE = 0.02f;  // fraction of reload time removed
  static constexpr float TIME_RELOAD_BOOSTER = 30.0f;       // seconds until a used booster is ready
  static constexpr ink::Vec3 DROP_FACTOR_AT_HEIGHT{0.0f, 2.0f, 0.0f};  // dropped weapon's offset from the gun

  // Files, skins and materials.
  static inline const std::string EMPTY = "";
  static inline const std::string NAME_SAVE_FILE = "Save.json";
  static inline const std::string SKIN_RIFLES = "Weapons/Rifles";
  static inline const std::string SKIN_PISTOLS = "Weapons/Pistols";
  static inline const std::string SKIN_LAUNCHERS = "Weapons/Launchers";
  static inline const std::string SKIN_SUBMACHINES = "Weapons/Submachines";
  static inline const std::string NAME_MATERIAL_STICKMAN = "Stickman_Stickman4 (Instance)";
  static inline const std::string MATERIAL_SHADER_NAME = "_FillColor";

  // Templates and data assets loaded by path.
  static inline const std::string PATH_GRENADE = "Prefabs/Weapon/grenade";
  static inline const std::string PATH_WEAPON_DROPED = "Prefabs/Weapon/weapon droped";
  static inline const std::string PATH_EXPLOSIVE_DIED = "Prefabs/Weapon/boomEnemy";
  static inline const std::string PATH_SMOKE_GRENADE = "Prefabs/Weapon/smoke grenade";
  static inline const std::string PATH_EFFECT_VIEW_REPOSITORY = "SO/Repository/Effect Repository";
  static inline const std::string PATH_PREFAB_DAMAGE = "Prefabs/Weapon/damage text";

  // Tag of floor colliders.
  static inline const std::string TAG_FLOOR = "floor";

  // Keys of the effect catalogue.
  static inline const std::string EFFECT_LEGS = "legs_smoke";
  static inline const std::string EFFECT_HEALTH_RESET = "health_reset";
  static inline const std::string EFFECT_ARMOR_RESET = "armor_reset";
  static inline const std::string EFFECT_AMMO_RESET = "ammo_reset";
  static inline const std::string EFFECT_SLEEVE = "sleeve";
  static inline const std::string EFFECT_CLIP = "clip";
  static inline const std::string EFFECT_RATE_OF_ATTACK = "rate of fire";
  static inline const std::string EFFECT_INF_AMMO = "ammo inf";

  // Skeleton slots and skins.
  static inline const std::string BONE_PISTOLS_HIP = "pistols-hip";
  static inline const std::string BONE_WEAPON_BACK = "weapons-back";
  static inline const std::string BONE_RIFLES = "rifles";
  static inline const std::string DEFAUlT = "default";  // the skin without clothes

  // Animation names.
  static inline const std::string WALK = "walk";
  static inline const std::string WALK_REVERSE = "walk-reverse";
  static inline const std::string RUN = "run";
  static inline const std::string IDLE = "idle";
  static inline const std::string SHOOT = "shoot";
  static inline const std::string CROUCH_IDLE = "crouch-idle";
  static inline const std::string CROUCH_WALK = "crouch-walk";
  static inline const std::string CROUCH_WALK_REVERSE = "crouch-walk-reverse";
  static inline const std::string RELOADING_LAUNCHER = "reloading-launcher";
  static inline const std::string RELOADING_PISTOL = "reloading-pistol";
  static inline const std::string RELOADING_RIFLE = "reloading-rifle";
  static inline const std::string RELOADING_BULLPUP = "reloading-bullpup";
  static inline const std::string RELOADING_SHTGUN1 = "reloading-shotgun1";
  static inline const std::string RELOADING_SUBMACHINE = "reloading-submachine";
  static inline const std::string JUMP = "jump";
  static inline const std::string GRENADE_THROW = "grenade-throw";
  static inline const std::string WEAPON_PICKUP = "weapon-pickup";
  static inline const std::string ZOOMBIE_RUN = "zombie_run";
  static inline const std::string ZOMBIE_WALK = "zombie_walk";
  static inline const std::string ZOMBIE_ATTACK = "zombie_attack";
  static inline const std::string HOSTAGE_CROUCH_IDLE = "hostage-crouch-idle";

  // Bonus tables, indexed by ToInt(DifficultyType) for the first three and by
  // ToInt(TypeNotificationSeries) for the last. Titles are labels only.
  static inline const std::array<NamedField<std::int32_t>, 3> BonusMoney{{
      {"easy", 3}, {"medium", 6}, {"hard", 9}}};
  static inline const std::array<NamedField<std::int32_t>, 3> BonusExperience{{
      {"easy", 2}, {"medium", 4}, {"hard", 6}}};
  static inline const std::array<NamedField<float>, 3> BonusKillMoney{{
      {"easy", 0.5f}, {"medium", 1.0f}, {"hard", 1.5f}}};
  static inline const std::array<NamedField<std::int32_t>, 12> CombinationBonusMoney{{
      {"DoubleKill", 1},
      {"Ace", 3},
      {"HeadShot", 1},
      {"Godlike", 3},
      {"GrenadeMaster", 1},
      {"Killer", 1},
      {"MonsterKill", 1},
      {"OneShotOnKill", 1},
      {"Rampage", 3},
      {"Unstoppable", 2},
      {"WickedSick", 1},
      {"MegaKill", 2},
  }};

  // The skeleton slot in which a held weapon of this type is shown: "pistols", "submachines",
  // "rifles", "launchers"; shotguns and bullpups sit in the rifles slot. EMPTY for a number that is
  // no weapon type.
  static const std::string& GetSlotNameByWeaponType(WeaponType type);
};

namespace detail {
// True when the enumeration's values are exactly 0, 1, 2, ... in declaration order, so that a
// table with one row per value can be indexed by the value's number.
template <class E>
constexpr bool IndexesTable(std::size_t rows) {
  const auto& values = ink::EnumTraits<E>::values;
  if (values.size() != rows) return false;
  for (std::size_t i = 0; i < values.size(); ++i)
    if (ToInt(values[i].first) != static_cast<std::int32_t>(i)) return false;
  return true;
}
}  // namespace detail

static_assert(detail::IndexesTable<DifficultyType>(std::tuple_size_v<decltype(Constants::BonusMoney)>));
static_assert(detail::IndexesTable<DifficultyType>(std::tuple_size_v<decltype(Constants::BonusExperience)>));
static_assert(detail::IndexesTable<DifficultyType>(std::tuple_size_v<decltype(Constants::BonusKillMoney)>));
static_assert(detail::IndexesTable<TypeNotificationSeries>(
    std::tuple_size_v<decltype(Constants::CombinationBonusMoney)>));

}  // namespace inkfront

#pragma once
// The game's enumerations. Their numbers are fixed: they index the bonus tables, multiply spreads and
// are written to data files; their names (EnumTraits below) are read and written as text, and a few
// double as skeleton slot, animation or translation-key names, so both spellings are load-bearing.
#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/enum_traits.h"

namespace inkfront {

// The name doubles as the skeleton slot the cloth is attached to.
enum class ClothType : std::int32_t { helmets = 0, backpacks = 1 };

// Wave and mission campaigns keep separate opened-level counters; Other is the duel.
enum class TypeLevel : std::int32_t { Destroyer = 0, Mission = 1, Survival = 2, Other = 3 };

// Indexes the per-difficulty bonus tables; the lower-case name is the label's translation key.
enum class DifficultyType : std::int32_t { Easy = 0, Medium = 1, Hard = 2 };

enum class GameResult : std::int32_t { Win = 0, Lose = 1 };

enum class StateCreature : std::int32_t {
  Idle = 0,
  Walk = 1,
  Run = 2,
  Dead = 3,
  Jump = 4,
  Crouch_idle = 5,
  Crouch_walk = 6,
  Grenade_throw = 7,
  Reload = 8,
  Weapon_pickup = 9,
  Zombie_walk = 10,
  Zombie_run = 11,
  Zombie_attack = 12,
  Hostages_Crouch_Idle = 13,
  Reverse_Walk = 14,
  Reverse_Walk_Crouch = 15,
  Shoot_Looping = 16,
  Shoot_Not_Looping = 17,
};

// Indexes Constants::CombinationBonusMoney; the name is the notification's animation name.
enum class TypeNotificationSeries : std::int32_t {
  doublekill = 0,
  ace = 1,
  headshot = 2,
  godlike = 3,
  grenademaster = 4,
  killer = 5,
  monsterkill = 6,
  shot1kill = 7,
  rampage = 8,
  unstoppable = 9,
  wickedsick = 10,
  megakill = 11,
};

// Content of an air-dropped crate.
enum class AirType : std::int32_t { Health = 0, Ammo = 1, Armor = 2 };

enum class ChestRewardType : std::int32_t { Money = 0, Experience = 1, Grenade = 2, Health = 3, Weapon = 4 };

// The number is the sign of the shift along x.
enum class OffsetType : std::int32_t { right = 1, left = -1 };

// Goods of the in-mission shop.
enum class ShoperType : std::int32_t { Health = 0, Ammo = 1, Weapon = 2 };

// The number multiplies the random spread angle, hence no 0.
enum class ScatterType : std::int32_t { Exactly = 1, Low = 2, Medium = 3, High = 4 };

// Selects muzzle point, reload animation, skin and slot.
enum class WeaponType : std::int32_t { Pistol = 0, Submachine = 1, Rifle = 2, Launcher = 3, ShotGun = 4, Bullpup = 5 };

// The enumeration's number, for indexing tables and for arithmetic.
template <class E>
  requires std::is_enum_v<E>
constexpr std::int32_t ToInt(E value) {
  return static_cast<std::int32_t>(value);
}

}  // namespace inkfront

template <>
struct ink::EnumTraits<inkfront::ClothType> {
  using E = inkfront::ClothType;
  static constexpr std::array<std::pair<E, std::string_view>, 2> values{{
      {E::helmets, "helmets"},
      {E::backpacks, "backpacks"},
  }};
};

template <>
struct ink::EnumTraits<inkfront::TypeLevel> {
  using E = inkfront::TypeLevel;
  static constexpr std::array<std::pair<E, std::string_view>, 4> values{{
      {E::Destroyer, "Destroyer"},
      {E::Mission, "Mission"},
      {E::Survival, "Survival"},
      {E::Other, "Other"},
  }};
};

template <>
struct ink::EnumTraits<inkfront::DifficultyType> {
  using E = inkfront::DifficultyType;
  static constexpr std::array<std::pair<E, std::string_view>, 3> values{{
      {E::Easy, "Easy"},
      {E::Medium, "Medium"},
      {E::Hard, "Hard"},
  }};
};

template <>
struct ink::EnumTraits<inkfront::GameResult> {
  using E = inkfront::GameResult;
  static constexpr std::array<std::pair<E, std::string_view>, 2> values{{
      {E::Win, "Win"},
      {E::Lose, "Lose"},
  }};
};

template <>
struct ink::EnumTraits<inkfront::StateCreature> {
  using E = inkfront::StateCreature;
  static constexpr std::array<std::pair<E, std::string_view>, 18> values{{
      {E::Idle, "Idle"},
      {E::Walk, "Walk"},
      {E::Run, "Run"},
      {E::Dead, "Dead"},
      {E::Jump, "Jump"},
      {E::Crouch_idle, "Crouch_idle"},
      {E::Crouch_walk, "Crouch_walk"},
      {E::Grenade_throw, "Grenade_throw"},
      {E::Reload, "Reload"},
      {E::Weapon_pickup, "Weapon_pickup"},
      {E::Zombie_walk, "Zombie_walk"},
      {E::Zombie_run, "Zombie_run"},
      {E::Zombie_attack, "Zombie_attack"},
      {E::Hostages_Crouch_Idle, "Hostages_Crouch_Idle"},
      {E::Reverse_Walk, "Reverse_Walk"},
      {E::Reverse_Walk_Crouch, "Reverse_Walk_Crouch"},
      {E::Shoot_Looping, "Shoot_Looping"},
      {E::Shoot_Not_Looping, "Shoot_Not_Looping"},
  }};
};

template <>
struct ink::EnumTraits<inkfront::TypeNotificationSeries> {
  using E = inkfront::TypeNotificationSeries;
  static constexpr std::array<std::pair<E, std::string_view>, 12> values{{
      {E::doublekill, "doublekill"},
      {E::ace, "ace"},
      {E::headshot, "headshot"},
      {E::godlike, "godlike"},
      {E::grenademaster, "grenademaster"},
      {E::killer, "killer"},
      {E::monsterkill, "monsterkill"},
      {E::shot1kill, "shot1kill"},
      {E::rampage, "rampage"},
      {E::unstoppable, "unstoppable"},
      {E::wickedsick, "wickedsick"},
      {E::megakill, "megakill"},
  }};
};

template <>
struct ink::EnumTraits<inkfront::AirType> {
  using E = inkfront::AirType;
  static constexpr std::array<std::pair<E, std::string_view>, 3> values{{
      {E::Health, "Health"},
      {E::Ammo, "Ammo"},
      {E::Armor, "Armor"},
  }};
};

template <>
struct ink::EnumTraits<inkfront::ChestRewardType> {
  using E = inkfront::ChestRewardType;
  static constexpr std::array<std::pair<E, std::string_view>, 5> values{{
      {E::Money, "Money"},
      {E::Experience, "Experience"},
      {E::Grenade, "Grenade"},
      {E::Health, "Health"},
      {E::Weapon, "Weapon"},
  }};
};

template <>
struct ink::EnumTraits<inkfront::OffsetType> {
  using E = inkfront::OffsetType;
  static constexpr std::array<std::pair<E, std::string_view>, 2> values{{
      {E::right, "right"},
      {E::left, "left"},
  }};
};

template <>
struct ink::EnumTraits<inkfront::ShoperType> {
  using E = inkfront::ShoperType;
  static constexpr std::array<std::pair<E, std::string_view>, 3> values{{
      {E::Health, "Health"},
      {E::Ammo, "Ammo"},
      {E::Weapon, "Weapon"},
  }};
};

template <>
struct ink::EnumTraits<inkfront::ScatterType> {
  using E = inkfront::ScatterType;
  static constexpr std::array<std::pair<E, std::string_view>, 4> values{{
      {E::Exactly, "Exactly"},
      {E::Low, "Low"},
      {E::Medium, "Medium"},
      {E::High, "High"},
  }};
};

template <>
struct ink::EnumTraits<inkfront::WeaponType> {
  using E = inkfront::WeaponType;
  static constexpr std::array<std::pair<E, std::string_view>, 6> values{{
      {E::Pistol, "Pistol"},
      {E::Submachine, "Submachine"},
      {E::Rifle, "Rifle"},
      {E::Launcher, "Launcher"},
      {E::ShotGun, "ShotGun"},
      {E::Bullpup, "Bullpup"},
  }};
};

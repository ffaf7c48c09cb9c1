/*
 * Answers the per-difficulty questions about a wave entry by choosing among its three authored
 * values. The number getters share one template that returns a copy, while the weapon lists have
 * their own switch because they are handed out by reference.
 */
#include "core/wave.h"

#include "core/difficulty.h"

namespace inkfront {

namespace {
template <class T>
T AtDifficulty(const T& easy, const T& medium, const T& hard, const T& otherwise) {
  switch (CurrentDifficulty::Get()) {
    case DifficultyType::Easy: return easy;
    case DifficultyType::Medium: return medium;
    case DifficultyType::Hard: return hard;
  }
  // Reached only when the enum holds a number outside its three names.
  return otherwise;
}
// Lives as long as the program, so the reference Weapons() returns stays valid.
const WeaponArray kNoWeapons;
}  // namespace

float SettingsWave::ShootingTimeReaction() const { return AtDifficulty(ReactionEasy, ReactionMedium, ReactionHard, 0.0f); }
std::int32_t SettingsWave::ArmorCreature() const { return AtDifficulty(ArmorEasy, ArmorMedium, ArmorHard, 0); }
std::int32_t SettingsWave::HealthCreature() const { return AtDifficulty(HealthEasy, HealthMedium, HealthHard, 0); }
float SettingsWave::Speed() const { return AtDifficulty(SpeedEasy, SpeedMedium, SpeedHard, 0.0f); }
std::int32_t SettingsWave::Amount() const { return AtDifficulty(AmountEasy, AmountMedium, AmountHard, 0); }

const WeaponArray& SettingsWave::Weapons() const {
  switch (CurrentDifficulty::Get()) {
    case DifficultyType::Easy: return weapons;
    case DifficultyType::Medium: return weaponsMedium;
    case DifficultyType::Hard: return weaponsHard;
  }
  return kNoWeapons;
}

}  // namespace inkfront

#pragma once
// SaveData: the record of the save file "Save.json", one compact JSON object whose members are
// these fields, named and ordered as here:
//   {"IdWeaponFirst":"rifle_carbine",...,"Color":{"r":0,"g":0,"b":0,"a":1},...,"Meds":[true,false]}
// Items are named by Id; the owned-flag lists are positional in the catalogue's order.
//
// Reading is a pure function of the text, so damage can be tested (and fuzzed) without files: a
// text that is not a JSON object within the size and depth limits yields nothing; a member of the
// wrong kind or out of range is reported and left out, and the rest still counts.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace inkfront {

// The stick figure's colour, each channel in 0..1.
struct SaveColor {
  float r = 0, g = 0, b = 0, a = 0;
  bool operator==(const SaveColor&) const = default;
};

// On construction lists are empty, texts null, numbers 0 and flags false.
struct SaveData {
  std::optional<std::string> IdWeaponFirst;    // the main (non-pistol) weapon
  std::optional<std::string> IdWeaponSecond;   // the pistol
  std::optional<std::string> IdGrenade;        // the equipped grenade kind
  std::optional<std::string> IdClothHelmet;
  std::optional<std::string> IdClothBackpack;
  std::optional<std::string> IdMed;            // the equipped med-kit kind
  std::int32_t CountHealth = 0;                // med-kits held of the equipped kind
  std::int32_t CountGrenade = 0;               // grenades held of the equipped kind
  std::int32_t LevelDOpenedCount = 0;
  std::int32_t LevelMOpenedCount = 0;
  SaveColor Color;
  std::int32_t Money = 0;
  std::int32_t Exp = 0;
  bool Sound = false;
  bool Music = false;
  bool CameraShaking = false;
  bool Blood = false;
  bool Target = false;
  std::int32_t KeyCount = 0;
  std::vector<std::int32_t> UpgradeLevels;  // 0 health, 1 accuracy, 2 armour, 3 reloading
  std::vector<bool> Weapons;                // owned flags, catalogue order
  std::vector<bool> Cloths;
  std::vector<bool> Grenades;
  std::vector<bool> Meds;

  bool operator==(const SaveData&) const = default;
};

// A real save is about a kilobyte; anything far larger is not one of ours.
inline constexpr std::size_t kMaxSaveBytes = 1u << 20;
// The record nests two deep (the colour, the lists); deeper text is refused before it is built.
inline constexpr int kMaxSaveDepth = 16;
// Upgrade levels run from 0 to 100 (the panels show "level/100").
inline constexpr std::int32_t kMaxUpgradeLevel = 100;

struct SaveParse {
  SaveData data;
  // False when the text is not a JSON object within the limits: nothing in `data` counts.
  bool readable = false;
  // Members read from the text; the others (missing, wrong kind, out of range) keep the
  // profile's own values.
  std::set<std::string, std::less<>> taken;
  // Positions in the taken lists whose element was unusable: those keep the profile's values.
  std::set<std::pair<std::string, std::size_t>, std::less<>> skipped;
  // What was wrong, each naming its member (and position): "\"Money\" is -5, below 0".
  std::vector<std::string> problems;

  bool Taken(std::string_view member) const { return taken.find(member) != taken.end(); }
  bool Skipped(std::string_view member, std::size_t index) const {
    return skipped.count({std::string(member), index}) != 0;
  }
};

SaveParse ParseSaveData(std::string_view text);

// The compact JSON text of the record, members in order.
std::string SerializeSaveData(const SaveData& data);

}  // namespace inkfront

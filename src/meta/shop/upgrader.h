#pragma once
// Upgrader: the upgrade panel. Four stats of the profile (health, accuracy, armour, reloading)
// rise one level at a time for experience: the next level costs level × 100 + 300. Each shows
// its level's Roman name, a fill bar and "level/100"; the highest level is the last name's.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/registry.h"

namespace ink {
class Button;
class Image;
class Text;
}  // namespace ink

namespace inkfront {

class Upgrader : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<Upgrader>& t);  // fields in the .cpp: they need the full types

  static constexpr std::int32_t kBasePrice = 300, kPricePerLevel = 100;

  std::vector<std::string> romainNumbers;  // level L shows element L
  std::vector<ink::Ref<ink::Text>> texts;  // per upgrade: its level's name
  std::vector<ink::Ref<ink::Text>> textsPercent;
  std::vector<ink::Ref<ink::Text>> prices;
  std::vector<ink::Ref<ink::Image>> images;  // fill bars
  std::vector<ink::Ref<ink::Button>> buttons;  // button i upgrades stat i
  std::int32_t price = 0;  // the last computed price

  static std::int32_t PriceOf(std::int32_t level) { return level * kPricePerLevel + kBasePrice; }
  // The highest level: the last of the names (0 without names).
  int MaxLevel() const { return romainNumbers.empty() ? 0 : static_cast<int>(romainNumbers.size()) - 1; }

  // Bound to button `booster`: one level more for its price, when affordable and not at the top.
  void Upgrade(int booster);

  void OnEnable() override;
  void Start() override;

 private:
  void ShowLevel(std::size_t upgrade);
  void RefreshTexts();
};

}  // namespace inkfront

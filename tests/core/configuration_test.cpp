/*
 * Checks how a wave entry parsed from JSON becomes a creature's values through
 * Configuration::Setup. The fixture fills a small ItemRepository first, because the ids in the
 * JSON are matched with its objects while the wave is being read. The current difficulty is state
 * shared by the whole process: the getters of SettingsWave consult it on every call, while a
 * Configuration keeps what its own Setup copied. Each test therefore sets the difficulty before it
 * calls Setup or a getter.
 */
#include <gtest/gtest.h>

#include "core/configuration.h"
#include "core/difficulty.h"

namespace inkfront {
namespace {

// Waves as a battle scene writes them, against a small catalogue.
class ConfigurationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters to the tests: index 0 is the pistol and index 1 the smg, and they are
    // compared by position.
    for (const char* id : {"pistol", "smg", "rifle"}) {
      auto w = std::make_shared<WeaponSO>();
      w->Id = id;
      repository_.weaponsSo.push_back(w);
    }
    auto helmet = std::make_shared<ClothSO>();
    helmet->Id = "helmet_steel";
    repository_.clothsSo.push_back(helmet);
  }
  // The difficulty outlives the fixture, so without this reset a test that ends on Hard, or on the
  // invalid number 7, would pass it on to the next one.
  void TearDown() override { CurrentDifficulty::Set(DifficultyType::Easy); }

  static Wave Read(const char* json) {
    Wave wave;
    ink::LoadContext ctx;
    ink::FieldCodec<Wave>::Read(ink::Json::parse(json), wave, ctx);
    return wave;
  }

  // Values differ between the three difficulties, so picking the wrong column shows. The medium
  // weapons are listed in the reverse of catalogue order, which proves that the wave's order is
  // kept.
  static constexpr const char* kWave = R"({"Creatures": [{"CreaturePrefab": "Prefabs/Creatures/soldier", "Settings": {
      "weapons": ["pistol"], "weaponsMedium": ["smg", "pistol"], "weaponsHard": ["rifle"],
      "helmet": "helmet_steel", "backPuck": null, "mainColor": "#204060", "damageOther": 7,
      "dropWeapon": true, "regeneration": false, "explosionOnDeath": true, "spawnPosition": [0, 1, 0],
      "AmountEasy": 0, "AmountMedium": 2, "AmountHard": 3,
      "ReactionEasy": 1.5, "ReactionMedium": 1.0, "ReactionHard": 0.5,
      "SpeedEasy": 2, "SpeedMedium": 3, "SpeedHard": 4,
      "ArmorEasy": 0, "ArmorMedium": 10, "ArmorHard": 20,
      "HealthEasy": 50, "HealthMedium": 75, "HealthHard": 100}}]})";

  ItemRepository repository_;
};

TEST_F(ConfigurationTest, SetupResolvesAtTheCurrentDifficulty) {
  const Wave wave = Read(kWave);
  const GeneralInfoWave& entry = wave.Creatures.at(0);
  struct Row {
    DifficultyType difficulty;
    int amount, armor, health;
    float reaction, speed;
    const char* firstWeapon;
  };
  for (const Row& row : {Row{DifficultyType::Easy, 0, 0, 50, 1.5f, 2, "pistol"},
                         Row{DifficultyType::Medium, 2, 10, 75, 1.0f, 3, "smg"},
                         Row{DifficultyType::Hard, 3, 20, 100, 0.5f, 4, "rifle"}}) {
    SCOPED_TRACE(std::string(ink::EnumName(row.difficulty)));
    CurrentDifficulty::Set(row.difficulty);
    Configuration c;
    // Set before Setup on purpose: the -1 checked at the end survives only if Setup leaves
    // Direction alone.
    c.Direction = -1;
    c.Setup(entry);
    EXPECT_EQ(entry.Settings.Amount(), row.amount);
    EXPECT_EQ(c.ArmorCreature, row.armor);
    EXPECT_EQ(c.HealthCreature, row.health);
    EXPECT_FLOAT_EQ(c.ShootingTimeReaction, row.reaction);
    EXPECT_FLOAT_EQ(c.Speed, row.speed);
    // Has to be an ASSERT, since the next line dereferences the array.
    ASSERT_TRUE(c.Weapons);
    EXPECT_EQ(c.Weapons->at(0)->Id, row.firstWeapon);
    // The difficulty-free values, and Direction left to the caller.
    EXPECT_EQ(c.Helmet, repository_.clothsSo[0]);
    EXPECT_EQ(c.BackPuck, nullptr);
    EXPECT_EQ(c.DamageOther, 7);
    EXPECT_TRUE(c.DropWeapon);
    EXPECT_FALSE(c.Regeneration);
    EXPECT_TRUE(c.ExplosionOnDeath);
    EXPECT_EQ(c.SpawnPoint, (ink::Vec3{0, 1, 0}));
    EXPECT_EQ(c.MainColor, ink::ParseColor("#204060"));
    EXPECT_EQ(c.Direction, -1);
  }
}

TEST_F(ConfigurationTest, CreaturesOfOneEntryShareOneWeaponsArrayOfCatalogueObjects) {
  CurrentDifficulty::Set(DifficultyType::Medium);
  const Wave wave = Read(kWave);
  Configuration a, b;
  a.Setup(wave.Creatures[0]);
  b.Setup(wave.Creatures[0]);
  // The handles are compared, not the contents, so a separate array holding the same weapons would
  // fail.
  EXPECT_EQ(a.Weapons, b.Weapons);
  EXPECT_EQ(a.Weapons, wave.Creatures[0].Settings.weaponsMedium);
  EXPECT_EQ(a.Weapons->at(0), repository_.weaponsSo[1]);  // the catalogue's own definition
  EXPECT_EQ(a.Weapons->at(1), repository_.weaponsSo[0]);
}

TEST_F(ConfigurationTest, DifficultyIsReadAtEachCallAndMadeCreaturesKeepTheirs) {
  const Wave wave = Read(kWave);
  const SettingsWave& s = wave.Creatures[0].Settings;
  CurrentDifficulty::Set(DifficultyType::Easy);
  EXPECT_EQ(s.Amount(), 0);  // this entry yields nothing at Easy
  Configuration early;
  early.Setup(wave.Creatures[0]);
  CurrentDifficulty::Set(DifficultyType::Hard);
  EXPECT_EQ(s.Amount(), 3);
  Configuration late;
  late.Setup(wave.Creatures[0]);
  // Both creatures come from the same entry, yet the change to Hard does not reach the one set up
  // at Easy.
  EXPECT_EQ(early.HealthCreature, 50);
  EXPECT_EQ(late.HealthCreature, 100);
  EXPECT_EQ(early.Weapons->at(0)->Id, "pistol");
}

TEST_F(ConfigurationTest, ANumberThatIsNoDifficultyGivesNothing) {
  const Wave wave = Read(kWave);
  // No enumerator has the number 7; the getters must answer zero or null instead of falling back
  // to one of the real levels.
  CurrentDifficulty::Set(static_cast<DifficultyType>(7));
  const SettingsWave& s = wave.Creatures[0].Settings;
  EXPECT_EQ(s.Amount(), 0);
  EXPECT_EQ(s.HealthCreature(), 0);
  EXPECT_EQ(s.ArmorCreature(), 0);
  EXPECT_EQ(s.Speed(), 0);
  EXPECT_EQ(s.ShootingTimeReaction(), 0);
  EXPECT_EQ(s.Weapons(), nullptr);
}

TEST_F(ConfigurationTest, UnknownItemsInAWaveAreErrorsNamingThem) {
  EXPECT_THROW(
      {
        try {
          // The message is checked inside and the exception thrown again, so that the outer
          // EXPECT_THROW still sees its type. As "pistol" is in the catalogue, only 'laser' can be
          // at fault.
          Read(R"({"Creatures": [{"Settings": {"weaponsHard": ["pistol", "laser"]}}]})");
        } catch (const ink::FieldError& e) {
          EXPECT_NE(std::string(e.what()).find("'laser'"), std::string::npos) << e.what();
          EXPECT_NE(std::string(e.what()).find("weaponsHard"), std::string::npos) << e.what();
          throw;
        }
      },
      ink::FieldError);
  // The id exists, but among the weapons: lookup goes by kind as well as by id.
  EXPECT_THROW(Read(R"({"Creatures": [{"Settings": {"helmet": "pistol"}}]})"), ink::FieldError);  // not a cloth
}

}  // namespace
}  // namespace inkfront

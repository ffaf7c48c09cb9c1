// The save record as text: its exact form, and what damaged texts yield.
#include "meta/save_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace inkfront {
namespace {

// Fixes the exact text of a save and how much damage the parser tolerates. The record built here
// has edge values on purpose: the largest 32-bit Money, a level of 100, a null text and an empty
// list. Its serialized form is the good text that other tests compare, cut or halve. ParseSaveData
// answers on two levels: a text that is not one complete JSON object is refused whole with a
// single problem, while in a readable object a bad member or list element is left out with its own
// problem and the rest is taken.
SaveData Sample() {
  SaveData d;
  d.IdWeaponFirst = "rifle_carbine";
  d.IdWeaponSecond = "pistol_p9";
  d.IdGrenade = "grenade_frag";
  d.IdClothHelmet = "helmet_cap";
  d.IdClothBackpack = std::nullopt;
  d.IdMed = "med_bandage";
  d.CountHealth = 2;
  d.CountGrenade = 3;
  d.LevelDOpenedCount = 4;
  d.LevelMOpenedCount = 3;
  d.Color = {0.1f, 0.25f, 1, 1};
  d.Money = 2147483647;
  d.Exp = 50;
  d.Sound = true;
  d.Music = false;
  d.CameraShaking = true;
  d.Blood = false;
  d.Target = true;
  d.KeyCount = 1;
  d.UpgradeLevels = {1, 0, 2, 100};
  d.Weapons = {true, false, true};
  d.Cloths = {true};
  d.Grenades = {true, false};
  d.Meds = {};
  return d;
}

TEST(SaveData, IsOneCompactObjectWithEveryMemberInOrderAndReadsBackTheSame) {
  const SaveData d = Sample();
  const std::string text = SerializeSaveData(d);
  // Comparing the whole string fixes the member order, the lack of spaces and the number format:
  // 0.1f is written as 0.1, not with its float error, and a whole channel as 1.0.
  EXPECT_EQ(text,
            "{\"IdWeaponFirst\":\"rifle_carbine\",\"IdWeaponSecond\":\"pistol_p9\",\"IdGrenade\":\"grenade_frag\","
            "\"IdClothHelmet\":\"helmet_cap\",\"IdClothBackpack\":null,\"IdMed\":\"med_bandage\",\"CountHealth\":2,"
            "\"CountGrenade\":3,\"LevelDOpenedCount\":4,\"LevelMOpenedCount\":3,"
            "\"Color\":{\"r\":0.1,\"g\":0.25,\"b\":1.0,\"a\":1.0},\"Money\":2147483647,\"Exp\":50,\"Sound\":true,"
            "\"Music\":false,\"CameraShaking\":true,\"Blood\":false,\"Target\":true,\"KeyCount\":1,"
            "\"UpgradeLevels\":[1,0,2,100],\"Weapons\":[true,false,true],\"Cloths\":[true],\"Grenades\":[true,false],"
            "\"Meds\":[]}");
  const SaveParse back = ParseSaveData(text);
  EXPECT_TRUE(back.readable);
  // The streamed front() is evaluated only when the check fails, that is when the list has an
  // entry.
  EXPECT_TRUE(back.problems.empty()) << back.problems.front();
  // All 24 members count as taken, including the null backpack and the empty Meds list.
  EXPECT_EQ(back.taken.size(), 24u);
  EXPECT_TRUE(back.data == d);
}

TEST(SaveData, ANewRecordHasNullTextsZeroNumbersAndEmptyLists) {
  const SaveParse back = ParseSaveData(SerializeSaveData(SaveData{}));
  EXPECT_TRUE(back.readable);
  EXPECT_TRUE(back.data == SaveData{});
  EXPECT_FALSE(back.data.IdWeaponFirst.has_value());
  EXPECT_TRUE(back.data.Weapons.empty());
}

TEST(SaveData, TextsThatAreNoSaveYieldNothingAndSayWhy) {
  const std::string good = SerializeSaveData(Sample());
  // Each text must fail for its own reason. The deep lists are balanced, so only their depth is
  // wrong. The large text also has a trailing comma, yet must be reported for its size, so the
  // length has to be judged before the syntax. 1e400 lies beyond a double's range of about
  // 1.8e308, and the byte 0xff never occurs in UTF-8.
  const struct {
    const char* what;
    std::string text;
    const char* fragment;
  } cases[] = {
      {"empty", "", "empty"},
      {"blank", " \n\t", "empty"},
      {"truncated", good.substr(0, good.size() / 2), "not JSON"},
      {"not JSON", "Save me", "not JSON"},
      {"a list", "[1,2]", "a list, not an object"},
      {"a number", "42", "a number, not an object"},
      {"ten thousand deep", std::string(10000, '[') + std::string(10000, ']'), "deeper than"},
      {"ten thousand deep in a member", "{\"Money\":" + std::string(10000, '[') + std::string(10000, ']') + "}",
       "deeper than"},
      {"too large", "{\"Money\":1," + std::string(kMaxSaveBytes, ' ') + "}", "more than a save can be"},
      {"a number beyond a double", "{\"Money\":1e400}", "not JSON"},
      {"invalid UTF-8", "{\"IdMed\":\"\xff\"}", "not JSON"},
  };
  for (const auto& c : cases) {
    const SaveParse p = ParseSaveData(c.text);
    EXPECT_FALSE(p.readable) << c.what;
    EXPECT_TRUE(p.taken.empty()) << c.what;
    // Stops here on a wrong count, because the next line reads the first entry.
    ASSERT_EQ(p.problems.size(), 1u) << c.what;
    EXPECT_NE(p.problems[0].find(c.fragment), std::string::npos) << c.what << ": " << p.problems[0];
  }
}

TEST(SaveData, EveryCutShortCopyOfASaveIsRefusedWhole) {
  // What a crash in the middle of a plain (non-atomic) write, or a full disk, leaves behind.
  const std::string good = SerializeSaveData(Sample());
  // Runs from the empty text to the one that lacks only its closing brace; the complete text is
  // left out.
  for (std::size_t length = 0; length < good.size(); ++length) {
    const SaveParse p = ParseSaveData(std::string_view(good).substr(0, length));
    ASSERT_FALSE(p.readable) << length;
    ASSERT_EQ(p.problems.size(), 1u) << length;
  }
}

TEST(SaveData, AMemberOfTheWrongKindOrOutOfRangeIsLeftOutAndTheRestIsTaken) {
  // The large numbers would betray a careless conversion: 4294967296 is 2^32 and would wrap to 0
  // in 32 bits, and 9223372036854775808 is 2^63, one more than a signed 64-bit integer holds.
  const struct {
    const char* member;
    const char* value;
    const char* fragment;
  } cases[] = {
      {"Money", "-5", "below 0"},
      {"Money", "1.5", "not a whole number"},
      {"Money", "\"50\"", "not a whole number"},
      {"Exp", "null", "not a whole number"},
      {"KeyCount", "4294967296", "above 2147483647"},
      {"CountGrenade", "9223372036854775808", "above"},
      {"LevelDOpenedCount", "-1", "below 0"},
      {"Sound", "\"yes\"", "not true or false"},
      {"Target", "1", "not true or false"},
      {"IdMed", "5", "not a text"},
      {"IdWeaponFirst", "[\"rifle_carbine\"]", "not a text"},
      {"Color", "[0,0,0,1]", "not a colour"},
      {"Color", "{\"r\":2,\"g\":0,\"b\":0,\"a\":1}", "\"Color\".r is 2, not a number from 0 to 1"},
      {"Color", "{\"r\":0,\"g\":0,\"b\":0}", "\"Color\".a is missing"},
      {"Weapons", "{\"0\":true}", "not a list"},
      {"UpgradeLevels", "7", "not a list"},
  };
  for (const auto& c : cases) {
    // The bad member stands between two good ones, so the parser must both keep what came before
    // and go on to what follows.
    const std::string text = std::string("{\"Exp\":7,\"") + c.member + "\":" + c.value + ",\"Blood\":true}";
    const SaveParse p = ParseSaveData(text);
    ASSERT_TRUE(p.readable) << text;
    EXPECT_FALSE(p.Taken(c.member)) << text;
    // In the Exp row the text names Exp twice, first 7 and then null, and the member ends up not
    // taken, so the 7 cannot be expected there.
    if (std::string(c.member) != "Exp") {
      EXPECT_TRUE(p.Taken("Exp") && p.data.Exp == 7) << text;
    }
    EXPECT_TRUE(p.Taken("Blood") && p.data.Blood) << text;
    ASSERT_EQ(p.problems.size(), 1u) << text;
    EXPECT_NE(p.problems[0].find(std::string("\"") + c.member + "\""), std::string::npos) << p.problems[0];
    EXPECT_NE(p.problems[0].find(c.fragment), std::string::npos) << p.problems[0];
  }
}

TEST(SaveData, AnUnusableListElementIsSkippedAndItsNeighboursAreTaken) {
  const SaveParse p = ParseSaveData("{\"Weapons\":[true,3,false,true],\"UpgradeLevels\":[5,-1,101,2]}");
  ASSERT_TRUE(p.readable);
  ASSERT_TRUE(p.Taken("Weapons"));
  // A skipped element keeps its place as false, so later entries stay at their own index.
  // Skipped() tells this filler at index 1 from the real false at index 2.
  EXPECT_EQ(p.data.Weapons, (std::vector<bool>{true, false, false, true}));
  EXPECT_TRUE(p.Skipped("Weapons", 1));
  EXPECT_FALSE(p.Skipped("Weapons", 0) || p.Skipped("Weapons", 2) || p.Skipped("Weapons", 3));
  ASSERT_TRUE(p.Taken("UpgradeLevels"));
  EXPECT_EQ(p.data.UpgradeLevels[0], 5);
  EXPECT_EQ(p.data.UpgradeLevels[3], 2);
  EXPECT_TRUE(p.Skipped("UpgradeLevels", 1) && p.Skipped("UpgradeLevels", 2));
  ASSERT_EQ(p.problems.size(), 3u);
  // Problems come in the record's member order, not the text's: UpgradeLevels is reported before
  // Weapons although it stands second here.
  EXPECT_NE(p.problems[1].find("\"UpgradeLevels\"[2] is 101, above 100"), std::string::npos) << p.problems[1];
  EXPECT_NE(p.problems[2].find("\"Weapons\"[1] is 3"), std::string::npos) << p.problems[2];
}

TEST(SaveData, MissingAndUnknownMembersAreNoProblem) {
  const SaveParse p = ParseSaveData("{\"Money\":120,\"AddedLater\":{\"x\":[1]}}");
  ASSERT_TRUE(p.readable);
  EXPECT_TRUE(p.problems.empty());
  // Only Money counts as taken; neither the unknown member nor the absent ones add an entry or a
  // problem.
  EXPECT_EQ(p.taken.size(), 1u);
  EXPECT_EQ(p.data.Money, 120);
}

}  // namespace
}  // namespace inkfront

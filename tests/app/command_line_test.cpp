/*
 * Feeds argument lists straight to ParseCommandLine and checks both parts of its answer, the
 * options filled in and the error text, without starting the program. A good list must leave the
 * error empty; a bad one must put a telling fragment into it. Key scripts have their own test
 * because one argument there holds several entries that come back sorted.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace inkfront {
namespace {

TEST(CommandLine, ReadsEveryFlagAndRefusesBadValues) {
  auto ok = ParseCommandLine({"--headless", "--scene", "Sandbox", "--frames", "120", "--seed", "7", "--data-dir", "/tmp/d",
                              "--screenshot", "a.png", "--difficulty", "hard", "--size", "800x600", "--autoplay", "--levels", "5",
                              "--campaign", "missions"});
  ASSERT_TRUE(ok.error.empty()) << ok.error;
  EXPECT_TRUE(ok.options.headless);
  EXPECT_TRUE(ok.options.autoplay);
  EXPECT_EQ(ok.options.scene, "Sandbox");
  EXPECT_EQ(ok.options.frames, 120);
  EXPECT_EQ(ok.options.seed, 7u);
  EXPECT_EQ(ok.options.dataDir, "/tmp/d");
  EXPECT_EQ(ok.options.difficulty, "hard");
  EXPECT_EQ(ok.options.width, 800);
  EXPECT_EQ(ok.options.levels, 5);
  EXPECT_EQ(ok.options.campaign, "missions");
  EXPECT_EQ(ParseCommandLine({"--autoplay"}).options.campaign, "all");
  EXPECT_TRUE(ParseCommandLine({"validate"}).options.validate);

  struct Bad {
    std::vector<std::string> args;
    const char* fragment;
  };
  // Each row is refused for one reason, and the fragment ties the error to it. "validate" is
  // accepted alone above, but after "--headless" it counts as an unknown option.
  const Bad bad[] = {
      {{"--frames", "ten"}, "--frames"},  {{"--frames", "-1"}, "--frames"},   {{"--seed"}, "needs a value"},
      {{"--difficulty", "brutal"}, "easy, medium or hard"}, {{"--size", "10x10"}, "--size"},
      {{"--levels", "0"}, "--levels"},   {{"--levels", "many"}, "--levels"},
      {{"--campaign", "bombs"}, "all, destroyer or missions"},
      {{"--bogus"}, "unknown option"},    {{"--headless", "validate"}, "unknown option"},
  };
  for (const auto& b : bad) {
    auto r = ParseCommandLine(b.args);
    EXPECT_NE(r.error.find(b.fragment), std::string::npos) << r.error;
  }
}

TEST(CommandLine, KeyScriptReadsFramesAndKeyNamesInFrameOrder) {
  // Written as frames 40, 3, 5, 5 and expected back as 3, 5, 5, 40. The two entries on frame 5
  // keep their written order, and "escape" shows that lower case is accepted.
  auto ok = ParseCommandLine({"--keys", "40:Return,3:Down,5:Keypad Enter,5:escape"});
  ASSERT_TRUE(ok.error.empty()) << ok.error;
  ASSERT_EQ(ok.options.keys.size(), 4u);
  EXPECT_EQ(ok.options.keys[0].frame, 3);
  EXPECT_EQ(ok.options.keys[0].key, ink::Key::Down);
  EXPECT_EQ(ok.options.keys[1].key, ink::Key::KeypadEnter);
  EXPECT_EQ(ok.options.keys[2].key, ink::Key::Escape);
  EXPECT_EQ(ok.options.keys[3].frame, 40);

  // One bad entry empties the whole script: "3:Down,,4:Up" keeps neither of its good keys.
  for (const char* bad : {"", "Down", "x:Down", "3:", "3:NoSuchKey", "-2:Down", "3:Down,,4:Up", "3 :Down"}) {
    auto r = ParseCommandLine({"--keys", bad});
    EXPECT_NE(r.error.find("--keys needs FRAME:KEY"), std::string::npos) << "'" << bad << "': " << r.error;
    EXPECT_TRUE(r.options.keys.empty()) << bad;
  }
}

}  // namespace
}  // namespace inkfront
